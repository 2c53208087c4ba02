/*
 * Runs LoadFile against real files in a scratch folder, to pin down which sizes, signature bytes
 * and kinds of path load, and what a refusal leaves behind. A typical test copies one good image,
 * changes some bytes, writes the copy out and loads it into the fixture's CCodeplug. LoadFile
 * decides IsLoaded, and the radio name and id getters answer only while that holds. The contact
 * and channel lists are filled by a separate LoadTables call, so they outlast a later refused
 * file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "codeplug/codeplug.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/unprivileged.h"
#include "tools/rdt_builder.h"

namespace {

using Image = std::vector<std::uint8_t>;

// Later tests rely on these values: the radio name and id, two contacts with "Net Control" second,
// and one channel.
rdt::Description Club() {
  rdt::Description d;
  d.radioName = "Club HT";
  d.radioId = 123456;
  d.contacts = {{9, 0xC1, "Club Calling"}, {1001, 0xC2, "Net Control"}};
  rdt::Channel ch;
  ch.name = "Valley";
  d.channels = {ch};
  return d;
}

// GoogleTest builds a new fixture for each test, so plug starts with nothing loaded and good
// starts unmodified.
class ImageFileTest : public ::testing::Test {
 protected:
  // The path is a temporary that lives until the end of the full expression, so the pointer stays
  // valid for the whole LoadFile call.
  bool Load(const Image& bytes) { return plug->LoadFile(dir.Write("plug.rdt", bytes).c_str()); }

  ScratchFolder dir;
  std::unique_ptr<CCodeplug> plug = std::make_unique<CCodeplug>();
  Image good = rdt::BuildImage(Club());
};

// An image may be longer than needed but not shorter. The last two deltas cut the 262709 bytes
// down to 16, just the compared signature, and to none.
TEST_F(ImageFileTest, SizeDecides) {
  struct Case {
    long delta;
    bool loads;
  };
  for (const Case& c : {Case{0, true}, Case{-1, false}, Case{1, true}, Case{100000, true},
                        Case{-262709 + 16, false}, Case{-262709, false}}) {
    Image bytes = good;
    bytes.resize(good.size() + c.delta, 0x77);
    EXPECT_EQ(Load(bytes), c.loads) << "size " << bytes.size();
    EXPECT_EQ(plug->IsLoaded(), c.loads) << "size " << bytes.size();
  }
}

// Flipping the lowest bit guarantees a changed byte whatever its value, so a comparison that
// skipped any of bytes 0 to 15 would show up here.
TEST_F(ImageFileTest, EachSignatureByteIsCompared) {
  for (std::size_t i = 0; i < 16; ++i) {
    Image bytes = good;
    bytes[i] ^= 0x01;
    EXPECT_FALSE(Load(bytes)) << "byte " << i;
    EXPECT_FALSE(plug->IsLoaded()) << "byte " << i;
  }
}

// Unlike the bit flips above, these are plausible values for a different file, and they must be
// refused too. Only the one byte at the given offset changes.
TEST_F(ImageFileTest, FramingFieldsMustHoldTheirValues) {
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
  };
  for (const Case& c : {Case{"image size 0x00040126", 6, 0x26}, Case{"image size high byte", 9, 1},
                        Case{"format version 2", 5, 2}, Case{"two targets", 10, 2},
                        Case{"lower-case prefix", 0, 'd'}}) {
    Image bytes = good;
    bytes[c.at] = c.value;
    EXPECT_FALSE(Load(bytes)) << c.what;
  }
}

// The comparison covers bytes 0 to 15, so offset 16 is the first byte outside it. The assertion
// confirms that the letter really sits there before it is overwritten.
TEST_F(ImageFileTest, SixthLetterOfTheTargetSignatureIsNotCompared) {
  Image bytes = good;
  ASSERT_EQ(bytes[16], 't');
  bytes[16] = 'X';
  EXPECT_TRUE(Load(bytes));
}

// The good load comes first so that the first refusal has a loaded state to clear.
TEST_F(ImageFileTest, NonRegularAndMissingPathsAreRejected) {
  ASSERT_TRUE(Load(good));
  // A braced list in a range for needs a single element type, hence the explicit std::string
  // around the literals.
  for (std::string path : {dir.Path("missing.rdt"), dir.Path(""), std::string("/dev/null"),
                           std::string("/"), dir.Path("no/such/dir/plug.rdt")}) {
    EXPECT_FALSE(plug->LoadFile(path.c_str())) << path;
    EXPECT_FALSE(plug->IsLoaded()) << path;
  }
  EXPECT_FALSE(plug->LoadFile(nullptr));
}

// Each refusal of a file keeps its reason, with the size or the system's words where they tell
// more.
TEST_F(ImageFileTest, RefusedFilesSayWhy) {
  struct Case {
    const char* what;
    std::string path;
    LoadError error;
    std::uint64_t size;
  };
  // Byte 3 lies inside the compared signature, and the length stays right, so the signature is the
  // sole ground for refusal.
  Image bad = good;
  bad[3] = 'X';
  const Case cases[] = {
      {"missing", dir.Path("missing.rdt"), LoadError::kNotFound, 0},
      {"in a missing folder", dir.Path("no/such/plug.rdt"), LoadError::kNotFound, 0},
      {"a folder", dir.Path(), LoadError::kNotRegular, 0},
      {"a device", "/dev/null", LoadError::kNotRegular, 0},
      {"short", dir.Write("short.rdt", Image(good.begin(), good.begin() + 1000)),
       LoadError::kTooShort, 1000},
      {"empty", dir.Write("empty.rdt", {}), LoadError::kTooShort, 0},
      {"bad signature", dir.Write("bad.rdt", bad), LoadError::kBadSignature, 0},
  };
  for (const Case& c : cases) {
    // Loading a good image before each case resets the failure to kNone, so the reason checked
    // below must come from this refusal and not from the previous one.
    ASSERT_TRUE(Load(good));
    EXPECT_FALSE(plug->LoadFile(c.path.c_str())) << c.what;
    EXPECT_FALSE(plug->IsLoaded()) << c.what;
    EXPECT_EQ(plug->LastLoadFailure().error, c.error) << c.what;
    EXPECT_EQ(plug->LastLoadFailure().size, c.size) << c.what;
  }
  // A successful load clears the last reason. A null path is then reported as kNotFound, like a
  // missing file.
  ASSERT_TRUE(Load(good));
  EXPECT_EQ(plug->LastLoadFailure().error, LoadError::kNone);
  EXPECT_FALSE(plug->LoadFile(nullptr));
  EXPECT_EQ(plug->LastLoadFailure().error, LoadError::kNotFound);
}

// Opening a FIFO for reading normally waits for a writer. The load therefore runs on another
// thread, where a hang can be noticed after five seconds.
TEST_F(ImageFileTest, AFifoIsRejectedWithoutBlocking) {
  std::string fifo = dir.Path("pipe.rdt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  auto result = std::async(std::launch::async, [&] { return plug->LoadFile(fifo.c_str()); });
  if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "LoadFile blocked on a FIFO";
    // Release the blocked reader so the test can end.
    int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd >= 0) ::close(fd);
  }
  // get() waits for the loading thread to finish, so plug is not read while LoadFile may still be
  // changing it. Without the release above, a blocked load would hang here.
  EXPECT_FALSE(result.get());
  EXPECT_FALSE(plug->IsLoaded());
}

// Root ignores permission bits, so the mode 0 file is tried through RunUnprivileged. The folder
// gets 0755 so that another user can reach the files in it.
TEST_F(ImageFileTest, AnUnreadableFileIsRejected) {
  std::string locked = dir.Write("locked.rdt", good);
  std::string readable = dir.Write("readable.rdt", good);
  ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
  ASSERT_EQ(::chmod(readable.c_str(), 0644), 0);
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  // 1: the unreadable file was rejected, with the system's words, while the readable one beside
  // it loaded.
  const int status = RunUnprivileged([&] {
    CCodeplug codeplug;
    // The other codes tell the failures apart: 2 if the locked file loaded, 4 if the reason or
    // system text was wrong, 3 if the readable file was refused.
    if (codeplug.LoadFile(locked.c_str())) return 2;
    const LoadFailure& failure = codeplug.LastLoadFailure();
    if (failure.error != LoadError::kReadError || failure.system_text.empty()) return 4;
    return codeplug.LoadFile(readable.c_str()) ? 1 : 3;
  });
  EXPECT_EQ(status, 1);
}

// Without an image the name getter returns null and the id reads 0. The buffer has room for
// sixteen characters and a terminator.
TEST_F(ImageFileTest, RadioNameAndIdNeedALoadedImage) {
  char name[17] = "untouched";
  EXPECT_EQ(plug->GetRadioName(name), nullptr);
  EXPECT_EQ(plug->GetRadioId(), 0u);
  ASSERT_TRUE(Load(good));
  EXPECT_STREQ(plug->GetRadioName(name), "Club HT");
  EXPECT_EQ(plug->GetRadioId(), 123456u);
}

TEST_F(ImageFileTest, RadioWideNameNeedsALoadedImageAndKeepsEveryUnit) {
  char16_t name[17] = u"untouched";
  EXPECT_EQ(plug->GetRadioWName(name), nullptr);
  Image bytes = good;
  // U+0100 and U+4E00 have a zero low byte, which would end the narrow name, and the last
  // character takes two units. The text is six units in all.
  const std::u16string text = u"\u0100\u041A\u4E00 \U0001F4FB";
  for (std::size_t i = 0; i < 16; ++i) {
    // Units past the text are written as zero, which ends the name and wipes what the good image
    // held there.
    const char16_t unit = i < text.size() ? text[i] : 0;
    bytes[CCodeplug::kRadioNameOffset + 2 * i] = static_cast<std::uint8_t>(unit & 0xFF);
    bytes[CCodeplug::kRadioNameOffset + 2 * i + 1] = static_cast<std::uint8_t>(unit >> 8);
  }
  ASSERT_TRUE(Load(bytes));
  EXPECT_EQ(plug->GetRadioWName(name), name);
  EXPECT_EQ(std::u16string(name), text);
}

// The id is three bytes, lowest first: 0x40 + 0xE2 * 256 + 0x01 * 65536 = 123456. Zero is also the
// answer with no image, so the load itself is asserted.
TEST_F(ImageFileTest, RadioIdBytes) {
  struct Case {
    std::uint8_t b0, b1, b2;
    std::uint32_t id;
  };
  for (const Case& c : {Case{0x40, 0xE2, 0x01, 123456}, Case{0xFF, 0xFF, 0xFF, 16777215},
                        Case{0, 0, 0, 0}, Case{0x01, 0x02, 0x03, 0x030201}}) {
    Image bytes = good;
    bytes[CCodeplug::kRadioIdOffset] = c.b0;
    bytes[CCodeplug::kRadioIdOffset + 1] = c.b1;
    bytes[CCodeplug::kRadioIdOffset + 2] = c.b2;
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(plug->GetRadioId(), c.id);
  }
}

// The narrow name keeps the low byte of each unit and stops at the first zero low byte: 0x01E9
// becomes 0xE9, while 0x0100 ends the text.
TEST_F(ImageFileTest, RadioNameUnits) {
  struct Case {
    const char* what;
    std::vector<std::uint16_t> units;
    std::string text;
  };
  // The "\xE9" and "b" literals stay separate because a hex escape would otherwise take the b as
  // another digit.
  const Case cases[] = {
      {"sixteen units",
       {'R', 'a', 'd', 'i', 'o', ' ', 'N', 'a', 'm', 'e', ' ', '1', '2', '3', '4', '5'},
       "Radio Name 12345"},
      {"unit 0x0100 ends the text", {'A', 0x0100, 'B'}, "A"},
      {"high byte dropped",
       {0x01E9, 'b'},
       "\xE9"
       "b"},
      {"empty", {}, ""},
  };
  for (const Case& c : cases) {
    Image bytes = good;
    std::fill(bytes.begin() + CCodeplug::kRadioNameOffset,
              bytes.begin() + CCodeplug::kRadioNameOffset + 32, 0);
    for (std::size_t i = 0; i < c.units.size(); ++i) {
      bytes[CCodeplug::kRadioNameOffset + 2 * i] = static_cast<std::uint8_t>(c.units[i] & 0xFF);
      bytes[CCodeplug::kRadioNameOffset + 2 * i + 1] = static_cast<std::uint8_t>(c.units[i] >> 8);
    }
    ASSERT_TRUE(Load(bytes)) << c.what;
    char name[17];
    // Filling the buffer first proves that the call itself writes the terminator, including the
    // one at index 16 when the name is shorter.
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(plug->GetRadioName(name), name);
    EXPECT_EQ(std::string(name), c.text) << c.what;
    EXPECT_EQ(name[16], '\0');
  }
}

TEST_F(ImageFileTest, ARejectedFileKeepsTheOldListsButIsNotLoaded) {
  ASSERT_TRUE(Load(good));
  ASSERT_TRUE(plug->LoadTables());
  ASSERT_EQ(plug->GetContactCount(), 2);
  ASSERT_EQ(plug->GetChannelCount(), 1);

  Image bad = good;
  bad[0] = 'X';
  EXPECT_FALSE(Load(bad));
  EXPECT_FALSE(plug->IsLoaded());
  char name[17];
  EXPECT_EQ(plug->GetRadioName(name), nullptr);
  EXPECT_EQ(plug->GetRadioId(), 0u);
  EXPECT_EQ(plug->GetContactCount(), 2);
  EXPECT_EQ(plug->GetChannelCount(), 1);

  // With no image loaded, LoadTables fails before it touches the lists, so the contacts from the
  // earlier load can still be read.
  EXPECT_FALSE(plug->LoadTables());
  EXPECT_EQ(plug->GetContactCount(), 2);
  EXPECT_STREQ(plug->Contacts().GetAt(1)->GetName(name), "Net Control");
}

}  // namespace
