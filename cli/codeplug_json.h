// A decoded codeplug as one line of JSON: the radio and every table, in the words of the
// workbooks, references both as index and name.
#pragma once

#include <string>

class CCodeplug;

// The JSON text (one line, no line end) of a loaded codeplug read from file.
std::string CodeplugJson(CCodeplug& codeplug, const std::string& file);
