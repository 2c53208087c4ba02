// Publishing files as one unit: every file is checked and staged beside its target, written and
// flushed before any target changes, then all are moved into place together. If any cannot be
// published, no target changes: a target already replaced gets its old file back, one that was
// empty is empty again, and no staged file stays behind.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "os/file_error.h"
#include "os/output_file.h"

// One file of a unit: where it goes and its whole content.
struct FileToPublish {
  std::string path;
  std::span<const std::uint8_t> bytes;
};

// Writes every file under rule as one unit; true when all are in place. On failure failures
// holds one entry per file: its own reason, or kNone for a file left alone only because another
// failed. Every target is checked even when an earlier one fails, so that all reasons show.
bool PublishFiles(std::span<const FileToPublish> files, ReplaceRule rule,
                  std::vector<FileFailure>* failures);

// The publishing order over files that are staged and written: all are finished (final
// permissions, flushed), the old files of the targets kept aside, then each moved into place;
// when one fails, those before it are put back. On failure *failed is the index of the file that
// failed (its SystemText says why). Afterwards no file is staged any more.
FileError PublishStaged(std::span<OutputFile* const> files, std::size_t* failed);

// The steps of the order, each one system's primitive; a test replaces some of them (to make
// the second move fail, say) and calls PublishFiles as usual.
struct PublishSteps {
  FileError (*finish)(OutputFile& file);
  void (*keep_aside)(OutputFile& file);
  FileError (*move_into_place)(OutputFile& file);
  void (*put_back)(OutputFile& file);
};

// The steps that call the system.
const PublishSteps& SystemPublishSteps();
// Makes PublishStaged use steps (null: the system's again). For tests only; not thread-safe.
void SetPublishStepsForTesting(const PublishSteps* steps);
