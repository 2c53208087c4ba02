// Two compound documents written as one unit: both targets are checked and staged before either
// is written, and both are published together at the end, or neither changes.
#pragma once

#include <cstdint>
#include <string>

#include "os/file_error.h"
#include "os/output_file.h"

// One document of the pair: where it goes and the bytes of its one stream.
struct CfbDocument {
  std::string path;
  std::u16string stream_name;
  const std::uint8_t* data = nullptr;
  std::uint32_t size = 0;
};

// Why each document of a failed pair was not written: its own reason, or kNone for a document
// that was refused only because the other one failed.
struct CfbPairFailure {
  FileFailure failures[2];
};

// Writes first and second under rule; false with the reasons when either cannot be written,
// and then both paths are as they were. Both targets are checked even when the first fails.
bool WriteCfbDocumentPair(const CfbDocument& first, const CfbDocument& second, ReplaceRule rule,
                          CfbPairFailure* failure);
