/*
 * Builds a one-stream compound document as a single block of bytes in a sink. The layout is
 * planned from the stream size, the sink grows once for head, stream and padding, and the head is
 * encoded in front of the place left for the stream. The span overload gets that place from the
 * pointer overload and copies its bytes in.
 */
#include "cfb/compound_document.h"

#include <cstring>
#include <string>

#include "cfb/cfb_layout.h"

namespace {

// Characters that a compound document's entry names may not contain.
bool IsUsableStreamName(std::u16string_view name) {
  if (name.empty() || name.size() > kCfbMaxNameUnits) return false;
  for (char16_t c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c == u'!') return false;
  }
  return true;
}

}  // namespace

CfbError AppendCfbDocument(ByteSink* sink, std::u16string_view name, std::uint64_t stream_size,
                           std::uint8_t** stream) {
  if (!IsUsableStreamName(name)) return CfbError::kBadName;
  if (stream_size > kCfbMaxStreamSize) return CfbError::kTooLarge;
  const CfbLayout layout = PlanCfbLayout(static_cast<std::uint32_t>(stream_size));
  // For 100 bytes the head is 2048 (header, FAT, directory, mini FAT) and the padding 412, so 2560
  // bytes are appended.
  const std::size_t head_size = CfbHeadSize(layout);
  // Head, stream and padding in one piece: the padding is already zero.
  std::uint8_t* document =
      sink->Extend(head_size + static_cast<std::size_t>(stream_size) + CfbDataPadding(layout));
  if (document == nullptr) return CfbError::kNoMemory;
  WriteCfbHead(layout, name, document);
  *stream = document + head_size;
  return CfbError::kNone;
}

CfbError AppendCfbDocument(ByteSink* sink, std::u16string_view name,
                           std::span<const std::uint8_t> stream) {
  std::uint8_t* place = nullptr;
  const CfbError error = AppendCfbDocument(sink, name, stream.size(), &place);
  // An empty span may have a null data pointer, which memcpy must not be given even for 0 bytes.
  if (error == CfbError::kNone && !stream.empty()) std::memcpy(place, stream.data(), stream.size());
  return error;
}
