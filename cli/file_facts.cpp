/*
 * Puts a failed load or write into words by looking at the path afresh and naming the first cause
 * that fits.
 */
#include "cli/file_facts.h"

#include <cstdint>

#include "codeplug/codeplug.h"
#include "codeplug/signature.h"
#include "os/input_file.h"
#include "os/path_facts.h"

std::string LoadFailureCause(const std::string& path) {
  std::uint8_t head[kCodeplugSignatureSize];
  const InputFileFacts facts = ReadFileStart(path, head, sizeof head);
  if (facts.error == FileError::kNotFound) return "the file does not exist";
  if (facts.error == FileError::kNotRegular) return "it is not a regular file";
  // Tested ahead of the general error so that a short file is reported with its size: 262708 bytes
  // is one too few, 262709 passes.
  if (facts.size_known && facts.size < CCodeplug::kImageSize) {
    return "the file has " + std::to_string(facts.size) + " bytes, a codeplug at least " +
           std::to_string(CCodeplug::kImageSize);
  }
  if (facts.error != FileError::kNone) return facts.system_text;
  // Without an error but with fewer than 16 bytes read, head is only partly filled and must not
  // reach the signature check.
  if (facts.bytes_read < sizeof head) return "the file could not be read";
  if (!HasCodeplugSignature(head)) return "its first 16 bytes are not the codeplug signature";
  return "";
}

std::string WriteFailureReason(const std::string& path, const FileFailure& failure) {
  const std::string problem = OutputFolderProblem(path);
  if (!problem.empty()) return problem;
  if (failure.error == FileError::kNone) return "the workbook could not be written";
  return failure.system_text.empty() ? FileErrorText(failure.error) : failure.system_text;
}
