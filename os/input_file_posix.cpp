#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "os/input_file.h"
#include "os/system_error.h"

namespace {

// Records the failure of the last system call in facts.
void Fail(InputFileFacts* facts, int code) {
  facts->error = FileErrorFromSystem(code);
  facts->system_text = SystemErrorText(code);
}

// What stat can still tell about a file that could not be opened: its kind and size.
void LearnFromStat(const std::string& path, InputFileFacts* facts) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return;
  if (!S_ISREG(st.st_mode)) {
    facts->error = FileError::kNotRegular;
    facts->system_text.clear();
    return;
  }
  facts->size_known = true;
  facts->size = static_cast<std::uint64_t>(st.st_size);
}

// Reads up to capacity bytes through short reads and interruptions; false on a read error.
bool ReadFully(int fd, std::uint8_t* buffer, std::size_t capacity, InputFileFacts* facts) {
  while (facts->bytes_read < capacity) {
    const ssize_t n = ::read(fd, buffer + facts->bytes_read, capacity - facts->bytes_read);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(facts, errno);
      return false;
    }
    if (n == 0) break;
    facts->bytes_read += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

InputFileFacts ReadFileStart(const std::string& path, std::uint8_t* buffer, std::size_t capacity) {
  InputFileFacts facts;
  // O_NONBLOCK: opening a FIFO or a device returns at once, and fstat refuses it before a read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Fail(&facts, errno);
    if (facts.error != FileError::kNotFound) LearnFromStat(path, &facts);
    return facts;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    Fail(&facts, errno);
  } else if (!S_ISREG(st.st_mode)) {
    facts.error = FileError::kNotRegular;
  } else {
    facts.size_known = true;
    facts.size = static_cast<std::uint64_t>(st.st_size);
    ReadFully(fd, buffer, capacity, &facts);
  }
  ::close(fd);
  return facts;
}
