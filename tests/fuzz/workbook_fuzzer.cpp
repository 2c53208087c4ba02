// libFuzzer target: arbitrary bytes as an RDT file through the whole conversion: LoadFile and
// LoadTables, both workbooks built in memory, then both saved as one pair into a scratch folder,
// replacing the previous input's pair there. Any failure of the save is a finding: the folder
// is the fuzzer's own, so nothing but a fault can make it fail.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cfb/document_pair.h"
#include "codeplug/codeplug.h"

namespace {

// The scratch folder with the input file and the two workbooks, made once per process.
class Scratch {
 public:
  Scratch() {
    const char* base = std::getenv("TMPDIR");
    path_ = std::string(base != nullptr ? base : "/tmp") + "/workbook-fuzz-XXXXXX";
    if (::mkdtemp(path_.data()) == nullptr) std::abort();
  }
  ~Scratch() {
    for (const char* name : {"/input.rdt", "/contacts.xls", "/channels.xls"})
      ::unlink((path_ + name).c_str());
    ::rmdir(path_.c_str());
  }
  std::string Path(const char* name) const { return path_ + "/" + name; }

  // Writes data as the input file and returns its path.
  std::string WriteInput(const std::uint8_t* data, std::size_t size) const {
    const std::string path = Path("input.rdt");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = ::write(fd, data + done, size - done);
      if (n <= 0) std::abort();
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return path;
  }

 private:
  std::string path_;
};

CfbDocument Document(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return {path, u"Workbook", bytes.data(), static_cast<std::uint32_t>(bytes.size())};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch* scratch = new Scratch();
  static bool cleanup = (std::atexit([] { delete scratch; }), true);
  (void)cleanup;

  CCodeplug plug;
  if (!plug.LoadFile(scratch->WriteInput(data, size).c_str()) || !plug.LoadTables()) return 0;
  std::vector<std::uint8_t> contacts, channels;
  const bool hasContacts = plug.BuildContactsStream(&contacts);
  if (hasContacts != (plug.GetContactCount() > 0)) std::abort();
  if (!plug.BuildChannelsStream(&channels)) std::abort();
  if (!hasContacts) return 0;
  CfbPairFailure failure;
  if (!WriteCfbDocumentPair(Document(scratch->Path("contacts.xls"), contacts),
                            Document(scratch->Path("channels.xls"), channels),
                            ReplaceRule::kReplace, &failure))
    std::abort();
  return 0;
}
