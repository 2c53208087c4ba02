/*
 * Produces a compound document with a single stream, built in a temporary file that replaces the
 * target only once it is complete. The order of calls is Create, CreateStream, WriteStream, Close.
 * CreateStream only records the name; WriteStream writes the whole document and commits it. After
 * that one attempt, good or bad, the object accepts no more streams until it is closed and created
 * anew.
 */
#include "xls/compound_file.h"

#include <unistd.h>

#include <memory>
#include <new>

#include "xls/cfb_layout.h"
#include "xls/cfb_replace.h"
#include "xls/cfb_text.h"

namespace {

// Characters that a compound document's entry names may not contain.
bool IsUsableStreamName(const std::u16string& name) {
  if (name.empty() || name.size() > kCfbMaxNameUnits) return false;
  for (char16_t c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c == u'!') return false;
  }
  return true;
}

// Writes the whole document for one stream: head, the stream's bytes, padding.
bool WriteDocument(int fd, const std::u16string& name, const std::uint8_t* data,
                   std::uint32_t size) {
  const CfbLayout layout = PlanCfbLayout(size);
  const std::size_t head_size = CfbHeadSize(layout);
  // The head is zero-filled by the trailing parentheses, and a failed allocation gives a false
  // result instead of an exception.
  std::unique_ptr<std::uint8_t[]> head(new (std::nothrow) std::uint8_t[head_size]());
  if (!head) return false;
  WriteCfbHead(layout, name, head.get());
  // The order of these calls is the order of the bytes in the file, and the first failure stops
  // the rest.
  return CfbWriteAll(fd, head.get(), head_size) && CfbWriteAll(fd, data, size) &&
         CfbWriteZeros(fd, CfbDataPadding(layout));
}

}  // namespace

XlsCompoundFile::XlsCompoundFile() = default;

// An object destroyed before its document was committed removes its temporary file and leaves the
// target as it was.
XlsCompoundFile::~XlsCompoundFile() { Close(); }

bool XlsCompoundFile::Create(const char* path) {
  if (path == nullptr) return false;
  return CreateUtf8(path);
}

bool XlsCompoundFile::Create(const char16_t* path) {
  std::string utf8;
  if (path == nullptr || !CfbUtf16ToUtf8(path, &utf8)) return false;
  return CreateUtf8(utf8);
}

bool XlsCompoundFile::CreateUtf8(const std::string& path) {
  // A finished document still counts as open, so Close must come before the next Create. Members
  // are set only after every step has succeeded, so a failed Create leaves the object closed.
  if (open_) return false;
  std::string target;
  if (!CfbResolveTarget(path, &target)) return false;
  std::string temp;
  const int fd = CfbOpenTemporary(target, &temp);
  if (fd < 0) return false;
  open_ = true;
  fd_ = fd;
  target_path_ = target;
  temp_path_ = temp;
  stream_name_.clear();
  written_ = false;
  return true;
}

bool XlsCompoundFile::Close() {
  if (!open_) return false;
  // Does nothing after a successful commit, since the descriptor and the temporary path have
  // already been reset.
  DiscardTemporary();
  open_ = false;
  target_path_.clear();
  stream_name_.clear();
  written_ = false;
  return true;
}

bool XlsCompoundFile::IsOpen() const { return open_; }

std::int32_t XlsCompoundFile::CreateStream(const char* name) {
  std::u16string wide;
  if (name == nullptr || !CfbUtf8ToUtf16(name, &wide)) return -1;
  return CreateNamedStream(wide);
}

std::int32_t XlsCompoundFile::CreateStream(const char16_t* name) {
  if (name == nullptr) return -1;
  return CreateNamedStream(name);
}

std::int32_t XlsCompoundFile::CreateNamedStream(const std::u16string& name) {
  if (!open_ || written_ || !IsUsableStreamName(name)) return -1;
  // The document holds one stream; naming it again with the same name keeps it empty.
  if (!stream_name_.empty() && stream_name_ != name) return -1;
  stream_name_ = name;
  return 1;
}

std::int32_t XlsCompoundFile::WriteStream(const char* name, const std::uint8_t* data,
                                          std::uint32_t size) {
  std::u16string wide;
  if (name == nullptr || !CfbUtf8ToUtf16(name, &wide)) return -1;
  return WriteNamedStream(wide, data, size);
}

std::int32_t XlsCompoundFile::WriteStream(const char16_t* name, const std::uint8_t* data,
                                          std::uint32_t size) {
  if (name == nullptr) return -1;
  return WriteNamedStream(name, data, size);
}

std::int32_t XlsCompoundFile::WriteNamedStream(const std::u16string& name, const std::uint8_t* data,
                                               std::uint32_t size) {
  // The name must match the one given to CreateStream exactly, case included. These early refusals
  // leave written_ unset, so the caller may try again.
  if (!open_ || written_ || stream_name_.empty() || name != stream_name_) return -1;
  // Null data is accepted with size 0, which writes an empty stream.
  if (data == nullptr && size > 0) return -1;
  // From here on the document is written once: success or failure, it is finished.
  written_ = true;
  // The size limit is tested first, so no layout is planned for a stream that is too large.
  if (size > kCfbMaxStreamSize || !WriteDocument(fd_, name, data, size)) {
    DiscardTemporary();
    return -1;
  }
  const int fd = fd_;
  // The commit closes the descriptor whether it succeeds or fails. Forgetting it here keeps
  // DiscardTemporary from closing the same number again, which could by then belong to another
  // file.
  fd_ = -1;
  if (!CfbCommitTemporary(fd, temp_path_, target_path_)) {
    DiscardTemporary();
    return -1;
  }
  // The temporary file has become the target, so its old name must not be unlinked later.
  temp_path_.clear();
  return 1;
}

// Closes and removes a temporary file that did not become the target.
void XlsCompoundFile::DiscardTemporary() {
  // Both members are reset once handled, so repeated calls are harmless.
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!temp_path_.empty()) {
    unlink(temp_path_.c_str());
    temp_path_.clear();
  }
}
