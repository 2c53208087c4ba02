// Why a file was refused, in words for the messages of the command line.
#pragma once

#include <string>

#include "os/file_error.h"

// Why a codeplug file was rejected: missing, not a regular file, too short (with its size),
// unreadable or with the wrong signature; the empty text when none of these shows.
std::string LoadFailureCause(const std::string& path);

// Why a workbook could not be written to path, given the writer's failure: the folder missing,
// not a folder or not writable, the path a folder, or the system's reason.
std::string WriteFailureReason(const std::string& path, const FileFailure& failure);
