// The 16 bytes every RDT file starts with, which the loader checks and the tools write.
#pragma once

#include <cstddef>
#include <cstdint>

// "DfuSe", format version 1, image size 0x00040125, one target, then "Targe" of the target
// prefix "Target" (its sixth letter is not compared).
inline constexpr std::size_t kCodeplugSignatureSize = 16;
inline constexpr std::uint8_t kCodeplugSignature[kCodeplugSignatureSize] = {
    0x44, 0x66, 0x75, 0x53, 0x65, 0x01, 0x25, 0x01, 0x04, 0x00, 0x01, 0x54, 0x61, 0x72, 0x67, 0x65};

// True when the kCodeplugSignatureSize bytes at head are the signature.
inline bool HasCodeplugSignature(const std::uint8_t* head) {
  for (std::size_t i = 0; i < kCodeplugSignatureSize; ++i) {
    if (head[i] != kCodeplugSignature[i]) return false;
  }
  return true;
}
