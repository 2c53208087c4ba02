// A compound document (MS-CFB version 3) holding one stream, built as bytes in memory: the
// head (header, FAT, directory, mini FAT), the stream's bytes, and the padding of its last
// sector. Nothing here knows of files.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/byte_sink.h"

enum class CfbError {
  kNone,
  kBadName,   // empty, longer than 31 units, or with a character entry names may not hold
  kTooLarge,  // the stream is larger than a version 3 document may hold
  kNoMemory,  // the sink could not grow
};

// Appends a document whose one stream, named name, has stream_size bytes; *stream is where those
// bytes go (zero-filled until the caller writes them). On failure the sink is as it was.
CfbError AppendCfbDocument(ByteSink* sink, std::u16string_view name, std::uint64_t stream_size,
                           std::uint8_t** stream);

// The same with the stream's bytes copied in.
CfbError AppendCfbDocument(ByteSink* sink, std::u16string_view name,
                           std::span<const std::uint8_t> stream);
