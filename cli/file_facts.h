// Why a file was refused, in words for the messages of the command line.
#pragma once

#include <string>

#include "codeplug/load_failure.h"
#include "os/file_error.h"

// Why a codeplug file was rejected, in the command line's words: missing, not a regular file,
// too short (with its size), unreadable or with the wrong signature; the empty text
// for no failure.
std::string LoadFailureCause(const LoadFailure& failure);

// Why a workbook could not be written to path, given the writer's failure: the folder missing,
// not a folder or not writable, the path a folder, or the system's reason.
std::string WriteFailureReason(const std::string& path, const FileFailure& failure);
