// A small JSON reader for the dumps of the test readers.
#pragma once

#include <string>
#include <vector>

struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  double number = 0;               // Number, and 1 / 0 for Bool
  std::string text;                // String, in UTF-8
  std::vector<JsonValue> items;    // Array
  std::vector<std::string> names;  // Object: member names, their values in items

  bool IsArray() const { return type == Type::Array; }
  bool IsObject() const { return type == Type::Object; }
  // The member of that name, or a Null value.
  const JsonValue& operator[](const std::string& name) const;
};

// False when text is not one complete JSON value.
bool ParseJson(const std::string& text, JsonValue* out);
