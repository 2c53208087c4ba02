// Resource and control IDs of the application.
#pragma once

constexpr int IDD_ABOUTBOX = 100;
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDD_MAIN_DIALOG = 102;
constexpr int IDR_MAINFRAME = 128;
constexpr int IDB_LOGO = 131;

constexpr int IDC_OPEN_CODEPLUG = 1000;
constexpr int IDC_EXPORT_DATA = 1001;
constexpr int IDC_STATUS = 1002;

// Command IDs of the items the window adds to its system menu; their low four bits are left to
// the system.
constexpr unsigned IDM_ABOUTBOX = 0x0010;
constexpr unsigned IDM_EXPORTLISTS = 0x0020;
