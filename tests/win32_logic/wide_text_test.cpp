// Display texts (Latin-1) and paths (UTF-8) in their UTF-16 forms and back.
#include "platform/win32/wide_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, Latin1MapsEveryByteToItsCodePoint) {
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  std::u16string wide = Latin1ToUtf16(all);
  ASSERT_EQ(wide.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(wide[i], char16_t(i + 1));
  EXPECT_EQ(Utf16ToLatin1(wide), all);
  EXPECT_EQ(Utf16ToLatin1(u"\u00E9\u0416\U0001F600"), "\xE9???");  // one "?" per unit
}

TEST(WideText, Utf8PathsRoundTrip) {
  const std::string paths[] = {
      "C:\\Funkger\xC3\xA4te\\\xD0\x9A\xD0\xB8\xD1\x80\\club.rdt",
      "\xF0\x9F\x93\xBB radio.rdt",  // outside the basic plane: a surrogate pair
      "",
  };
  for (const std::string& path : paths) {
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(path)), path) << path;
  }
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x93\xBB"), u"\U0001F4FB");
}

TEST(WideText, BytesThatAreNotUtf8AreReadAsLatin1) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"Caf\xE9", u"Caf\u00E9"},                // a lone Latin-1 byte
      {"\xC0\xAF", u"\u00C0\u00AF"},            // overlong form
      {"\xED\xA0\x80", u"\u00ED\u00A0\u0080"},  // an encoded surrogate
      {"\xE2\x82", u"\u00E2\u0082"},            // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected);
}

TEST(WideText, UnpairedSurrogatesBecomeReplacementCharacters) {
  std::u16string text = {u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
  EXPECT_EQ(Utf16ToUtf8(text),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

}  // namespace
