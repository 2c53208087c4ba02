// Output into memory with the disk's rules: a file is built apart from its target and becomes
// visible at its path only when the publishing order (os/publish.cpp) moves it there, so a build
// that fails leaves every path as it was.
#include <optional>
#include <vector>

#include "os/memory_files.h"
#include "os/output_file.h"
#include "os/publish.h"

struct OutputFile::Handle {
  std::vector<std::uint8_t> bytes;                 // the staged file
  std::optional<std::vector<std::uint8_t>> aside;  // the target's old file, kept by KeepAside
  bool existed = false;    // a file was at the target when the staged file was moved there
  bool published = false;  // moved into place
};

// Memory has no signals to catch, no size limit and no standard streams to guard.
void InstallOutputSafeguards() {}

FileError OutputFile::Stage(const std::string& target, ReplaceRule rule) {
  system_text_.clear();
  if (handle_ != nullptr) return FileError::kOther;
  target_ = target;
  rule_ = rule;
  if (target.empty()) return FileError::kNotFound;
  if (rule == ReplaceRule::kNoReplace && FindMemoryFile(target) != nullptr)
    return FileError::kExists;
  handle_ = new Handle;
  return FileError::kNone;
}

FileError OutputFile::Write(const std::uint8_t* data, std::size_t size) {
  if (!IsStaged()) return FileError::kOther;
  handle_->bytes.insert(handle_->bytes.end(), data, data + size);
  return FileError::kNone;
}

// Nothing to flush: the bytes are complete once written.
FileError OutputFile::Finish() { return IsStaged() ? FileError::kNone : FileError::kOther; }

void OutputFile::KeepAside() {
  if (!IsStaged()) return;
  if (const std::vector<std::uint8_t>* old = FindMemoryFile(target_)) handle_->aside = *old;
}

FileError OutputFile::MoveIntoPlace() {
  if (!IsStaged()) return FileError::kOther;
  handle_->existed = FindMemoryFile(target_) != nullptr;
  if (rule_ == ReplaceRule::kNoReplace && handle_->existed) return FileError::kExists;
  StoreMemoryFile(target_, std::move(handle_->bytes));
  handle_->published = true;
  return FileError::kNone;
}

void OutputFile::PutBack() {
  if (handle_ == nullptr || !handle_->published) return;
  if (handle_->aside) {
    StoreMemoryFile(target_, std::move(*handle_->aside));
    handle_->aside.reset();
  } else if (!handle_->existed) {
    RemoveMemoryFile(target_);
  }
  handle_->published = false;
}

void OutputFile::Settle() {}

void OutputFile::Discard() {
  delete handle_;
  handle_ = nullptr;
}

bool OutputFile::IsStaged() const { return handle_ != nullptr && !handle_->published; }

// Nothing can interrupt a move in memory.
struct PublishingHold::State {};

PublishingHold::PublishingHold() : state_(new State) {}

PublishingHold::~PublishingHold() { delete state_; }
