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
  OutputFile();
  ~OutputFile();  // Discard()

  // Checks that target may receive a file under rule and creates the staged file beside it.
  FileError Stage(const std::string& target, ReplaceRule rule);
  // Appends bytes (or zeros) to the staged file.
  FileError Write(const std::uint8_t* data, std::size_t size);
  FileError WriteZeros(std::size_t count);
  // Flushes the staged file and moves it to the target under the rule given to Stage.
  FileError Publish();
  // Removes the staged file, if any; the target is untouched.
  void Discard();

  // Publishes first and then second as one unit: if either cannot be published, neither target
  // changes (a first target already replaced is put back) and both staged files are removed.
  // On failure *failed is the one that failed (its SystemText says why).
  friend FileError PublishBoth(OutputFile& first, OutputFile& second, const OutputFile** failed);

  bool IsStaged() const;
  const std::string& Target() const { return target_; }
  // The system's words for the last failure, or empty.
  const std::string& SystemText() const { return system_text_; }

  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

 private:
  struct Handle;  // the system's own state of the staged file
  // The two halves of Publish: the final mode and the flush, then the move to the target.
  FileError Finish();
  FileError MoveToTarget();
  Handle* handle_ = nullptr;
  std::string target_;
  std::string system_text_;
  ReplaceRule rule_ = ReplaceRule::kReplace;
};

FileError PublishBoth(OutputFile& first, OutputFile& second, const OutputFile** failed);
