// The publishing order, written once over the primitives each system's output_file provides.
#include "os/publish.h"

#include <memory>

#include "base/path_text.h"

namespace {

const PublishSteps kSystemSteps = {
    [](OutputFile& file) { return file.Finish(); },
    [](OutputFile& file) { file.KeepAside(); },
    [](OutputFile& file) { return file.MoveIntoPlace(); },
    [](OutputFile& file) { file.PutBack(); },
};

const PublishSteps* g_steps = &kSystemSteps;

void DiscardAll(std::span<OutputFile* const> files) {
  for (OutputFile* file : files) file->Discard();
}

// Flushes each target's folder once, after all moves, so that the moves follow each other closely.
void SettleAll(std::span<OutputFile* const> files) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string folder = FolderOf(files[i]->Target());
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j) seen = FolderOf(files[j]->Target()) == folder;
    if (!seen) files[i]->Settle();
  }
}

// Stages every file, checking all targets even after a failure; false when any failed.
bool StageAll(std::span<const FileToPublish> files, ReplaceRule rule, OutputFile* staged,
              std::vector<FileFailure>* failures) {
  bool all = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileError error = staged[i].Stage(files[i].path, rule);
    if (error == FileError::kNone) continue;
    (*failures)[i] = {error, staged[i].SystemText()};
    all = false;
  }
  return all;
}

// Writes every staged file; false at the first that fails.
bool WriteAll(std::span<const FileToPublish> files, OutputFile* staged,
              std::vector<FileFailure>* failures) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileError error = staged[i].Write(files[i].bytes.data(), files[i].bytes.size());
    if (error == FileError::kNone) continue;
    (*failures)[i] = {error, staged[i].SystemText()};
    return false;
  }
  return true;
}

}  // namespace

const PublishSteps& SystemPublishSteps() { return kSystemSteps; }

void SetPublishStepsForTesting(const PublishSteps* steps) {
  g_steps = steps != nullptr ? steps : &kSystemSteps;
}

FileError PublishStaged(std::span<OutputFile* const> files, std::size_t* failed) {
  PublishingHold hold;
  auto fail = [&](std::size_t which, FileError error) {
    if (failed != nullptr) *failed = which;
    DiscardAll(files);
    return error;
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileError error = g_steps->finish(*files[i]);
    if (error != FileError::kNone) return fail(i, error);
  }
  // Every old file but the last one's keeps a hidden name until all new files are in place; the
  // last move is the final step, so nothing is undone after it.
  for (std::size_t i = 0; i + 1 < files.size(); ++i) g_steps->keep_aside(*files[i]);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileError error = g_steps->move_into_place(*files[i]);
    if (error == FileError::kNone) continue;
    for (std::size_t j = i; j-- > 0;) g_steps->put_back(*files[j]);
    return fail(i, error);
  }
  SettleAll(files);
  DiscardAll(files);
  return FileError::kNone;
}

// One file is published by the same order as many.
FileError OutputFile::Publish() {
  OutputFile* const files[] = {this};
  return PublishStaged(files, nullptr);
}

bool PublishFiles(std::span<const FileToPublish> files, ReplaceRule rule,
                  std::vector<FileFailure>* failures) {
  std::vector<FileFailure> reasons(files.size());
  std::vector<OutputFile> staged(files.size());
  bool published =
      StageAll(files, rule, staged.data(), &reasons) && WriteAll(files, staged.data(), &reasons);
  if (published) {
    std::vector<OutputFile*> order(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) order[i] = &staged[i];
    std::size_t failed = 0;
    const FileError error = PublishStaged(order, &failed);
    if (error != FileError::kNone) reasons[failed] = {error, staged[failed].SystemText()};
    published = error == FileError::kNone;
  }
  if (failures != nullptr) *failures = std::move(reasons);
  return published;
}
