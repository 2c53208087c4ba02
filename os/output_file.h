// Writing a file safely. One implementation per system (output_file_posix.cpp,
// output_file_win32.cpp); paths are UTF-8 everywhere above this layer.
//
// A file is staged first: a temporary file in the target's folder that only this program can
// read, written and flushed. Publishing then moves it to the target in one step, either
// replacing what is there or only where nothing is there at that moment. Until then the target
// stays as it was; Discard (or the destructor) removes a staged file that was never published.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "os/file_error.h"

enum class ReplaceRule {
  kReplace,    // an existing regular file at the target is replaced (it keeps its permissions)
  kNoReplace,  // publishing fails with kExists if anything is at the target when it happens
};

// Makes interruptions leave no staged file behind: SIGINT, SIGTERM and SIGHUP (or the system's
// equivalents) remove staged files before the program ends as the signal asks, and a file size
// limit becomes a write failure (kTooLarge) instead of ending the program. A standard stream
// that is closed at start is held by a stand-in that refuses writes, so that no file opened
// later takes its place. Call once at start.
void InstallOutputSafeguards();

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile() { Discard(); }

  // Checks that target may receive a file under rule and creates the staged file beside it.
  FileError Stage(const std::string& target, ReplaceRule rule);
  // Appends bytes to the staged file.
  FileError Write(const std::uint8_t* data, std::size_t size);
  // Finishes the staged file and moves it to the target under the rule given to Stage (the
  // publishing order of os/publish.h for one file); on failure the staged file is removed.
  FileError Publish();
  // Removes the staged file, if any, and the hidden name of a replaced file; a published target
  // is untouched.
  void Discard();

  // The primitives of the publishing order (os/publish.cpp), one implementation per system.
  // Gives the staged file its final permissions and flushes it to disk.
  FileError Finish();
  // Gives the file now at the target, if any, a hidden second name, so that PutBack can restore
  // it; without hard links (FAT) nothing is kept, and PutBack then leaves the new file in place
  // rather than leave the target empty.
  void KeepAside();
  // Moves the finished file to the target under the rule; it is then no longer staged.
  FileError MoveIntoPlace();
  // After MoveIntoPlace: the target as it was before, its old file or nothing.
  void PutBack();
  // After MoveIntoPlace: makes the move survive a crash (flushes the target's folder where the
  // system needs that). Best effort: the move has happened.
  void Settle();

  bool IsStaged() const;
  const std::string& Target() const { return target_; }
  // The system's words for the last failure, or empty.
  const std::string& SystemText() const { return system_text_; }

  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

 private:
  struct Handle;  // the system's own state of the staged file
  Handle* handle_ = nullptr;
  std::string target_;
  std::string system_text_;
  ReplaceRule rule_ = ReplaceRule::kReplace;
};

// Holds back interruptions (signals, console events) while files are moved into place, so that
// a unit is never left half changed; they arrive when the hold ends.
class PublishingHold {
 public:
  PublishingHold();
  ~PublishingHold();
  PublishingHold(const PublishingHold&) = delete;
  PublishingHold& operator=(const PublishingHold&) = delete;

 private:
  struct State;  // the system's own record of what is held
  State* state_;
};
