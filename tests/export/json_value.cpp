/*
 * A small recursive-descent JSON reader for the workbook dumps. ParseJson clears the result and
 * runs a JsonParser over the text; ParseValue picks a branch by the next character, and arrays and
 * objects call it again for their members. The methods share one position in the text, and a false
 * from any of them ends the whole parse, possibly with the result partly filled.
 */
#include "tests/export/json_value.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "base/utf8.h"

namespace {

class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : text_(text) {}

  bool ParseDocument(JsonValue* out) {
    if (!ParseValue(out)) return false;
    // Only white space may follow the value, so "{} x" is refused.
    SkipSpace();
    return pos_ == text_.size();
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && std::strchr(" \t\r\n", text_[pos_]) != nullptr) ++pos_;
  }

  bool Consume(const char* word) {
    const std::size_t n = std::strlen(word);
    // All or nothing: on a mismatch the position stays put, so callers can try one word after
    // another.
    if (text_.compare(pos_, n, word) != 0) return false;
    pos_ += n;
    return true;
  }

  bool ParseValue(JsonValue* out) {
    SkipSpace();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') return ParseObject(out);
    if (c == '[') return ParseArray(out);
    if (c == '"') {
      out->type = JsonValue::Type::String;
      return ParseString(&out->text);
    }
    if (Consume("true") || Consume("false")) {
      out->type = JsonValue::Type::Bool;
      // Four characters back from the end is the "t" of "true" but the "a" of "false".
      out->number = text_[pos_ - 4] == 't' ? 1 : 0;
      return true;
    }
    if (Consume("null")) return true;
    return ParseNumber(out);
  }

  bool ParseNumber(JsonValue* out) {
    // from_chars reads a point whatever the current locale says.
    const char* begin = text_.data() + pos_;
    const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), out->number);
    // Text that starts no known value also ends up here and fails, as does a number out of range
    // for a double.
    if (error != std::errc()) return false;
    out->type = JsonValue::Type::Number;
    pos_ += static_cast<std::size_t>(end - begin);
    return true;
  }

  bool ParseArray(JsonValue* out) {
    out->type = JsonValue::Type::Array;
    ++pos_;
    SkipSpace();
    if (Consume("]")) return true;
    for (;;) {
      JsonValue item;
      if (!ParseValue(&item)) return false;
      out->items.push_back(std::move(item));
      SkipSpace();
      if (Consume("]")) return true;
      // A value must follow each comma, so "[1,]" fails when ParseValue meets the bracket.
      if (!Consume(",")) return false;
    }
  }

  bool ParseObject(JsonValue* out) {
    out->type = JsonValue::Type::Object;
    ++pos_;
    SkipSpace();
    if (Consume("}")) return true;
    for (;;) {
      std::string name;
      JsonValue value;
      SkipSpace();
      if (!ParseString(&name)) return false;
      SkipSpace();
      if (!Consume(":") || !ParseValue(&value)) return false;
      // Names and items grow together, and only after the value has parsed, so index i in both
      // belongs to the same member.
      out->names.push_back(std::move(name));
      out->items.push_back(std::move(value));
      SkipSpace();
      if (Consume("}")) return true;
      if (!Consume(",")) return false;
    }
  }

  bool ParseHex4(unsigned long* unit) {
    if (pos_ + 4 > text_.size()) return false;
    char* end = nullptr;
    const std::string digits = text_.substr(pos_, 4);
    *unit = std::strtoul(digits.c_str(), &end, 16);
    // strtoul stops at the first character that is not a hex digit, so "00G1" ends early and is
    // refused.
    if (end != digits.c_str() + 4) return false;
    pos_ += 4;
    return true;
  }

  bool ParseEscape(std::string* out) {
    const char c = text_[pos_++];
    static const char kPlain[] = "\"\\/bfnrt";
    static const char kMeaning[] = "\"\\/\b\f\n\r\t";
    // The two strings match by index: "n" is at 5 in both. strchr also finds the terminating zero,
    // so a zero byte is ruled out separately.
    if (const char* p = std::strchr(kPlain, c); p != nullptr && c != '\0') {
      out->push_back(kMeaning[p - kPlain]);
      return true;
    }
    if (c != 'u') return false;
    unsigned long unit = 0;
    if (!ParseHex4(&unit)) return false;
    // A high surrogate needs a low one right after it. For D83D and DE00 the sum is 0x10000 +
    // 0xF400 + 0x200, which is 0x1F600.
    if (unit >= 0xD800 && unit < 0xDC00) {
      unsigned long low = 0;
      if (!Consume("\\u") || !ParseHex4(&low) || low < 0xDC00 || low >= 0xE000) return false;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(static_cast<char32_t>(unit), out);
    return true;
  }

  bool ParseString(std::string* out) {
    if (!Consume("\"")) return false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        out->push_back(c);
      } else if (pos_ >= text_.size() || !ParseEscape(out)) {
        return false;
      }
    }
    return false;
  }

  // Held by reference, so the text must outlive the parser.
  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& name) const {
  // One shared null stands for a missing name or a value that is not an object, so lookups can be
  // chained without checks. With duplicate names the first wins.
  static const JsonValue kNull;
  if (type != Type::Object) return kNull;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return items[i];
  return kNull;
}

bool ParseJson(const std::string& text, JsonValue* out) {
  *out = JsonValue();
  return JsonParser(text).ParseDocument(out);
}
