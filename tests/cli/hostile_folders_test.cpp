// The converter against hostile folders, races and interruptions, through the real executable:
// nothing is replaced without leave, a pair of workbooks changes together or not at all, and no
// run leaves a staged file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/hostile_run.h"
#include "tests/support/scratch_folder.h"
#include "tools/rdt_builder.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A codeplug with full contact and channel tables, so that a save takes a noticeable time.
rdt::Description BigCodeplug(const std::string& radio) {
  rdt::Description d;
  d.radioName = radio;
  d.radioId = 4242;
  for (int i = 1; i <= 1000; ++i) {
    d.contacts.push_back({static_cast<std::uint32_t>(i), 0xC1, radio + " " + std::to_string(i)});
    rdt::Channel channel;
    channel.name = radio + " ch" + std::to_string(i);
    channel.mode = i % 2 ? 1 : 2;
    d.channels.push_back(channel);
  }
  return d;
}

// Names of staged files (or files kept aside) in folder.
std::vector<std::string> Debris(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".~xls-", 0) == 0) found.push_back(name);
  }
  return found;
}

class HostileFolders : public ::testing::Test {
 protected:
  std::string Codeplug(const std::string& name, const rdt::Description& d) {
    const std::string path = work_.Path(name);
    fs::create_directories(fs::path(path).parent_path());
    std::string error;
    EXPECT_TRUE(rdt::WriteRdtFile(path, d, &error)) << error;
    return name;
  }
  HostileRun Run(const Args& args, const HostileSetup& setup = {}) {
    return RunHostile(work_.Path(), args, logs_.Path(), setup);
  }

  ScratchFolder work_;
  ScratchFolder logs_;
};

// Two runs without --force on the same outputs: exactly one wins, the other says the files
// exist, and the pair on disk is the winner's, never a mix.
TEST_F(HostileFolders, TwoWritersWithoutForceNeverBothWin) {
  Codeplug("one.rdt", BigCodeplug("One"));
  Codeplug("two.rdt", BigCodeplug("Two"));
  for (const char* input : {"one", "two"}) {
    fs::create_directory(work_.Path(std::string("ref-") + input));
    const HostileRun run = Run({"-o", std::string("ref-") + input, std::string(input) + ".rdt"});
    ASSERT_EQ(run.status, 0) << run.err;
  }
  ScratchFolder logs2;
  for (int round = 0; round < 20; ++round) {
    fs::remove_all(work_.Path("out"));
    fs::create_directory(work_.Path("out"));
    const Args a = {"--contacts", "out/c.xls", "--channels", "out/h.xls", "one.rdt"};
    const Args b = {"--contacts", "out/c.xls", "--channels", "out/h.xls", "two.rdt"};
    const pid_t first = StartHostile(work_.Path(), a, logs_.Path());
    const pid_t second = StartHostile(work_.Path(), b, logs2.Path());
    const HostileRun one = FinishHostile(first, logs_.Path());
    const HostileRun two = FinishHostile(second, logs2.Path());
    ASSERT_TRUE((one.status == 0) != (two.status == 0))
        << "round " << round << ": " << one.status << " " << two.status;
    const HostileRun& loser = one.status == 0 ? two : one;
    EXPECT_EQ(loser.status, 1);
    EXPECT_TRUE(Contains(loser.err, "already exists; use --force")) << loser.err;
    const std::string winner = one.status == 0 ? "ref-one/one" : "ref-two/two";
    EXPECT_EQ(ReadFileText(work_.Path("out/c.xls")),
              ReadFileText(work_.Path(winner + "-contacts.xls")));
    EXPECT_EQ(ReadFileText(work_.Path("out/h.xls")),
              ReadFileText(work_.Path(winner + "-channels.xls")));
    EXPECT_EQ(Debris(work_.Path("out")), std::vector<std::string>{});
  }
}

// Inputs whose workbooks would land on the same files are refused before anything is written,
// with or without --force, naming both inputs.
TEST_F(HostileFolders, CollidingInputsAreRefusedBeforeAnyWrite) {
  Codeplug("a/x.rdt", BigCodeplug("A"));
  Codeplug("b/x.rdt", BigCodeplug("B"));
  for (const Args& args :
       {Args{"-o", "out", "a/x.rdt", "b/x.rdt"}, Args{"-f", "-o", "out", "a/x.rdt", "b/x.rdt"},
        Args{"-f", "-o", "out", "a/x.rdt", "a/../a/x.rdt"}}) {
    fs::remove_all(work_.Path("out"));
    fs::create_directory(work_.Path("out"));
    const HostileRun run = Run(args);
    EXPECT_EQ(run.status, 1) << args[1];
    EXPECT_TRUE(Contains(run.err, args[args.size() - 2] + " and " + args.back() +
                                      " would both write out/x-contacts.xls"))
        << run.err;
    EXPECT_TRUE(fs::is_empty(work_.Path("out"))) << args[1];
  }
}

// A write error on standard output (a full device, a closed stream) is reported and fails the
// run; a closed standard output never receives a workbook's bytes.
TEST_F(HostileFolders, StandardOutputErrorsFailTheRun) {
  Codeplug("club.rdt", BigCodeplug("Club"));
  struct Case {
    Args args;
    std::string stdout_path;
  };
  const Case cases[] = {
      {{"--help"}, "/dev/full"},
      {{"--version"}, "/dev/full"},
      {{"--summary", "club.rdt"}, "/dev/full"},
      {{"--version"}, "-"},
      {{"--summary", "club.rdt"}, "-"},
      {{"-f", "club.rdt"}, "-"},
  };
  for (const Case& c : cases) {
    HostileSetup setup;
    setup.stdout_path = c.stdout_path;
    const HostileRun run = Run(c.args, setup);
    EXPECT_EQ(run.status, 1) << c.args[0] << " > " << c.stdout_path;
    EXPECT_TRUE(Contains(run.err, "cannot write to standard output")) << run.err;
  }
  // The conversion itself went through, whole.
  EXPECT_EQ(ReadFileText(work_.Path("club-contacts.xls")).substr(0, 4), "\xD0\xCF\x11\xE0");
  EXPECT_EQ(fs::file_size(work_.Path("club-contacts.xls")) % 512, 0u);
}

// A file size limit becomes a message and status 1, with nothing written and nothing left.
TEST_F(HostileFolders, AFileSizeLimitIsAFailureNotADeath) {
  Codeplug("big.rdt", BigCodeplug("Big"));
  HostileSetup setup;
  setup.file_limit = 200000;  // the contacts workbook fits, the channels workbook does not
  const HostileRun run = Run({"big.rdt"}, setup);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "big-channels.xls: cannot write the workbook: File too large"))
      << run.err;
  EXPECT_EQ(work_.Listing(), std::vector<std::string>{"big.rdt"});
}

// Too little memory gives a message and status 1 wherever it strikes, never an abort, and never
// leaves a staged file or half a pair.
TEST_F(HostileFolders, AnAllocationFailureIsAFailureNotADeath) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit cannot be combined with the address sanitizer";
#endif
  Codeplug("big.rdt", BigCodeplug("Big"));
  int out_of_memory = 0;
  for (unsigned long mib = 2; mib <= 256; mib += mib < 64 ? 1 : 8) {
    HostileSetup setup;
    setup.memory_limit = mib << 20;
    const HostileRun run = Run({"-f", "big.rdt"}, setup);
    if (run.status == 127) continue;  // the loader could not map the libraries: never started
    EXPECT_EQ(run.signal, 0) << mib << " MiB";
    EXPECT_TRUE(run.status == 0 || run.status == 1) << mib << " MiB";
    if (run.status == 1) {
      EXPECT_TRUE(Contains(run.err, "out of memory")) << run.err;
      ++out_of_memory;
    }
    EXPECT_EQ(FileExists(work_.Path("big-contacts.xls")),
              FileExists(work_.Path("big-channels.xls")))
        << mib << " MiB";
    EXPECT_EQ(Debris(work_.Path()), std::vector<std::string>{}) << mib << " MiB";
  }
  EXPECT_GT(out_of_memory, 0) << "no limit made the conversion run out of memory";
}

// Signals at any moment of a run: the program ends as the signal asks (or has finished), no
// staged file is left, and the two workbooks are there together or not at all.
TEST_F(HostileFolders, InterruptionsLeaveNoDebrisAndNoHalfPair) {
  Codeplug("big.rdt", BigCodeplug("Big"));
  std::mt19937 random(20261218);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    int interrupted = 0;
    for (int round = 0; round < 15; ++round) {
      fs::remove_all(work_.Path("out"));
      fs::create_directory(work_.Path("out"));
      const pid_t pid = StartHostile(work_.Path(), {"-o", "out", "big.rdt"}, logs_.Path());
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
      ::kill(pid, sig);
      const HostileRun run = FinishHostile(pid, logs_.Path());
      EXPECT_TRUE(run.signal == sig || run.status == 0) << strsignal(sig) << ": " << run.err;
      interrupted += run.signal == sig;
      EXPECT_EQ(Debris(work_.Path("out")), std::vector<std::string>{}) << strsignal(sig);
      // SIGKILL cannot be held back: between the two moves it may still part a pair.
      if (sig == SIGKILL) continue;
      EXPECT_EQ(FileExists(work_.Path("out/big-contacts.xls")),
                FileExists(work_.Path("out/big-channels.xls")))
          << strsignal(sig);
    }
    EXPECT_GT(interrupted, 0) << strsignal(sig) << " never arrived during a run";
  }
}

// When either workbook cannot be written, neither path changes: old files stay byte for byte,
// and no new file appears beside them.
TEST_F(HostileFolders, AFailedWorkbookLeavesBothPathsAsTheyWere) {
  Codeplug("club.rdt", BigCodeplug("Club"));
  struct Case {
    const char* what;
    const char* directory;  // the path made a folder
    const char* old_file;   // the other path, holding an old file
    const char* reason;
  };
  const Case cases[] = {
      {"channels path is a folder", "club-channels.xls", "club-contacts.xls", "Is a directory"},
      {"contacts path is a folder", "club-contacts.xls", "club-channels.xls", "Is a directory"},
  };
  for (const Case& c : cases) {
    fs::remove_all(work_.Path(c.directory));
    fs::remove_all(work_.Path(c.old_file));
    fs::create_directory(work_.Path(c.directory));
    work_.WriteText(c.old_file, "old workbook");
    const HostileRun run = Run({"-f", "club.rdt"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_TRUE(Contains(run.err, c.reason)) << run.err;
    EXPECT_TRUE(Contains(run.err, std::string(c.old_file) + ": not written either")) << run.err;
    EXPECT_EQ(ReadFileText(work_.Path(c.old_file)), "old workbook") << c.what;
    EXPECT_EQ(Debris(work_.Path()), std::vector<std::string>{}) << c.what;
  }
  // A dangling link at the channels path, without --force: it counts as existing.
  fs::remove_all(work_.Path("club-channels.xls"));
  fs::remove_all(work_.Path("club-contacts.xls"));
  fs::create_symlink("nowhere.xls", work_.Path("club-channels.xls"));
  const HostileRun run = Run({"club.rdt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(FileExists(work_.Path("club-contacts.xls")));
  EXPECT_FALSE(FileExists(work_.Path("nowhere.xls")));
}

// A disk that fills up during the second workbook: the first one is not published either.
TEST_F(HostileFolders, ADiskFullOnTheSecondWorkbookKeepsTheFirstOld) {
  Codeplug("club.rdt", BigCodeplug("Club"));
  const HostileRun reference = Run({"-o", ".", "club.rdt"});
  ASSERT_EQ(reference.status, 0) << reference.err;
  const auto contacts_size = fs::file_size(work_.Path("club-contacts.xls"));
  const std::string disk = work_.Path("disk");
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
  WriteBytes(disk + "/club-contacts.xls", {'o', 'l', 'd'});
  WriteBytes(disk + "/club-channels.xls", {'o', 'l', 'd'});
  // Fill the disk until the contacts workbook still fits, the channels workbook no longer.
  struct statvfs facts {};
  ::statvfs(disk.c_str(), &facts);
  const auto free_bytes = facts.f_bavail * facts.f_frsize;
  const auto keep = contacts_size + 64 * 1024;
  if (free_bytes > keep) WriteBytes(disk + "/filler", std::vector<std::uint8_t>(free_bytes - keep));
  const HostileRun run = Run({"-f", "-o", disk, "club.rdt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "No space left on device")) << run.err;
  EXPECT_EQ(ReadFileText(disk + "/club-contacts.xls"), "old");
  EXPECT_EQ(ReadFileText(disk + "/club-channels.xls"), "old");
  EXPECT_EQ(Debris(disk), std::vector<std::string>{});
  ::umount(disk.c_str());
}

#ifdef VARNOK_TEST_WINDOW
// A display that cannot be reached gives the message and status 2 before Qt is asked, with or
// without a file to open.
TEST_F(HostileFolders, AnUnreachableDisplayIsTheNoDisplayMessage) {
  // A socket file that nobody listens on any more, as a crashed compositor leaves it.
  const std::string stale = logs_.Path("wayland-97");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, stale.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  using Env = std::vector<std::pair<std::string, std::string>>;
  const Env cases[] = {
      {{"DISPLAY", ":97"}},
      {{"DISPLAY", ":97"}, {"QT_QPA_PLATFORM", "xcb"}},
      {{"WAYLAND_DISPLAY", "wayland-97"}, {"XDG_RUNTIME_DIR", logs_.Path()}},
      {{"DISPLAY", "nosuch.invalid:0"}},
  };
  Codeplug("club.rdt", BigCodeplug("Club"));
  for (const Env& env : cases) {
    for (const Args& args : {Args{}, Args{"--open", "club.rdt"}}) {
      HostileSetup setup;
      setup.env = env;
      const HostileRun run = Run(args, setup);
      EXPECT_EQ(run.signal, 0) << env[0].second;
      EXPECT_EQ(run.status, 2) << env[0].second;
      EXPECT_TRUE(Contains(run.err, "no display is available for the window")) << run.err;
    }
  }
}
#endif

}  // namespace
