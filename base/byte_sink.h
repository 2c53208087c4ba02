// Bytes built in memory: a document grows at its end, each piece zero-filled, and whoever
// receives it (a file writer, a web page) reads one contiguous block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

class ByteSink {
 public:
  ByteSink() = default;
  ~ByteSink() { std::free(data_); }
  ByteSink(ByteSink&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
  }
  ByteSink& operator=(ByteSink&& other) noexcept {
    if (this != &other) {
      std::free(data_);
      data_ = other.data_;
      size_ = other.size_;
      other.data_ = nullptr;
      other.size_ = 0;
    }
    return *this;
  }
  ByteSink(const ByteSink&) = delete;
  ByteSink& operator=(const ByteSink&) = delete;

  // Appends count zero bytes and returns where they start; null when the memory cannot be had,
  // and then the sink is as it was. Pointers into the sink from before may move.
  std::uint8_t* Extend(std::size_t count) {
    if (count > SIZE_MAX - size_) return nullptr;
    // The first piece comes from calloc, whose fresh pages are already zero.
    if (data_ == nullptr) {
      data_ = static_cast<std::uint8_t*>(std::calloc(count == 0 ? 1 : count, 1));
      if (data_ == nullptr) return nullptr;
      size_ = count;
      return data_;
    }
    auto* grown = static_cast<std::uint8_t*>(std::realloc(data_, size_ + count));
    if (grown == nullptr) return nullptr;
    data_ = grown;
    std::uint8_t* piece = data_ + size_;
    std::memset(piece, 0, count);
    size_ += count;
    return piece;
  }
  const std::uint8_t* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};
