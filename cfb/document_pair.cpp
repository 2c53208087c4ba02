/*
 * Writes two documents in four phases: encode both heads, stage both files, write the contents,
 * publish the pair. A phase starts only if the ones before it recorded no failure. The first two
 * phases go through both documents even when the first fails, so the caller learns about both at
 * once. The staged files belong to local OutputFile objects, and each early return leaves their
 * removal to those objects.
 */
#include "cfb/document_pair.h"

#include <memory>
#include <new>

#include "cfb/cfb_layout.h"

namespace {

// A document's head, encoded before any file exists, so that a lack of memory touches nothing.
struct PreparedDocument {
  CfbLayout layout;
  std::unique_ptr<std::uint8_t[]> head;
  std::size_t head_size = 0;
};

FileError Prepare(const CfbDocument& document, PreparedDocument* prepared) {
  if (document.size > kCfbMaxStreamSize) return FileError::kTooLarge;
  if (document.data == nullptr && document.size > 0) return FileError::kOther;
  if (document.stream_name.empty() || document.stream_name.size() > kCfbMaxNameUnits)
    return FileError::kOther;
  prepared->layout = PlanCfbLayout(document.size);
  prepared->head_size = CfbHeadSize(prepared->layout);
  // Zero-filled, since WriteCfbHead leaves the fields that must be zero untouched.
  prepared->head.reset(new (std::nothrow) std::uint8_t[prepared->head_size]());
  if (!prepared->head) return FileError::kNoMemory;
  WriteCfbHead(prepared->layout, document.stream_name, prepared->head.get());
  return FileError::kNone;
}

FileError WriteOne(const CfbDocument& document, const PreparedDocument& prepared,
                   OutputFile* file) {
  FileError error = file->Write(prepared.head.get(), prepared.head_size);
  if (error == FileError::kNone) error = file->Write(document.data, document.size);
  if (error == FileError::kNone) error = file->WriteZeros(CfbDataPadding(prepared.layout));
  return error;
}

}  // namespace

bool WriteCfbDocumentPair(const CfbDocument& first, const CfbDocument& second, ReplaceRule rule,
                          CfbPairFailure* failure) {
  const CfbDocument* documents[2] = {&first, &second};
  PreparedDocument prepared[2];
  OutputFile files[2];
  CfbPairFailure reasons;
  auto note = [&](int which, FileError error) {
    reasons.failures[which] = {error, files[which].SystemText()};
  };
  // Besides testing for a recorded reason, this hands the reasons to the caller, so each early
  // return below needs no more than false.
  auto failed = [&]() {
    if (reasons.failures[0].error == FileError::kNone &&
        reasons.failures[1].error == FileError::kNone)
      return false;
    if (failure != nullptr) *failure = reasons;
    return true;
  };
  for (int i = 0; i < 2; ++i) {
    const FileError error = Prepare(*documents[i], &prepared[i]);
    if (error != FileError::kNone) note(i, error);
  }
  if (failed()) return false;
  for (int i = 0; i < 2; ++i) {
    const FileError error = files[i].Stage(documents[i]->path, rule);
    if (error != FileError::kNone) note(i, error);
  }
  if (failed()) return false;
  // Stops after the first failed write; the second document then keeps kNone, which tells the
  // caller it was dropped only because of the other.
  for (int i = 0; i < 2 && !failed(); ++i) {
    const FileError error = WriteOne(*documents[i], prepared[i], &files[i]);
    if (error != FileError::kNone) note(i, error);
  }
  if (failed()) return false;
  const OutputFile* which = nullptr;
  const FileError error = PublishBoth(files[0], files[1], &which);
  // A failure that is not pinned on the second file, even one that names no file, is charged to
  // the first.
  if (error != FileError::kNone) note(which == &files[1] ? 1 : 0, error);
  if (failed()) return false;
  if (failure != nullptr) *failure = {};
  return true;
}
