// Loading from bytes: what is taken from a span, and the reason a span is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "codeplug/codeplug.h"
#include "tools/rdt_builder.h"

namespace {

using Image = std::vector<std::uint8_t>;

Image Good() {
  rdt::Description d;
  d.radioName = "Bytes";
  d.radioId = 4242;
  d.contacts = {{7, 0xC1, "Seven"}};
  return rdt::BuildImage(d);
}

TEST(LoadImage, SizeAndSignatureGiveTheReason) {
  struct Case {
    const char* what;
    long delta;           // bytes added to (or taken from) a good image
    std::uint64_t claim;  // the file size told beside the span, or 0 for the span's own
    int flip;             // a signature byte to change, or -1
    LoadError error;
    std::uint64_t size;  // the size the reason reports
  };
  const std::uint64_t image = CCodeplug::kImageSize;
  const Case cases[] = {
      {"exact", 0, 0, -1, LoadError::kNone, 0},
      {"longer, only the start is taken", 5000, 0, -1, LoadError::kNone, 0},
      {"one byte short", -1, 0, -1, LoadError::kTooShort, image - 1},
      {"empty", -static_cast<long>(image), 0, -1, LoadError::kTooShort, 0},
      {"start of a larger file", 0, image + 100, -1, LoadError::kNone, 0},
      {"start of a file of 4 GiB", 0, std::uint64_t{1} << 32, -1, LoadError::kNone, 0},
      {"a file shorter than its span says", 0, image - 2, -1, LoadError::kTooShort, image - 2},
      {"first signature byte", 0, 0, 0, LoadError::kBadSignature, 0},
      {"last signature byte", 0, 0, 15, LoadError::kBadSignature, 0},
      {"short and unsigned: short first", -10, 0, 3, LoadError::kTooShort, image - 10},
  };
  const Image good = Good();
  auto plug = std::make_unique<CCodeplug>();
  for (const Case& c : cases) {
    Image bytes = good;
    bytes.resize(good.size() + c.delta, 0x55);
    if (c.flip >= 0) bytes[c.flip] ^= 0x20;
    // A good load first: a refused span must leave nothing loaded.
    ASSERT_TRUE(plug->LoadImage(good));
    const bool loaded = c.claim == 0 ? plug->LoadImage(bytes) : plug->LoadImage(bytes, c.claim);
    EXPECT_EQ(loaded, c.error == LoadError::kNone) << c.what;
    EXPECT_EQ(plug->IsLoaded(), loaded) << c.what;
    EXPECT_EQ(plug->LastLoadFailure().error, c.error) << c.what;
    EXPECT_EQ(plug->LastLoadFailure().size, c.size) << c.what;
    EXPECT_TRUE(plug->LastLoadFailure().system_text.empty()) << c.what;
  }
}

// The image is a copy: the caller's bytes may go away, and what was read stays.
TEST(LoadImage, KeepsItsOwnCopy) {
  auto plug = std::make_unique<CCodeplug>();
  {
    Image bytes = Good();
    ASSERT_TRUE(plug->LoadImage(bytes));
    std::fill(bytes.begin(), bytes.end(), 0);
  }
  ASSERT_TRUE(plug->LoadTables());
  char name[17];
  EXPECT_STREQ(plug->GetRadioName(name), "Bytes");
  EXPECT_EQ(plug->GetRadioId(), 4242u);
  EXPECT_EQ(plug->GetContactCount(), 1);
}

}  // namespace
