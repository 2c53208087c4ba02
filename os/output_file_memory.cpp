// Output into memory with the disk's rules: a file is built apart from the target and becomes
// visible at its path only when published, so a build that fails leaves the path as it was.
#include <vector>

#include "os/memory_files.h"
#include "os/output_file.h"

struct OutputFile::Handle {
  std::vector<std::uint8_t> bytes;
};

namespace {

// What publishing to target under rule would meet; kNone when it may go ahead.
FileError PublishProblem(const std::string& target, ReplaceRule rule) {
  if (rule == ReplaceRule::kNoReplace && FindMemoryFile(target) != nullptr)
    return FileError::kExists;
  return FileError::kNone;
}

}  // namespace

// Memory has no signals to catch, no size limit and no standard streams to guard.
void InstallOutputSafeguards() {}

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() { Discard(); }

FileError OutputFile::Stage(const std::string& target, ReplaceRule rule) {
  system_text_.clear();
  if (handle_ != nullptr) return FileError::kOther;
  target_ = target;
  rule_ = rule;
  if (target.empty()) return FileError::kNotFound;
  const FileError error = PublishProblem(target, rule);
  if (error != FileError::kNone) return error;
  handle_ = new Handle;
  return FileError::kNone;
}

FileError OutputFile::Write(const std::uint8_t* data, std::size_t size) {
  if (handle_ == nullptr) return FileError::kOther;
  handle_->bytes.insert(handle_->bytes.end(), data, data + size);
  return FileError::kNone;
}

FileError OutputFile::WriteZeros(std::size_t count) {
  if (handle_ == nullptr) return FileError::kOther;
  handle_->bytes.resize(handle_->bytes.size() + count, 0);
  return FileError::kNone;
}

FileError OutputFile::Publish() {
  if (handle_ == nullptr) return FileError::kOther;
  const FileError error = PublishProblem(target_, rule_);
  if (error == FileError::kNone) StoreMemoryFile(target_, std::move(handle_->bytes));
  Discard();
  return error;
}

void OutputFile::Discard() {
  delete handle_;
  handle_ = nullptr;
}

bool OutputFile::IsStaged() const { return handle_ != nullptr; }

// Both targets are checked before either changes; storing cannot fail after that.
FileError PublishBoth(OutputFile& first, OutputFile& second, const OutputFile** failed) {
  FileError error = FileError::kNone;
  const OutputFile* culprit = nullptr;
  if (first.handle_ == nullptr) {
    error = FileError::kOther;
    culprit = &first;
  } else if (second.handle_ == nullptr) {
    error = FileError::kOther;
    culprit = &second;
  } else if ((error = PublishProblem(first.target_, first.rule_)) != FileError::kNone) {
    culprit = &first;
  } else if ((error = PublishProblem(second.target_, second.rule_)) != FileError::kNone) {
    culprit = &second;
  }
  if (error != FileError::kNone) {
    if (failed != nullptr) *failed = culprit;
    first.Discard();
    second.Discard();
    return error;
  }
  first.Publish();
  return second.Publish();
}
