/*
 * Tests whether a display server answers by opening a connection and closing it at once, without
 * sending anything. The two public functions turn the environment's values into a local socket
 * path or a TCP host and port, and the helpers above them do the connecting. Malformed names and
 * failed system calls both come back as false.
 */
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "os/display.h"

namespace {

// Connects to a local socket at path (or, with abstract, to that name in the abstract space).
bool LocalSocketAnswers(const std::string& path, bool abstract) {
  // Zeroing supplies the terminating zero of a path and the leading zero that marks an abstract
  // name.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  // The strict limit leaves room for the terminating zero; a longer name is refused rather than
  // cut short.
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const socklen_t length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // In an abstract name every byte counts, so the final zero must be left out of the length. For
  // "/tmp/.X11-unix/X0", 17 characters, both forms pass 18 bytes after the offset of sun_path.
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                   abstract ? length - 1 : length) == 0;
  ::close(fd);
  return connected;
}

// Connects to host at the TCP port.
bool TcpAnswers(const std::string& host, int port) {
  // The family stays unspecified, so IPv4 and IPv6 addresses are both tried, in the order found,
  // until one connects.
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool connected = false;
  for (addrinfo* a = found; a != nullptr && !connected; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
    ::close(fd);
  }
  ::freeaddrinfo(found);
  return connected;
}

// The display number of "host:number.screen", or -1 when the text is not of that form.
int DisplayNumber(const std::string& text) {
  int number = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    number = number * 10 + (text[i] - '0');
    // Keeps 6000 + number within the port range. Checking after each digit also stops a long run
    // of digits before it can overflow the int.
    if (number > 65535 - 6000) return -1;
  }
  // At least one digit is needed, then the end or a full stop: "0.1" gives 0, while "" and "0x"
  // give -1. What follows the full stop is not checked.
  if (i == 0 || (i < text.size() && text[i] != '.')) return -1;
  return number;
}

}  // namespace

bool X11DisplayReachable(const char* display) {
  if (display == nullptr || *display == '\0') return false;
  const std::string text = display;
  // A socket path may carry a ":number" suffix, which is cut off; without a colon, rfind gives
  // npos and the whole text is kept.
  if (text[0] == '/') return LocalSocketAnswers(text.substr(0, text.rfind(':')), false);
  // The last colon separates the number, so a host that contains colons itself stays whole.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = text.substr(0, colon);
  const int number = DisplayNumber(text.substr(colon + 1));
  if (number < 0) return false;
  // No host means this machine: ":1.0" leads to /tmp/.X11-unix/X1, tried as a file first and then
  // as an abstract name.
  if (host.empty() || host == "unix") {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    return LocalSocketAnswers(socket, false) || LocalSocketAnswers(socket, true);
  }
  return TcpAnswers(host, 6000 + number);
}

bool WaylandDisplayReachable(const char* name, const char* runtime_dir) {
  if (name == nullptr || *name == '\0') return false;
  // An absolute path needs no runtime_dir, so this test comes before the one that refuses a
  // missing folder.
  if (name[0] == '/') return LocalSocketAnswers(name, false);
  if (runtime_dir == nullptr || *runtime_dir == '\0') return false;
  return LocalSocketAnswers(std::string(runtime_dir) + "/" + name, false);
}
