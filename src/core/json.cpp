/*
 * Writes JSON text and parses it back into a tree of values. The writer appends to a string and
 * keeps one flag per open container, from which it works out commas, line breaks and indentation;
 * callers must balance the Begin and End calls and write a key before each value in an object. The
 * parser walks the text once by recursive descent and stops at the first error, keeping its
 * offset. Numbers stay in the tree as their source text and are converted on request, so a 64-bit
 * integer never passes through a double. Non-finite numbers travel as strings in both directions.
 */
#include "core/json.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <type_traits>

#include "core/float_text.h"

namespace ss {

// ---------------------------------------------------------------------------------------------
// Writer

void JsonWriter::NewLine() {
  // Indents by two spaces per open container, so callers must push or pop the container's flag
  // before calling this.
  if (!pretty_)
    return;
  out_.push_back('\n');
  out_.append(has_items_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
  // A value after a key gets no comma or line break of its own, because the key already produced
  // them.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.empty()) {
    // The flag says whether the innermost container already holds something. For the array 1, 2
    // the first value finds it false and sets it, and the second finds it true and writes the
    // comma.
    if (has_items_.back())
      out_.push_back(',');
    has_items_.back() = true;
    NewLine();
  }
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_.push_back(bracket);
  // Pushed after BeforeValue, so that the comma and the line break are those of the enclosing
  // container.
  has_items_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  const bool had_items = !has_items_.empty() && has_items_.back();
  if (!has_items_.empty())
    has_items_.pop_back();
  // The flag is popped before this, which puts the closing bracket at the parent's indentation. An
  // empty container skips the line break and stays "[]" or "{}".
  if (had_items)
    NewLine();
  out_.push_back(bracket);
}

void JsonWriter::BeginObject() {
  Open('{');
}
void JsonWriter::EndObject() {
  Close('}');
}
void JsonWriter::BeginArray() {
  Open('[');
}
void JsonWriter::EndArray() {
  Close(']');
}

void JsonWriter::Key(std::string_view key) {
  // String calls BeforeValue and so separates this member from the previous one. The after_key_
  // flag must be set afterwards, or the key itself would use it up.
  String(key);
  out_.push_back(':');
  if (pretty_)
    out_.push_back(' ');
  after_key_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  static constexpr char kHex[] = "0123456789abcdef";
  out_.push_back('"');
  // Runs of characters that need no escape (nearly all of them) are appended at once.
  std::size_t plain = 0;
  // `plain` is the start of the run not yet written. For a"b the quote at 1 flushes "a" and moves
  // the start to 2, then the escape is written, and the append after the loop adds "b".
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // As a signed char, a byte from 0x80 up would be negative and look like a control character;
    // unsigned, it is copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && c != '"' && c != '\\') {
      continue;
    }
    out_.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      default:
        if (byte < 0x20) {
          out_ += "\\u00";
          out_.push_back(kHex[byte >> 4]);
          out_.push_back(kHex[byte & 0xF]);
        }
    }
  }
  out_.append(text.data() + plain, text.size() - plain);
  out_.push_back('"');
}

namespace {

// Appends the number's text. Without a format argument to_chars gives the shortest text that
// reads back as exactly the same value, for floating-point types too. Floats take
// AppendShortestFloat instead, the same text without the library's conversion tables.
template <typename Number>
void AppendNumber(std::string& out, Number value) {
  // Long enough for both uses: an int64_t needs at most 20 characters and the shortest form of a
  // double at most 24, so the result's error code is not consulted.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Non-finite values have no JSON number form; returns the string used for them instead.
std::string_view NonFiniteName(double value) {
  if (std::isnan(value))
    return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  AppendNumber(out_, value);
}

void JsonWriter::Double(double value) {
  // Tested before BeforeValue because String makes that call itself; doing both would write a
  // second comma inside an array.
  if (!std::isfinite(value))
    return String(NonFiniteName(value));
  BeforeValue();
  AppendNumber(out_, value);
}

void JsonWriter::Float(float value) {
  // Widening a float to double keeps NaN, infinity and the sign, so the same name function serves
  // both types.
  if (!std::isfinite(value))
    return String(NonFiniteName(value));
  BeforeValue();
  AppendShortestFloat(out_, value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

// ---------------------------------------------------------------------------------------------
// Values

std::string_view JsonTypeName(JsonType type) {
  switch (type) {
    case JsonType::kNull:
      return "null";
    case JsonType::kBool:
      return "boolean";
    case JsonType::kNumber:
      return "number";
    case JsonType::kString:
      return "string";
    case JsonType::kArray:
      return "array";
    case JsonType::kObject:
      return "object";
  }
  return "value";
}

// A linear search. The pointer refers into this object's members and does not survive changes to
// them. A member whose value is JSON null still gives a pointer; nullptr means there is no such
// key or this is not an object.
const JsonValue* JsonValue::Find(std::string_view key) const {
  if (type != JsonType::kObject)
    return nullptr;
  for (const JsonMember& member : members) {
    if (member.key == key)
      return &member.value;
  }
  return nullptr;
}

namespace {

template <typename Int>
std::optional<Int> ParseIntegerText(std::string_view text) {
  Int value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "1.0" and "1e3" give nullopt even though their values are
  // whole. So does a value outside the type: "2147483648" fails as an int32_t.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Parses the text of a JSON number (already checked against the grammar) to the nearest value of
// type Real; nullopt when the number is outside the range of Real.
template <typename Real>
std::optional<Real> ParseRealText(const std::string& text) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  Real value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size())
    return std::nullopt;
  return value;
#else
  // Standard libraries without floating-point from_chars (the wasm one): strtod and strtof are
  // correctly rounded, and the core never changes the C locale, so '.' is the decimal point.
  errno = 0;
  char* end = nullptr;
  Real value;
  if constexpr (std::is_same_v<Real, float>) {
    // Converts straight to float, because going through double would round twice and could miss
    // the nearest float.
    value = std::strtof(text.c_str(), &end);
  } else {
    value = std::strtod(text.c_str(), &end);
  }
  // ERANGE also flags subnormal results, which are exact enough; only overflow is out of range.
  if ((errno == ERANGE && std::isinf(value)) || end != text.c_str() + text.size()) {
    return std::nullopt;
  }
  return value;
#endif
}

template <typename Real>
std::optional<Real> NonFiniteFromString(const std::string& text) {
  // These spellings must stay equal to those of NonFiniteName. The comparison is exact, and any
  // other string gives nullopt, including a quoted number such as "1.5".
  if (text == "NaN")
    return std::numeric_limits<Real>::quiet_NaN();
  if (text == "Infinity")
    return std::numeric_limits<Real>::infinity();
  if (text == "-Infinity")
    return -std::numeric_limits<Real>::infinity();
  return std::nullopt;
}

// A number's value, or a non-finite value from the string the writer puts in its place.
template <typename Real>
std::optional<Real> RealOf(const JsonValue& value) {
  if (value.type == JsonType::kString)
    return NonFiniteFromString<Real>(value.text);
  if (value.type != JsonType::kNumber)
    return std::nullopt;
  return ParseRealText<Real>(value.text);
}

}  // namespace

std::optional<int32_t> JsonValue::AsInt32() const {
  if (type != JsonType::kNumber)
    return std::nullopt;
  return ParseIntegerText<int32_t>(text);
}

std::optional<int64_t> JsonValue::AsInt64() const {
  if (type != JsonType::kNumber)
    return std::nullopt;
  return ParseIntegerText<int64_t>(text);
}

std::optional<uint64_t> JsonValue::AsUint64() const {
  // The sign test also refuses "-0", which AsInt64 reads as 0.
  if (type != JsonType::kNumber || text.starts_with('-'))
    return std::nullopt;
  return ParseIntegerText<uint64_t>(text);
}

std::optional<double> JsonValue::AsDouble() const {
  return RealOf<double>(*this);
}

std::optional<float> JsonValue::AsFloat() const {
  return RealOf<float>(*this);
}

// ---------------------------------------------------------------------------------------------
// UTF-8

namespace {

// Length of the well-formed UTF-8 sequence starting at pos, or 0 when it is malformed: a bad lead
// or continuation byte, a truncated, overlong or surrogate form, or a code point past U+10FFFF.
size_t Utf8SequenceLength(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80)
    return 1;
  size_t length = 0;
  uint32_t cp = 0;
  // 0xC0 and 0xC1 are left out because they could start nothing but overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // Compares with what remains, so a sequence cut off by the end of the text is refused before its
  // bytes are read.
  if (text.size() - pos < length)
    return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80)
      return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  // Indexed by length: the smallest code point that needs that many bytes. E0 80 80 decodes to 0,
  // below 0x800, and is refused as overlong.
  static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  // Each step advances by at least one byte, so the loop ends. Empty text is valid.
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = Utf8SequenceLength(text, pos);
    if (length == 0)
      return false;
    pos += length;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Parser

namespace {

// Serves one Run per object, since position, value count and error carry over. Its parsing methods
// return false after recording an error, and their callers just pass the false on. The text is
// held as a view and must outlive the parse.
class Parser {
 public:
  Parser(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

  JsonParseResult Run() {
    JsonParseResult result;
    JsonValue value;
    SkipSpace();
    if (ParseValue(value, 0)) {
      SkipSpace();
      if (pos_ != text_.size())
        Fail("unexpected text after the JSON value");
    }
    // The error text doubles as the failure mark, so no message may be empty. On failure the
    // partly built value is not put into the result.
    if (!error_.empty()) {
      result.offset = error_offset_;
      result.error = std::move(error_);
      return result;
    }
    result.value = std::move(value);
    return result;
  }

 private:
  bool Fail(std::string message) { return FailAt(pos_, std::move(message)); }
  bool FailAt(size_t offset, std::string message) {
    // The first error wins, so an outer method cannot replace the more precise message from deeper
    // down.
    if (error_.empty()) {
      error_ = std::move(message);
      error_offset_ = offset;
    }
    return false;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return text_[pos_]; }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
        break;
      ++pos_;
    }
  }

  bool Literal(std::string_view word) {
    // Near the end substr returns a shorter piece, which then differs from the word. Text right
    // after the word is left to the caller: "nullx" is refused there.
    if (text_.substr(pos_, word.size()) != word)
      return Fail("invalid literal");
    pos_ += word.size();
    return true;
  }

  // Recursion is bounded by limits_.max_depth, so hostile nesting cannot exhaust the stack.
  // The value count bounds the memory a hostile input can take: each value is a node of its own.
  bool ParseValue(JsonValue& out, size_t depth) {
    if (AtEnd())
      return Fail("unexpected end of input, expected a value");
    // Containers count as well as their contents, so [1,2] is three values; keys are not counted.
    if (++values_ > limits_.max_values)
      return Fail("too many values");
    switch (Peek()) {
      case '{':
        // The outermost container has depth 1, so a max_depth of 1 admits [] but not [[]].
        return ParseObject(out, depth + 1);
      case '[':
        return ParseArray(out, depth + 1);
      case '"':
        out.type = JsonType::kString;
        return ParseString(out.text);
      case 't':
        out.type = JsonType::kBool;
        out.boolean = true;
        return Literal("true");
      case 'f':
        out.type = JsonType::kBool;
        out.boolean = false;
        return Literal("false");
      case 'n':
        out.type = JsonType::kNull;
        return Literal("null");
      default:
        if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9'))
          return ParseNumber(out);
        return Fail("unexpected character, expected a value");
    }
  }

  // An object or an array from its opening bracket: `item()` parses one member or item, and the
  // items are separated by commas up to `close`. `what` names the container in messages.
  template <typename ParseItem>
  bool ParseContainer(JsonValue& out, size_t depth, JsonType type, char close,
                      std::string_view what, ParseItem item) {
    if (depth > limits_.max_depth)
      return Fail("nesting too deep");
    out.type = type;
    ++pos_;  // the opening bracket
    SkipSpace();
    // The empty container is handled before the loop because every pass of the loop requires an
    // item. That is also why "[1,]" fails: after the comma a value must follow.
    if (!AtEnd() && Peek() == close) {
      ++pos_;
      return true;
    }
    while (true) {
      SkipSpace();
      if (!item())
        return false;
      SkipSpace();
      if (AtEnd())
        return Fail("unexpected end of input in " + std::string(what));
      if (Peek() == ',') {
        ++pos_;
        continue;
      }
      if (Peek() == close) {
        ++pos_;
        return true;
      }
      return Fail("expected ',' or '" + std::string(1, close) + "' in " + std::string(what));
    }
  }

  bool ParseObject(JsonValue& out, size_t depth) {
    // The keys are compared once the whole object has parsed; after a failure the check is
    // skipped.
    return ParseContainer(out, depth, JsonType::kObject, '}', "an object",
                          [&] { return ParseMember(out, depth); }) &&
           CheckUniqueKeys(out);
  }

  bool ParseMember(JsonValue& object, size_t depth) {
    if (AtEnd() || Peek() != '"')
      return Fail("expected a string key");
    const size_t key_offset = pos_;
    JsonMember member;
    if (!ParseString(member.key))
      return false;
    SkipSpace();
    if (AtEnd() || Peek() != ':')
      return Fail("expected ':' after the key");
    ++pos_;
    SkipSpace();
    if (!ParseValue(member.value, depth))
      return false;
    object.members.push_back(std::move(member));
    // Recorded after the value was parsed. Objects nested in that value have removed their own
    // offsets by then, so this object's offsets lie together at the end of the list, in member
    // order.
    key_offsets_.push_back(key_offset);
    return true;
  }

  // Sorting an index keeps the duplicate check O(n log n) on large objects.
  bool CheckUniqueKeys(const JsonValue& object) {
    const size_t count = object.members.size();
    // This object's keys own the last `count` entries; those before them belong to enclosing
    // objects.
    const size_t first_offset = key_offsets_.size() - count;
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
      order[i] = i;
    // Stability keeps equal keys in text order, so the later of two equal neighbours is the
    // repeat.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return object.members[a].key < object.members[b].key;
    });
    std::optional<size_t> duplicate;
    for (size_t i = 1; i < count; ++i) {
      if (object.members[order[i]].key == object.members[order[i - 1]].key) {
        // Keeps the repeat that comes first in the text. For the keys b, a, b, a the sorted order
        // is 1, 3, 0, 2, the repeats are 3 and 2, and the third key is reported.
        if (!duplicate || order[i] < *duplicate)
          duplicate = order[i];
      }
    }
    const bool ok = !duplicate.has_value();
    if (!ok) {
      FailAt(key_offsets_[first_offset + *duplicate],
             "duplicate key \"" + object.members[*duplicate].key + "\"");
    }
    // Drops this object's offsets, so that the enclosing object finds its own at the end again.
    key_offsets_.resize(first_offset);
    return ok;
  }

  bool ParseArray(JsonValue& out, size_t depth) {
    return ParseContainer(out, depth, JsonType::kArray, ']', "an array", [&] {
      JsonValue item;
      if (!ParseValue(item, depth))
        return false;
      out.items.push_back(std::move(item));
      return true;
    });
  }

  bool Digits() {
    const size_t start = pos_;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
      ++pos_;
    // False when there was no digit at all, which lets the callers demand at least one.
    return pos_ > start;
  }

  bool ParseNumber(JsonValue& out) {
    const size_t start = pos_;
    if (Peek() == '-')
      ++pos_;
    if (AtEnd())
      return Fail("expected a digit");
    // A zero has to be the whole integer part: "0", "-0" and "0.5" pass, "01" does not.
    if (Peek() == '0') {
      ++pos_;
      if (!AtEnd() && Peek() >= '0' && Peek() <= '9')
        return Fail("leading zeros are not allowed");
    } else if (!Digits()) {
      return Fail("expected a digit");
    }
    if (!AtEnd() && Peek() == '.') {
      ++pos_;
      if (!Digits())
        return Fail("expected a digit after '.'");
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++pos_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
        ++pos_;
      if (!Digits())
        return Fail("expected a digit in the exponent");
    }
    out.type = JsonType::kNumber;
    // Copies the digits out of the input, so the tree does not depend on the input text. Range is
    // not judged here but by the As functions.
    out.text.assign(text_.substr(start, pos_ - start));
    return true;
  }

  static int HexValue(char c) {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    return -1;
  }

  bool Hex4(uint32_t& out) {
    if (text_.size() - pos_ < 4)
      return Fail("truncated \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(text_[pos_ + static_cast<size_t>(i)]);
      if (digit < 0)
        return Fail("invalid hex digit in \\u escape");
      // Each digit shifts the earlier ones by four bits: "20ac" goes 2, 32, 522, 8364, which is
      // 0x20AC.
      out = out * 16 + static_cast<uint32_t>(digit);
    }
    pos_ += 4;
    return true;
  }

  static void AppendUtf8(std::string& out, uint32_t cp) {
    // The thresholds select the shortest form. The lead byte carries the length mark and the top
    // bits, and each further byte holds six bits under the mark 0x80.
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }

  bool Escape(std::string& out) {
    ++pos_;  // '\'
    if (AtEnd())
      return Fail("unexpected end of input in an escape");
    const char c = Peek();
    ++pos_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out.push_back(c);
        return true;
      case 'b':
        out.push_back('\b');
        return true;
      case 'f':
        out.push_back('\f');
        return true;
      case 'n':
        out.push_back('\n');
        return true;
      case 'r':
        out.push_back('\r');
        return true;
      case 't':
        out.push_back('\t');
        return true;
      case 'u':
        break;
      default:
        // Steps back so that the error offset points at the character after the backslash.
        pos_ -= 1;
        return Fail("invalid escape");
    }
    // The position is just past the 'u', so two back is the backslash; surrogate errors are
    // reported there.
    const size_t escape_start = pos_ - 2;
    uint32_t cp = 0;
    if (!Hex4(cp))
      return false;
    // A low half is valid just as the second of a pair, which the branch below consumes together
    // with its high half.
    if (cp >= 0xDC00 && cp <= 0xDFFF)
      return FailAt(escape_start, "lone low surrogate");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (text_.substr(pos_, 2) != "\\u")
        return FailAt(escape_start, "lone high surrogate");
      pos_ += 2;
      uint32_t low = 0;
      if (!Hex4(low))
        return false;
      if (low < 0xDC00 || low > 0xDFFF)
        return FailAt(escape_start, "lone high surrogate");
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, cp);
    return true;
  }

  bool Utf8(std::string& out) {
    const size_t length = Utf8SequenceLength(text_, pos_);
    if (length == 0)
      return Fail("invalid UTF-8");
    out.append(text_.substr(pos_, length));
    pos_ += length;
    return true;
  }

  bool ParseString(std::string& out) {
    // The caller has already seen the quote. The content is appended to `out`, which the callers
    // pass in empty, and an error leaves it partly filled.
    ++pos_;  // opening quote
    while (true) {
      if (AtEnd())
        return Fail("unexpected end of input in a string");
      const auto c = static_cast<unsigned char>(Peek());
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        if (!Escape(out))
          return false;
      } else if (c < 0x20) {
        return Fail("control character in a string");
      } else if (c < 0x80) {
        // Plain ASCII is copied byte by byte, while anything from 0x80 up goes through Utf8, so a
        // string that parses is well-formed UTF-8.
        out.push_back(static_cast<char>(c));
        ++pos_;
      } else if (!Utf8(out)) {
        return false;
      }
    }
  }

  std::string_view text_;
  JsonLimits limits_;
  size_t values_ = 0;
  size_t pos_ = 0;
  std::vector<size_t> key_offsets_;  // offsets of the keys of every object being parsed
  std::string error_;
  size_t error_offset_ = 0;
};

}  // namespace

JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits) {
  return Parser(text, limits).Run();
}

}  // namespace ss
