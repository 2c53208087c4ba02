/*
 * Drives one compound document through a staged output file: Create stages it, CreateStream fixes
 * the stream's name, WriteStream writes and publishes it, and Close discards what is staged and
 * resets the state. The char and char16_t overloads only convert or check their arguments and then
 * share one private method. open_, written_ and stream_name_ decide which calls are accepted.
 * open_ stays true after a write, successful or not, so another Create needs a Close first.
 */
#include "cfb/compound_file.h"

#include <memory>
#include <new>

#include "base/utf8.h"
#include "cfb/cfb_layout.h"

namespace {

// Characters that a compound document's entry names may not contain.
bool IsUsableStreamName(const std::u16string& name) {
  if (name.empty() || name.size() > kCfbMaxNameUnits) return false;
  for (char16_t c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c == u'!') return false;
  }
  return true;
}

}  // namespace

XlsCompoundFile::XlsCompoundFile() = default;

XlsCompoundFile::~XlsCompoundFile() { Close(); }

bool XlsCompoundFile::Create(const char* path) {
  if (path == nullptr) return false;
  return CreateUtf8(path);
}

bool XlsCompoundFile::Create(const char16_t* path) {
  std::string utf8;
  if (path == nullptr || !Utf16ToUtf8(path, &utf8)) return false;
  return CreateUtf8(utf8);
}

bool XlsCompoundFile::CreateUtf8(const std::string& path) {
  // Refused before last_error_ is cleared, so the open document keeps its recorded failure.
  if (open_) return false;
  last_error_ = {};
  const FileError error = file_.Stage(path, rule_);
  if (error != FileError::kNone) {
    last_error_ = {error, file_.SystemText()};
    return false;
  }
  open_ = true;
  stream_name_.clear();
  written_ = false;
  return true;
}

bool XlsCompoundFile::Close() {
  if (!open_) return false;
  // Also reached after WriteNamedStream has published or already discarded the file, so Discard
  // must cope with both.
  file_.Discard();
  open_ = false;
  stream_name_.clear();
  written_ = false;
  return true;
}

bool XlsCompoundFile::IsOpen() const { return open_; }

std::int32_t XlsCompoundFile::CreateStream(const char* name) {
  std::u16string wide;
  if (name == nullptr || !Utf8ToUtf16(name, &wide)) return -1;
  return CreateNamedStream(wide);
}

std::int32_t XlsCompoundFile::CreateStream(const char16_t* name) {
  if (name == nullptr) return -1;
  return CreateNamedStream(name);
}

std::int32_t XlsCompoundFile::CreateNamedStream(const std::u16string& name) {
  // Once written_ is set the name is fixed too, until Close and a new Create.
  if (!open_ || written_ || !IsUsableStreamName(name)) return -1;
  // The document holds one stream; naming it again with the same name keeps it empty.
  if (!stream_name_.empty() && stream_name_ != name) return -1;
  stream_name_ = name;
  return 1;
}

std::int32_t XlsCompoundFile::WriteStream(const char* name, const std::uint8_t* data,
                                          std::uint32_t size) {
  std::u16string wide;
  if (name == nullptr || !Utf8ToUtf16(name, &wide)) return -1;
  return WriteNamedStream(wide, data, size);
}

std::int32_t XlsCompoundFile::WriteStream(const char16_t* name, const std::uint8_t* data,
                                          std::uint32_t size) {
  if (name == nullptr) return -1;
  return WriteNamedStream(name, data, size);
}

std::int32_t XlsCompoundFile::WriteNamedStream(const std::u16string& name, const std::uint8_t* data,
                                               std::uint32_t size) {
  // These refusals return before written_ is set, so a call with the wrong name can still be
  // followed by a correct one.
  if (!open_ || written_ || stream_name_.empty() || name != stream_name_) return -1;
  if (data == nullptr && size > 0) return -1;
  // From here on the document is written once: success or failure, it is finished.
  written_ = true;
  last_error_ = {};
  // An oversized stream uses up the document as well: written_ is already set and Failed discards
  // the staged file.
  if (size > kCfbMaxStreamSize) return Failed(FileError::kTooLarge);
  const FileError error = WriteDocument(name, data, size);
  if (error != FileError::kNone) return Failed(error);
  const FileError published = file_.Publish();
  if (published != FileError::kNone) return Failed(published);
  return 1;
}

FileError XlsCompoundFile::WriteDocument(const std::u16string& name, const std::uint8_t* data,
                                         std::uint32_t size) {
  const CfbLayout layout = PlanCfbLayout(size);
  const std::size_t head_size = CfbHeadSize(layout);
  // The trailing () zero-fills the block, which WriteCfbHead relies on for the bytes it does not
  // set. With nothrow, a failed allocation gives null and is reported as kNoMemory instead of
  // throwing.
  std::unique_ptr<std::uint8_t[]> head(new (std::nothrow) std::uint8_t[head_size]());
  if (!head) return FileError::kNoMemory;
  WriteCfbHead(layout, name, head.get());
  // The parts are written in file order, each only if the one before succeeded. A stream of 5000
  // bytes fills 10 sectors, so 120 zeros follow it.
  FileError error = file_.Write(head.get(), head_size);
  if (error == FileError::kNone) error = file_.Write(data, size);
  if (error == FileError::kNone) error = file_.WriteZeros(CfbDataPadding(layout));
  return error;
}

// The staged file is removed, so the target stays as it was.
std::int32_t XlsCompoundFile::Failed(FileError error) {
  // The system's text is read before Discard, so that removing the file cannot affect it.
  last_error_ = {error, file_.SystemText()};
  file_.Discard();
  return -1;
}
