// A whole conversion of a codeplug whose tables are all full: in this process, and as a run of
// the built VarnokDataExporter executable.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "codeplug/codeplug.h"
#include "tools/rdt_builder.h"

extern char** environ;

namespace {

std::string Numbered(const char* stem, int i) { return stem + std::to_string(i); }

// 1000 contacts, 1000 channels (every fourth analog) whose references all point at records,
// 250 scan lists, group lists and 64-byte records, 32 emergency systems.
rdt::Description FullCodeplug() {
  rdt::Description d;
  d.radioName = "Bench Radio";
  d.radioId = 123456;
  for (int i = 0; i < 1000; ++i)
    d.contacts.push_back({static_cast<std::uint32_t>(1000 + i), 0xC1, Numbered("Contact ", i)});
  for (int i = 0; i < 250; ++i) {
    d.scanLists.push_back(Numbered("Scan ", i));
    d.groupLists.push_back(Numbered("Groups ", i));
    d.named64s.push_back(Numbered("Zone ", i));
  }
  for (int i = 0; i < 32; ++i) d.emergencySystems.push_back(Numbered("Alarm ", i));
  for (int i = 0; i < 1000; ++i) {
    rdt::Channel c;
    c.name = Numbered("Channel ", i);
    c.mode = i % 4 == 0 ? 1 : 2;
    // References count from 1. As 7 and 1000 share no factor, the 1000 channels name each contact
    // exactly once, out of order: channel 0 takes 1, channel 1 takes 8, channel 143 takes 2.
    c.contactIndex = static_cast<std::uint16_t>(1 + (i * 7) % 1000);
    c.scanIndex = static_cast<std::uint8_t>(1 + i % 250);
    // The step of 3 spreads the references in the same way over the 250 group lists, each used
    // four times; the highest value, 250, still fits the byte.
    c.groupIndex = static_cast<std::uint8_t>(1 + (i * 3) % 250);
    c.emergencyIndex = static_cast<std::uint8_t>(1 + i % 32);
    c.timeoutByte = static_cast<std::uint8_t>(i % 38);
    c.rxTone = 0x0885;
    c.txTone = 0xC023;
    d.channels.push_back(c);
  }
  return d;
}

// A temporary folder holding the full codeplug, removed at the end.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnok-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in pattern itself, so pattern holds the real folder name
    // afterwards. On failure path_ stays empty, which ok() and the destructor both rely on.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    std::string error;
    // path_ must be set by now, because Codeplug() builds the file name from it.
    ok_ = !path_.empty() && rdt::WriteRdtFile(Codeplug(), FullCodeplug(), &error);
  }
  ~BenchFolder() {
    std::error_code error;
    // The overload taking an error code reports a failed removal there instead of throwing from
    // the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  bool ok() const { return ok_; }
  std::string Path(const char* name) const { return path_ + "/" + name; }
  std::string Codeplug() const { return Path("full.rdt"); }

 private:
  std::string path_;
  bool ok_ = false;
};

void BM_ConversionInProcess(benchmark::State& state) {
  BenchFolder folder;
  if (!folder.ok()) return state.SkipWithError("cannot write the codeplug");
  const std::string input = folder.Codeplug();
  const std::string contacts = folder.Path("full-contacts.xls");
  const std::string channels = folder.Path("full-channels.xls");
  for (auto _ : state) {
    // A new object for each pass keeps one conversion from starting with the state of the last;
    // its construction and release are part of the measured time. It lives on the heap because it
    // embeds the codeplug image.
    auto codeplug = std::make_unique<CCodeplug>();
    // The order matters: the tables are decoded from the loaded image and the exports come after
    // them. The first failure stops the chain.
    const bool ok = codeplug->LoadFile(input.c_str()) && codeplug->LoadTables() &&
                    codeplug->ExportContacts(contacts.c_str()) &&
                    codeplug->ExportChannels(channels.c_str());
    if (!ok) return state.SkipWithError("the conversion failed");
  }
}
BENCHMARK(BM_ConversionInProcess)->Unit(benchmark::kMillisecond);

// Decoding the six tables of a loaded image alone (the record lists and their nodes).
void BM_LoadTables(benchmark::State& state) {
  BenchFolder folder;
  if (!folder.ok()) return state.SkipWithError("cannot write the codeplug");
  auto codeplug = std::make_unique<CCodeplug>();
  // The file is read once, ahead of the timed loop, so no file access for the image counts towards
  // the result.
  if (!codeplug->LoadFile(folder.Codeplug().c_str()))
    return state.SkipWithError("cannot load the codeplug");
  for (auto _ : state) {
    if (!codeplug->LoadTables()) return state.SkipWithError("the tables did not load");
  }
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

// The executable beside this benchmark's build folder, or the one VARNOK_EXE names.
std::string ExecutablePath() {
  if (const char* named = std::getenv("VARNOK_EXE")) return named;
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Two levels up from the benchmark's own file, then into program: /b/bench/conversion leads to
  // /b/program/VarnokDataExporter. If the link cannot be read the result is a relative path, and
  // the caller's access check decides whether it can run.
  return (self.parent_path().parent_path() / "program" / "VarnokDataExporter").string();
}

void BM_ConversionWholeProcess(benchmark::State& state) {
  BenchFolder folder;
  std::string exe = ExecutablePath();
  if (!folder.ok()) return state.SkipWithError("cannot write the codeplug");
  if (::access(exe.c_str(), X_OK) != 0) return state.SkipWithError("no executable to run");
  std::string out = folder.Path("");
  std::string input = folder.Codeplug();
  std::string force = "--force", dir = "--out-dir", quiet = "/dev/null";
  // posix_spawn takes pointers to writable characters, so the arguments are named, non-const
  // strings that outlive the loop. The list must end with a null pointer.
  char* argv[] = {exe.data(), force.data(), dir.data(), out.data(), input.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Sends the child's standard output to /dev/null; its standard error stays visible, so a failure
  // can still explain itself.
  posix_spawn_file_actions_addopen(&actions, 1, quiet.c_str(), O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    int status = 0;
    // pid is valid only after a successful spawn, so the wait comes second. Waiting inside the
    // pass makes the time cover the child's whole life, and an end by signal counts as a failure
    // just as a nonzero exit status does.
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      // Leaves the loop rather than the function, so that the file actions are still destroyed
      // below.
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
// Wall time is used because the work happens in the child, whose processor time is not part of
// this process's own.
BENCHMARK(BM_ConversionWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
