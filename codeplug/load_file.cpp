// Loading a codeplug from a file: its first bytes are read through os/, then checked as any
// other bytes are.
#include "codeplug/codeplug.h"
#include "os/input_file.h"

namespace {

// The load failure for a file that could not be read as far as the image reaches, or kNone.
LoadFailure ReadFailure(const InputFileFacts& facts) {
  LoadFailure failure;
  if (facts.error == FileError::kNotFound) {
    failure.error = LoadError::kNotFound;
  } else if (facts.error == FileError::kNotRegular) {
    failure.error = LoadError::kNotRegular;
  } else if (facts.size_known && facts.size < CCodeplug::kImageSize) {
    // Too short says more than the error a short read may also have met.
    failure.error = LoadError::kTooShort;
    failure.size = facts.size;
  } else if (facts.error != FileError::kNone) {
    failure.error = LoadError::kReadError;
    failure.system_text = facts.system_text;
  }
  return failure;
}

}  // namespace

bool CCodeplug::LoadFile(const char* path) {
  m_nLoaded = 0;
  m_loadFailure = {};
  if (path == nullptr) {
    m_loadFailure.error = LoadError::kNotFound;
    return false;
  }
  // Never blocks: a FIFO or device is refused before the first read.
  const InputFileFacts facts = ReadFileStart(path, m_image, kImageSize);
  m_loadFailure = ReadFailure(facts);
  if (m_loadFailure.error != LoadError::kNone) return false;
  // What could be read counts, also for a file that shrank while it was read.
  return LoadImage({m_image, facts.bytes_read});
}
