// The in-memory dialog template: header, font, and each control DWORD-aligned with its class
// atom, ID, style, rectangle and text or picture ordinal.
#include "platform/win32/template_bytes.h"

#include <gtest/gtest.h>

namespace {

// Walks the built bytes from front to back, each read moving the position on, so the tests must
// read the fields in exactly the template's order. It keeps only a reference, so the vector must
// outlive it.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint16_t Word() {
    // Low byte first: 0x66 0x00 reads as 102. The checked at() throws past the end, so a template
    // that is too short fails the test instead of reading stray memory.
    std::uint16_t value = static_cast<std::uint16_t>(bytes_.at(pos_) | bytes_.at(pos_ + 1) << 8);
    pos_ += 2;
    return value;
  }
  std::uint32_t Dword() {
    // The low word needs its own statement, because the operands of | have no fixed evaluation
    // order and both calls move the position.
    std::uint32_t low = Word();
    return low | static_cast<std::uint32_t>(Word()) << 16;
  }
  std::u16string Text() {
    // The closing zero is consumed but not returned, so an empty text still takes one word.
    std::u16string text;
    while (std::uint16_t unit = Word()) text.push_back(unit);
    return text;
  }
  // Rounds up to the next multiple of four, counted from the start of the buffer: 62 becomes 64,
  // and 64 stays.
  void Align() { pos_ = (pos_ + 3) & ~std::size_t{3}; }
  std::size_t Position() const { return pos_; }
  std::size_t Size() const { return bytes_.size(); }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

// Texts go in as UTF-8 and are expected back as UTF-16. The order matters, as the second test
// pairs these entries with its expected rows by index.
const DialogControl kControls[] = {
    {ControlKind::kDefPushButton, IDOK, "E&xit", 16, 164, 55, 20, WS_TABSTOP},
    {ControlKind::kStaticText, IDC_STATIC, "Caf\xC3\xA9 \xE2\x82\xAC\r", 81, 7, 326, 29, SS_SUNKEN},
    {ControlKind::kEdit, 1002, "", 82, 45, 322, 14, ES_READONLY | WS_BORDER},
    {ControlKind::kStaticBitmap, IDC_STATIC, "", 7, 7, 67, 31, 0, 131},
    {ControlKind::kStaticIcon, IDC_STATIC, "", 39, 57, 21, 20, 0, 128},
};
const DialogTemplate kDialog = {102,
                                "Main",
                                422,
                                227,
                                WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                WS_EX_APPWINDOW,
                                "MS Sans Serif",
                                8,
                                kControls};

TEST(TemplateBytes, HeaderCarriesStylesSizeCaptionAndFont) {
  std::vector<std::uint8_t> bytes = BuildTemplateBytes(kDialog);
  Reader in(bytes);
  // The last two flags are not in kDialog, so the builder has to add them.
  EXPECT_EQ(in.Dword(), WS_POPUP | WS_CAPTION | DS_MODALFRAME | kDialogSetFont | kDialogCenter);
  EXPECT_EQ(in.Dword(), WS_EX_APPWINDOW);
  EXPECT_EQ(in.Word(), 5);  // controls
  EXPECT_EQ(in.Word(), 0);  // x
  EXPECT_EQ(in.Word(), 0);  // y
  EXPECT_EQ(in.Word(), 422);
  EXPECT_EQ(in.Word(), 227);
  EXPECT_EQ(in.Word(), 0);  // menu
  EXPECT_EQ(in.Word(), 0);  // class
  EXPECT_EQ(in.Text(), u"Main");
  EXPECT_EQ(in.Word(), 8);
  EXPECT_EQ(in.Text(), u"MS Sans Serif");
}

TEST(TemplateBytes, ControlsFollowInTemplateOrderDwordAligned) {
  // Holds what the builder derives; position and size are compared with kControls directly.
  struct Expected {
    std::uint32_t style;
    std::uint16_t id;
    std::uint16_t atom;
    std::u16string text;  // empty for pictures
    std::uint16_t ordinal;
  };
  constexpr std::uint32_t kChildVisible = 0x50000000;
  const Expected expected[] = {
      {kChildVisible | WS_TABSTOP | 0x1, 1, 0x80, u"E&xit", 0},
      {kChildVisible | 0x00020000 | SS_SUNKEN, 0xFFFF, 0x82, u"Caf\u00E9 \u20AC\r", 0},
      {kChildVisible | ES_READONLY | WS_BORDER, 1002, 0x81, u"", 0},
      {kChildVisible | 0xE, 0xFFFF, 0x82, u"", 131},
      {kChildVisible | 0x3, 0xFFFF, 0x82, u"", 128},
  };
  std::vector<std::uint8_t> bytes = BuildTemplateBytes(kDialog);
  Reader in(bytes);
  // Eleven words are 22 bytes; caption, font size and font name bring the position to 62, so the
  // first control starts at 64 after two bytes of padding.
  for (int i = 0; i < 11; ++i) in.Word();  // styles, count, rectangle, menu, class
  in.Text();
  in.Word();
  in.Text();
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expected& e = expected[i];
    const DialogControl& c = kControls[i];
    in.Align();
    EXPECT_EQ(in.Position() % 4, 0u);
    EXPECT_EQ(in.Dword(), e.style) << i;
    EXPECT_EQ(in.Dword(), 0u);
    EXPECT_EQ(in.Word(), c.x);
    EXPECT_EQ(in.Word(), c.y);
    EXPECT_EQ(in.Word(), c.cx);
    EXPECT_EQ(in.Word(), c.cy);
    EXPECT_EQ(in.Word(), e.id);
    // This marker says that a class atom follows instead of a class name.
    EXPECT_EQ(in.Word(), 0xFFFF);
    EXPECT_EQ(in.Word(), e.atom);
    // Ordinal 0 in a row means that the control carries a text, which may be empty.
    if (e.ordinal != 0) {
      EXPECT_EQ(in.Word(), 0xFFFF);
      EXPECT_EQ(in.Word(), e.ordinal);
    } else {
      EXPECT_EQ(in.Text(), e.text) << i;
    }
    EXPECT_EQ(in.Word(), 0);  // creation data
  }
  // Nothing may follow the last control, not even padding.
  EXPECT_EQ(in.Position(), in.Size());
}

}  // namespace
