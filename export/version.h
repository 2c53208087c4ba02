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

// The copyright and licence lines that --version prints after the version, as GNU tools do; the
// holder and the licence are those of packaging/copyright.
inline constexpr char kCopyrightLine[] = "Copyright (C) 2026 The VarnokDataExporter authors.";
inline constexpr char kLicenceLines[] =
    "License Expat (MIT): <https://spdx.org/licenses/MIT.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.";
