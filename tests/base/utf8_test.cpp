// The text coding every edge converts with: strict UTF-8 and UTF-16 both ways, and the lenient
// forms for showing texts.
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, TextsRoundTripThroughUtf16) {
  const std::string texts[] = {
      "C:\\Funkger\xC3\xA4te\\\xD0\x9A\xD0\xB8\xD1\x80\\club.rdt",
      "\xF0\x9F\x93\xBB radio.rdt",  // outside the basic plane: a surrogate pair
      "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF",  // each length's bounds
      "",
  };
  for (const std::string& text : texts) {
    std::u16string wide;
    std::string back;
    ASSERT_TRUE(Utf8ToUtf16(text, &wide)) << text;
    ASSERT_TRUE(Utf16ToUtf8(wide, &back)) << text;
    EXPECT_EQ(back, text);
    EXPECT_EQ(Utf16ToUtf8Text(wide), text);
    EXPECT_EQ(Utf8ToUtf16Text(text), wide);
  }
  std::u16string wide;
  ASSERT_TRUE(Utf8ToUtf16("\xF0\x9F\x93\xBB", &wide));
  EXPECT_EQ(wide, u"\U0001F4FB");
}

// Strict decoding refuses what is not UTF-8; the text form reads such bytes as Latin-1.
TEST(Utf8, MalformedUtf8IsRefusedOrReadAsLatin1) {
  struct Case {
    std::string bytes;
    std::u16string shown;
  };
  const Case cases[] = {
      {"Caf\xE9", u"Caf\u00E9"},                          // a lone Latin-1 byte
      {"\xC0\xAF", u"\u00C0\u00AF"},                      // overlong form
      {"\xE0\x80\xAF", u"\u00E0\u0080\u00AF"},            // overlong three-byte form
      {"\xED\xA0\x80", u"\u00ED\u00A0\u0080"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\u00F4\u0090\u0080\u0080"},  // above U+10FFFF
      {"\xE2\x82", u"\u00E2\u0082"},                      // cut short
      {"a\x80", u"a\u0080"},                              // a continuation byte alone
  };
  for (const Case& c : cases) {
    std::u16string wide = u"left over";
    EXPECT_FALSE(Utf8ToUtf16(c.bytes, &wide)) << c.bytes;
    EXPECT_TRUE(wide.empty());
    EXPECT_EQ(Utf8ToUtf16Text(c.bytes), c.shown) << c.bytes;
  }
}

TEST(Utf8, UnpairedSurrogatesAreRefusedOrShownAsReplacementCharacters) {
  const std::u16string texts[] = {
      {u'a', char16_t(0xD800), u'b', char16_t(0xDC00)},
      {u'a', char16_t(0xD800)},
      {char16_t(0xDC00), char16_t(0xD800), u'b'},
  };
  const std::string shown[] = {
      "a\xEF\xBF\xBD"
      "b\xEF\xBF\xBD",
      "a\xEF\xBF\xBD",
      "\xEF\xBF\xBD\xEF\xBF\xBD"
      "b",
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    std::string utf8 = "left over";
    EXPECT_FALSE(Utf16ToUtf8(texts[i], &utf8)) << i;
    EXPECT_TRUE(utf8.empty());
    EXPECT_EQ(Utf16ToUtf8Text(texts[i]), shown[i]) << i;
  }
}

TEST(Utf8, NextUtf8CharStopsAtTheFirstBadSequence) {
  const std::string text = "A\xC3\xA9\xFF";
  std::size_t at = 0;
  char32_t c = 0;
  ASSERT_TRUE(NextUtf8Char(text, &at, &c));
  EXPECT_EQ(c, U'A');
  ASSERT_TRUE(NextUtf8Char(text, &at, &c));
  EXPECT_EQ(c, U'\u00E9');
  EXPECT_EQ(at, 3u);
  EXPECT_FALSE(NextUtf8Char(text, &at, &c));
  EXPECT_EQ(at, 3u);
}

}  // namespace
