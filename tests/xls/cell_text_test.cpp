// The cell's text store: short texts in the object, longer ones on the heap, both forms, copies.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "xls/cell_text.h"

namespace {

std::string NarrowOf(const XlsCellText& text) {
  std::string out(text.ByteCount(), '#');
  text.CopyTo(out.data());
  EXPECT_EQ(out.back(), '\0');
  out.pop_back();
  return out;
}

std::u16string WideOf(const XlsCellText& text) {
  std::u16string out(text.ByteCount() / 2, u'#');
  text.CopyTo(out.data());
  EXPECT_EQ(out.back(), u'\0');
  out.pop_back();
  return out;
}

// Lengths around the end of the inline store: 15 characters and the zero fill it exactly.
TEST(CellTextTest, NarrowTextsOfEveryLengthAroundTheInlineLimit) {
  for (std::size_t n : {0u, 1u, 14u, 15u, 16u, 17u, 100u, 65535u}) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
    XlsCellText text;
    text.Assign(s.data(), s.size());
    EXPECT_EQ(text.ByteCount(), n + 1) << n;
    EXPECT_EQ(NarrowOf(text), s) << n;
  }
}

// UTF-16 units are stored as two bytes each: 7 units and the zero fill the inline store.
TEST(CellTextTest, WideTextsOfEveryLengthAroundTheInlineLimit) {
  for (std::size_t n : {1u, 6u, 7u, 8u, 9u, 300u}) {
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char16_t>(0x0410 + i * 0x0101));
    XlsCellText text;
    text.Assign(s.data(), s.size());
    EXPECT_EQ(text.ByteCount(), 2 * (n + 1)) << n;
    EXPECT_EQ(WideOf(text), s) << n;
  }
}

// Bytes above 0x7F and units with a zero low or high byte come back unchanged.
TEST(CellTextTest, KeepsEveryByteAndUnitValue) {
  const std::string narrow = "\x80\xFF\x01 \xE9";
  XlsCellText a;
  a.Assign(narrow.data(), narrow.size());
  EXPECT_EQ(NarrowOf(a), narrow);
  const std::u16string wide = {u'\x0100', u'\x00FF', u'\xFFFF', u'\xD83D', u'\xDE00'};
  XlsCellText b;
  b.Assign(wide.data(), wide.size());
  EXPECT_EQ(WideOf(b), wide);
}

TEST(CellTextTest, CopiesAndMovesAreIndependent) {
  for (std::size_t n : {5u, 40u}) {  // inline and on the heap
    const std::string s(n, 'k');
    XlsCellText original;
    original.Assign(s.data(), s.size());
    XlsCellText copy = original;
    original.Assign("other", 5);
    EXPECT_EQ(NarrowOf(copy), s);

    XlsCellText moved = std::move(copy);
    EXPECT_EQ(NarrowOf(moved), s);
    EXPECT_EQ(copy.ByteCount(), 0u);  // a moved-from text is empty

    XlsCellText assigned;
    assigned.Assign(std::string(30, 'z').data(), 30);
    assigned = moved;
    EXPECT_EQ(NarrowOf(assigned), s);
    assigned = std::move(moved);
    EXPECT_EQ(NarrowOf(assigned), s);
    assigned.Clear();
    EXPECT_EQ(assigned.ByteCount(), 0u);
  }
}

}  // namespace
