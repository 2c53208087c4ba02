#include "codeplug/codeplug.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "codeplug/byte_order.h"
#include "codeplug/record_name.h"

namespace {

// The first 16 bytes of every RDT file: "DfuSe", format version 1, image size 0x00040125,
// one target, then "Targe" of the target prefix "Target" (its sixth letter is not compared).
constexpr std::uint8_t kSignature[16] = {0x44, 0x66, 0x75, 0x53, 0x65, 0x01, 0x25, 0x01,
                                         0x04, 0x00, 0x01, 0x54, 0x61, 0x72, 0x67, 0x65};

// Opens path for reading without ever blocking: a FIFO or device opened with O_NONBLOCK returns
// at once, and anything that is not a regular file is refused before the first read.
int OpenRegularFile(const char* path) {
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads up to size bytes into dst, through short reads and interruptions; the number read, or
// -1 on a read error.
long ReadFully(int fd, std::uint8_t* dst, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, dst + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

}  // namespace

CCodeplug::CCodeplug() : m_nLoaded(0) {}

CCodeplug::~CCodeplug() { DeleteAllRecords(); }

void CCodeplug::DeleteAllRecords() {
  m_contacts.DeleteAll();
  m_emergencySystems.DeleteAll();
  m_named64s.DeleteAll();
  m_scanLists.DeleteAll();
  m_channels.DeleteAll();
  m_groupLists.DeleteAll();
}

bool CCodeplug::LoadFile(const char* path) {
  m_nLoaded = 0;
  if (path == nullptr) return false;
  int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  long got = ReadFully(fd, m_image, kImageSize);
  ::close(fd);
  if (got != static_cast<long>(kImageSize)) return false;
  for (std::size_t i = 0; i < sizeof kSignature; ++i) {
    if (m_image[i] != kSignature[i]) return false;
  }
  m_nLoaded = 1;
  return true;
}

bool CCodeplug::IsLoaded() const { return m_nLoaded == 1; }

char* CCodeplug::GetRadioName(char* out) const {
  if (!IsLoaded()) return nullptr;
  return codeplug::ExtractName(m_image + kRadioNameOffset, out);
}

std::uint32_t CCodeplug::GetRadioId() const {
  if (!IsLoaded()) return 0;
  return codeplug::get_u24_le(m_image + kRadioIdOffset);
}

int CCodeplug::GetContactCount() const { return m_contacts.GetCount(); }

int CCodeplug::GetChannelCount() const { return m_channels.GetCount(); }

const std::uint8_t* CCodeplug::ContactPosition(int i) const {
  return m_image + kContactTableOffset + static_cast<std::size_t>(i) * CContactRecord::kSize;
}

const std::uint8_t* CCodeplug::ChannelPosition(int i) const {
  return m_image + kChannelTableOffset + static_cast<std::size_t>(i) * CChannelRecord::kSize;
}

const std::uint8_t* CCodeplug::EmergencySystemPosition(int i) const {
  return m_image + kEmergencySystemTableOffset +
         static_cast<std::size_t>(i) * CEmergencySystemRecord::kSize;
}

const std::uint8_t* CCodeplug::GroupListPosition(int i) const {
  return m_image + kGroupListTableOffset + static_cast<std::size_t>(i) * CGroupListRecord::kSize;
}

const std::uint8_t* CCodeplug::Named64Position(int i) const {
  return m_image + kNamed64TableOffset + static_cast<std::size_t>(i) * CNamed64Record::kSize;
}

const std::uint8_t* CCodeplug::ScanListPosition(int i) const {
  return m_image + kScanListTableOffset + static_cast<std::size_t>(i) * CScanListRecord::kSize;
}
