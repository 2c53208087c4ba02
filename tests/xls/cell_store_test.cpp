// The cell's own store: short texts inside the 16-byte cell, longer ones on the heap, both forms,
// numbers sharing the same bytes, copies and moves.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "xls/cell.h"

namespace {

std::string NarrowOf(const XlsCell& cell) {
  std::string out(static_cast<std::size_t>(cell.TextLength()) + 1, '#');
  EXPECT_TRUE(cell.CopyText(out.data()));
  EXPECT_EQ(out.back(), '\0');
  out.pop_back();
  return out;
}

std::u16string WideOf(const XlsCell& cell) {
  std::u16string out(static_cast<std::size_t>(cell.TextLength()) + 1, u'#');
  EXPECT_TRUE(cell.CopyWText(out.data()));
  EXPECT_EQ(out.back(), u'\0');
  out.pop_back();
  return out;
}

// Lengths around the end of the inline store: 13 characters and the zero fill it exactly.
TEST(CellStoreTest, NarrowTextsOfEveryLengthAroundTheInlineLimit) {
  for (std::size_t n : {1u, 12u, 13u, 14u, 15u, 16u, 100u, 65535u}) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
    XlsCell cell;
    cell.SetText(s.c_str());
    EXPECT_EQ(cell.GetKind(), XlsCellKind::Text) << n;
    EXPECT_EQ(cell.TextLength(), static_cast<std::int32_t>(n)) << n;
    EXPECT_EQ(NarrowOf(cell), s) << n;
  }
}

// A text replaces whatever the cell held, even when it is read from the cell's own store: from
// an inline or a heap text, to a shorter text inline or on the heap, and over a number.
TEST(CellStoreTest, ReplacesItsTextWithAnyOtherIncludingItsOwnTail) {
  const std::string long_text(40, 'x');
  struct Case {
    const char* before;
    std::size_t skip;  // the new text is the old one from this byte on
  };
  for (const Case& c : {Case{"short text", 1}, Case{"abcdefghijklm", 12},
                        Case{long_text.c_str(), 3}, Case{long_text.c_str(), 30}}) {
    XlsCell cell;
    cell.SetText(c.before);
    const std::string expected = std::string(c.before).substr(c.skip);
    cell.SetText(cell.TextView().data() + c.skip);
    EXPECT_EQ(NarrowOf(cell), expected) << c.before << " from " << c.skip;
    cell.SetText("other");
    EXPECT_EQ(NarrowOf(cell), "other");
  }
  XlsCell cell;
  cell.SetText(long_text.c_str());
  cell.SetText("tiny");  // the heap text is freed (the sanitizer build would see a leak)
  EXPECT_EQ(NarrowOf(cell), "tiny");
  cell.SetInt(7);
  cell.SetText("after a number");
  EXPECT_EQ(NarrowOf(cell), "after a number");
}

// UTF-16 units are stored as two bytes each: 6 units and the zero fill the inline store.
TEST(CellStoreTest, WideTextsOfEveryLengthAroundTheInlineLimit) {
  for (std::size_t n : {1u, 5u, 6u, 7u, 8u, 300u}) {
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char16_t>(0x0410 + i * 0x0101));
    XlsCell cell;
    cell.SetWText(s.c_str());
    EXPECT_EQ(cell.GetKind(), XlsCellKind::WideText) << n;
    EXPECT_EQ(cell.TextLength(), static_cast<std::int32_t>(n)) << n;
    EXPECT_EQ(WideOf(cell), s) << n;
  }
}

// Bytes above 0x7F and units with a zero low or high byte come back unchanged.
TEST(CellStoreTest, KeepsEveryByteAndUnitValue) {
  const std::string narrow = "\x80\xFF\x01 \xE9";
  XlsCell a;
  a.SetText(narrow.c_str());
  EXPECT_EQ(NarrowOf(a), narrow);
  const std::u16string wide = {u'\x0100', u'\x00FF', u'\xFFFF', u'\xD83D', u'\xDE00'};
  XlsCell b;
  b.SetWText(wide.c_str());
  EXPECT_EQ(WideOf(b), wide);
}

// A UTF-8 text takes the 8-bit form when every character fits 8 bits, the 16-bit form otherwise;
// bytes that are not UTF-8 are kept as they are. Inline and on the heap alike.
TEST(CellStoreTest, Utf8TextsTakeTheSmallestFormThatHoldsThem) {
  struct Case {
    const char* name;
    std::string utf8;
    XlsCellKind kind;
    std::string narrow;
    std::u16string wide;
  };
  const std::string longLatin1(40, 'x');
  // Texts beyond 64 bytes take another road than names do; both must agree.
  const std::string longer(70, 'y');
  const std::u16string longerWide(70, u'y');
  const Case cases[] = {
      {"Latin-1 letters beyond 64 bytes", longer + "\xC3\xA9", XlsCellKind::Text, longer + "\xE9",
       u""},
      {"beyond Latin-1 and 64 bytes", longer + "\xD0\x9A", XlsCellKind::WideText, "",
       longerWide + u"\u041A"},
      {"not UTF-8, beyond 64 bytes", longer + "\xC3", XlsCellKind::Text, longer + "\xC3", u""},
      {"64 bytes, the last character beyond Latin-1", std::string(61, 'z') + "\xE2\x9C\x93",
       XlsCellKind::WideText, "", std::u16string(61, u'z') + u"\u2713"},
      {"Latin-1 letters", "Caf\xC3\xA9 \xC3\xBF", XlsCellKind::Text, "Caf\xE9 \xFF", u""},
      {"Latin-1 letters on the heap", longLatin1 + "\xC3\xA9", XlsCellKind::Text,
       longLatin1 + "\xE9", u""},
      {"beyond Latin-1", "Caf\xC3\xA9 \xD0\x9A", XlsCellKind::WideText, "", u"Caf\u00E9 \u041A"},
      {"outside the basic plane", "\xF0\x9F\x93\xBB", XlsCellKind::WideText, "", u"\U0001F4FB"},
      {"not UTF-8", "Caf\xE9 \xC3", XlsCellKind::Text, "Caf\xE9 \xC3", u""},
  };
  for (const Case& c : cases) {
    XlsCell cell;
    cell.SetText(c.utf8.c_str());
    EXPECT_EQ(cell.GetKind(), c.kind) << c.name;
    if (c.kind == XlsCellKind::Text) {
      EXPECT_EQ(NarrowOf(cell), c.narrow) << c.name;
    } else {
      EXPECT_EQ(WideOf(cell), c.wide) << c.name;
    }
  }
}

// A number written over a long text frees it and reads back whole; a text over a number too.
TEST(CellStoreTest, NumbersAndTextsShareTheStore) {
  XlsCell cell;
  cell.SetText(std::string(40, 'x').c_str());
  cell.SetDouble(-1.0e300);
  EXPECT_EQ(cell.GetDouble(), -1.0e300);
  EXPECT_EQ(cell.TextLength(), 0);
  cell.SetInt(std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(cell.GetInt(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(cell.GetDouble(), static_cast<double>(std::numeric_limits<std::int32_t>::min()));
  cell.SetText("abc");
  EXPECT_EQ(NarrowOf(cell), "abc");
  EXPECT_EQ(cell.GetInt(), 0);
}

TEST(CellStoreTest, CopiesAndMovesAreIndependent) {
  for (std::size_t n : {5u, 40u}) {  // inline and on the heap
    const std::string s(n, 'k');
    XlsCell original;
    original.SetText(s.c_str());
    XlsCell copy = original;
    original.SetText("other");
    EXPECT_EQ(NarrowOf(copy), s);

    XlsCell moved = std::move(copy);
    EXPECT_EQ(NarrowOf(moved), s);
    EXPECT_EQ(copy.GetKind(), XlsCellKind::Empty);  // a moved-from cell is empty

    XlsCell assigned;
    assigned.SetText(std::string(30, 'z').c_str());
    assigned = moved;
    EXPECT_EQ(NarrowOf(assigned), s);
    assigned = std::move(moved);
    EXPECT_EQ(NarrowOf(assigned), s);
    const XlsCell& self = assigned;
    assigned = self;
    EXPECT_EQ(NarrowOf(assigned), s);
    assigned.Clear();
    EXPECT_EQ(assigned.GetKind(), XlsCellKind::Empty);
    EXPECT_EQ(assigned.TextLength(), 0);
  }
}

}  // namespace
