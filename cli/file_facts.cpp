/*
 * Turns load and write failures into short phrases that the callers set into their own messages,
 * preferring a concrete cause and falling back to general words.
 */
#include "cli/file_facts.h"

#include "codeplug/codeplug.h"
#include "os/path_facts.h"

std::string LoadFailureCause(const LoadFailure& failure) {
  switch (failure.error) {
    case LoadError::kNone:
      break;
    case LoadError::kNotFound:
      return "the file does not exist";
    case LoadError::kNotRegular:
      return "it is not a regular file";
    case LoadError::kTooShort:
      return "the file has " + std::to_string(failure.size) + " bytes, a codeplug at least " +
             std::to_string(CCodeplug::kImageSize);
    case LoadError::kBadSignature:
      return "its first 16 bytes are not the codeplug signature";
    case LoadError::kReadError:
      return failure.system_text.empty() ? "the file could not be read" : failure.system_text;
  }
  // Reached for kNone; the caller takes the empty text as a sign to leave out the bracketed cause.
  return "";
}

std::string WriteFailureReason(const std::string& path, const FileFailure& failure) {
  // A problem with the folder is looked for first, as it tells the user more than the error code
  // of the failed write.
  const std::string problem = OutputFolderProblem(path);
  if (!problem.empty()) return problem;
  if (failure.error == FileError::kNone) return "the workbook could not be written";
  return failure.system_text.empty() ? FileErrorText(failure.error) : failure.system_text;
}
