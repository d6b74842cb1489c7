#pragma once

// A small JSON writer and a strict, bounded JSON parser (RFC 8259 text, UTF-8).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

// Appends JSON text to a string. Commas and (when pretty) line breaks and indentation are inserted
// automatically; the caller keeps the nesting well formed (a Key before every value in an object).
class JsonWriter {
 public:
  explicit JsonWriter(bool pretty = false) : pretty_(pretty) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);

  void String(std::string_view text);  // escapes quotes, backslashes and control characters
  void Int(int64_t value);
  // Shortest text that reads back to exactly this value; NaN and infinities, which JSON numbers
  // cannot hold, are written as the strings "NaN", "Infinity" and "-Infinity".
  void Double(double value);
  void Float(float value);  // as Double, shortest text for the float itself
  void Bool(bool value);
  void Null();

  // Starts over with an empty text, keeping the buffers' capacity.
  void Clear() {
    out_.clear();
    has_items_.clear();
    after_key_ = false;
  }

  const std::string& str() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void NewLine();

  std::string out_;
  std::vector<bool> has_items_;  // one per open container
  bool after_key_ = false;
  bool pretty_;
};

enum class JsonType : uint8_t { kNull, kBool, kNumber, kString, kArray, kObject };

struct JsonMember;

// A parsed JSON value. Numbers keep their source text so integers and floats convert exactly.
struct JsonValue {
  JsonType type = JsonType::kNull;
  bool boolean = false;
  std::string text;  // string contents (unescaped) or the number's source text
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;  // object members in source order; keys are unique

  const JsonValue* Find(std::string_view key) const;  // nullptr when absent or not an object

  // Exact conversions; nullopt when the value is not of that form. AsInt32 takes integer literals
  // only ("3", not "3.0"); AsDouble and AsFloat take numbers and the strings "NaN", "Infinity",
  // "-Infinity"; AsFloat rejects numbers outside the float range.
  std::optional<int32_t> AsInt32() const;
  std::optional<int64_t> AsInt64() const;
  std::optional<uint64_t> AsUint64() const;
  std::optional<double> AsDouble() const;
  std::optional<float> AsFloat() const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

struct JsonLimits {
  size_t max_depth = 64;         // nesting of arrays and objects
  size_t max_values = SIZE_MAX;  // values of every kind, containers included
};

struct JsonParseResult {
  std::optional<JsonValue> value;  // set on success
  size_t offset = 0;               // byte offset of the error
  std::string error;               // empty on success
};

// Parses exactly one JSON value surrounded by optional whitespace. Rejects comments, trailing
// commas, leading zeros, invalid UTF-8, lone surrogates, raw control characters in strings,
// duplicate object keys and nesting deeper than the limit.
JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits = {});

// True when text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);

// Human-readable name of a JSON type ("number", "object", ...), for error messages.
std::string_view JsonTypeName(JsonType type);

}  // namespace ss
