// The program's version and the texts of its version information, shared by the window and the
// command line.
#pragma once

inline constexpr char kVersionText[] = "1.0.0.1";
inline constexpr char kProgramName[] = "VarnokDataExporter";

inline constexpr char kFileDescription[] = "VarnokDataExporter MFC Application";
inline constexpr char kInternalName[] = "VarnokDataExporter";
inline constexpr char kOriginalFilename[] = "VarnokDataExporter.EXE";
inline constexpr char kProductName[] = "VarnokDataExporter Application";
inline constexpr char kFileVersion[] = "1, 0, 0, 1";
inline constexpr char kProductVersion[] = "1, 0, 0, 1";
