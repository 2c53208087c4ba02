// The options of the command line and their parsing.
#pragma once

#include <string>
#include <vector>

struct CliOptions {
  std::vector<std::string> inputs;
  std::string outDir;        // empty: beside each input
  std::string contactsPath;  // empty: the proposed name
  std::string channelsPath;
  std::string listsPath;         // --lists: the lists workbook goes there (one input only)
  bool withLists = false;        // --with-lists: the lists workbook beside the other two
  bool analogScanLists = false;  // --analog-scan-lists: the analog sheet names scan lists
  bool json = false;             // --json: one line of JSON per input, nothing written
  bool summaryOnly = false;
  bool force = false;
  bool open = false;  // --open: the window, with inputs[0] loaded when given

  // Whether the lists workbook is written (--with-lists or --lists).
  bool WritesLists() const { return withLists || !listsPath.empty(); }
};

enum class CliRequest { Convert, Window, Help, Version, UsageError };

// Reads argv[1 ...] into options; on UsageError, error says what is wrong.
CliRequest ParseArguments(int argc, char** argv, CliOptions* options, std::string* error);

// The text printed by --help.
const char* UsageText();
