// The one function the window module exports: the program finds it by this name when the window
// is started, and it runs the window as RunApplication does.
#pragma once

inline constexpr char kWindowEntryName[] = "VarnokRunWindow";

extern "C" int VarnokRunWindow(int argc, char** argv);
