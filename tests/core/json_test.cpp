/*
 * Checks a JSON writer and a strict parser, partly against each other: numbers the writer puts out
 * are parsed and must come back bit for bit. The parser returns either a value tree or an error
 * with the byte offset where it gave up. Numbers stay as text in the tree and are converted only
 * on request, so a document can parse and a conversion still give nothing. Nesting depth and UTF-8
 * validity have tests of their own.
 */
#include "core/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace ss {
namespace {

TEST(JsonWriter, NestsEscapesAndPrettyPrints) {
  JsonWriter out;
  out.BeginObject();
  out.Key("a\"b");
  out.String("line\n\ttab \\ \x01 \x7f \xC3\xA4");
  out.Key("list");
  out.BeginArray();
  out.Int(-3);
  out.Bool(false);
  out.Null();
  out.BeginObject();
  out.EndObject();
  out.BeginArray();
  out.EndArray();
  out.EndArray();
  out.EndObject();
  EXPECT_EQ(
      out.str(),
      "{\"a\\\"b\":\"line\\n\\ttab \\\\ \\u0001 \x7f \xC3\xA4\",\"list\":[-3,false,null,{},[]]}");

  // Pretty output indents by two spaces, puts a space after the colon and ends without a newline.
  JsonWriter pretty(true);
  pretty.BeginObject();
  pretty.Key("x");
  pretty.Int(1);
  pretty.Key("y");
  pretty.BeginArray();
  pretty.Int(2);
  pretty.EndArray();
  pretty.EndObject();
  EXPECT_EQ(pretty.str(), "{\n  \"x\": 1,\n  \"y\": [\n    2\n  ]\n}");
}

// JSON has no NaN or infinity, so the writer puts them out as quoted strings, and AsDouble turns
// those strings back into numbers.
TEST(JsonWriter, NumbersAreShortestAndReadBackExactly) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {{0.1, "0.1"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {-0.0, "-0"},
                 {1e21, "1e+21"},
                 {5e-324, "5e-324"},
                 {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
                 {std::numeric_limits<double>::infinity(), "\"Infinity\""},
                 {-std::numeric_limits<double>::infinity(), "\"-Infinity\""}};
  for (const auto& c : doubles) {
    JsonWriter out;
    out.Double(c.value);
    EXPECT_EQ(out.str(), c.text);
    const JsonParseResult parsed = ParseJson(out.str());
    ASSERT_TRUE(parsed.value) << parsed.error;
    const std::optional<double> back = parsed.value->AsDouble();
    ASSERT_TRUE(back);
    // NaN is unequal even to itself, so it is tested apart. The others are compared by their bits
    // because == would take -0 for 0.
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(*back));
    } else {
      EXPECT_EQ(std::bit_cast<uint64_t>(*back), std::bit_cast<uint64_t>(c.value)) << c.text;
    }
  }
  JsonWriter out;
  out.Float(0.1f);
  EXPECT_EQ(out.str(), "0.1");
  EXPECT_EQ(ParseJson("0.1").value->AsFloat(), 0.1f);
  // 16777217 is 2^24 + 1, half way between two floats, and goes to the even one. Numbers beyond
  // the range of the type, as below, give nothing instead of infinity.
  EXPECT_EQ(ParseJson("16777217").value->AsFloat(), 16777216.0f);
  EXPECT_FALSE(ParseJson("1e39").value->AsFloat());
  EXPECT_FALSE(ParseJson("1e400").value->AsDouble());
}

// Integers are judged by how they are written: 1.0 and 1e2 are refused although both are whole,
// and so is a quoted "1". The largest uint64 has to come back exact, which a detour through double
// would spoil.
TEST(JsonValue, IntegerConversionsAreExact) {
  EXPECT_EQ(ParseJson("2147483647").value->AsInt32(), 2147483647);
  EXPECT_EQ(ParseJson("-2147483648").value->AsInt32(), std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(ParseJson("2147483648").value->AsInt32());
  EXPECT_FALSE(ParseJson("1.0").value->AsInt32());
  EXPECT_FALSE(ParseJson("1e2").value->AsInt32());
  EXPECT_FALSE(ParseJson("\"1\"").value->AsInt32());
  EXPECT_EQ(ParseJson("18446744073709551615").value->AsUint64(), 18446744073709551615ull);
  EXPECT_FALSE(ParseJson("-0").value->AsUint64());
  EXPECT_EQ(ParseJson("-9223372036854775808").value->AsInt64(),
            std::numeric_limits<int64_t>::min());
}

TEST(JsonParser, ReadsValidDocuments) {
  const JsonParseResult result = ParseJson(
      " {\"a\": [1, -2.5e3, true, false, null, \"x\\u00e9\\ud83d\\ude00\\/\"],"
      " \"b\": {}, \"\": 0}\r\n");
  ASSERT_TRUE(result.value) << result.error;
  const JsonValue& root = *result.value;
  ASSERT_EQ(root.type, JsonType::kObject);
  ASSERT_EQ(root.members.size(), 3u);
  const JsonValue* a = root.Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->items.size(), 6u);
  // The number keeps its spelling from the document, exponent included.
  EXPECT_EQ(a->items[1].text, "-2.5e3");
  EXPECT_EQ(a->items[2].type, JsonType::kBool);
  EXPECT_TRUE(a->items[2].boolean);
  EXPECT_EQ(a->items[4].type, JsonType::kNull);
  EXPECT_EQ(a->items[5].text, "x\xC3\xA9\xF0\x9F\x98\x80/");
  EXPECT_EQ(root.Find("b")->type, JsonType::kObject);
  EXPECT_NE(root.Find(""), nullptr);
  EXPECT_EQ(root.Find("missing"), nullptr);
}

// The offset counts bytes from zero. A bad hex digit is reported at the first of the four digits,
// a lone surrogate at its backslash, broken UTF-8 at the first byte of the sequence, and a
// duplicate key at the opening quote of its second use: 13 in the row with two "a" keys.
TEST(JsonParser, RejectsInvalidTextWithOffset) {
  const struct {
    const char* text;
    size_t offset;
    const char* error;
  } cases[] = {
      {"", 0, "unexpected end of input"},
      {"   ", 3, "unexpected end of input"},
      {"[1,]", 3, "unexpected character"},
      {"{\"a\":1,}", 7, "expected a string key"},
      {"{'a':1}", 1, "expected a string key"},
      {"{\"a\" 1}", 5, "expected ':'"},
      {"[1 2]", 3, "expected ',' or ']'"},
      {"01", 1, "leading zeros"},
      {"-", 1, "expected a digit"},
      {"1.", 2, "expected a digit after '.'"},
      {"1e", 2, "expected a digit in the exponent"},
      {"+1", 0, "unexpected character"},
      {"NaN", 0, "unexpected character"},
      {"tru", 0, "invalid literal"},
      {"\"abc", 4, "unexpected end of input in a string"},
      {"\"a\nb\"", 2, "control character"},
      {"\"\\x\"", 2, "invalid escape"},
      {"\"\\u12G4\"", 3, "invalid hex digit"},
      {"\"\\ud800\"", 1, "lone high surrogate"},
      {"\"\\ud800\\u0041\"", 1, "lone high surrogate"},
      {"\"\\udc00\"", 1, "lone low surrogate"},
      {"\"\xC0\xAF\"", 1, "invalid UTF-8"},
      {"\"\xED\xA0\x80\"", 1, "invalid UTF-8"},
      {"\"\xF4\x90\x80\x80\"", 1, "invalid UTF-8"},
      {"\"\xE2\x82\"", 1, "invalid UTF-8"},
      {"[1] [2]", 4, "unexpected text after"},
      {"/* c */ 1", 0, "unexpected character"},
      {"{\"a\":1,\"b\":2,\"a\":3}", 13, "duplicate key \"a\""},
      {"{\"o\":{\"k\":1,\"k\":2}}", 12, "duplicate key \"k\""},
  };
  for (const auto& c : cases) {
    const JsonParseResult result = ParseJson(c.text);
    EXPECT_FALSE(result.value) << c.text;
    EXPECT_EQ(result.offset, c.offset) << c.text << ": " << result.error;
    // The expected text need only be part of the message, so details can be added to a message
    // without changing the table.
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text << ": " << result.error;
  }
}

TEST(JsonParser, BoundsNesting) {
  // The default limit is 64 open containers. The 65th bracket is refused, and being at offset 64
  // it gives the position expected below.
  const std::string deep_ok = std::string(64, '[') + std::string(64, ']');
  EXPECT_TRUE(ParseJson(deep_ok).value);
  const std::string too_deep = std::string(65, '[') + std::string(65, ']');
  EXPECT_EQ(ParseJson(too_deep).error, "nesting too deep");
  // Far deeper than any stack could recurse: rejected at the limit, not by crashing.
  const std::string hostile = std::string(1'000'000, '[');
  const JsonParseResult result = ParseJson(hostile);
  EXPECT_FALSE(result.value);
  EXPECT_EQ(result.offset, 64u);
  // Only arrays and objects count towards the depth: the 1 inside two arrays is still at depth 2.
  EXPECT_TRUE(ParseJson("[[1]]", JsonLimits{.max_depth = 2}).value);
  EXPECT_FALSE(ParseJson("[[[1]]]", JsonLimits{.max_depth = 2}).value);
}

TEST(Utf8, ValidatesSequences) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("plain \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80"));
  // In order: a stray continuation byte, a cut-off sequence, two overlong forms, a surrogate, a
  // value beyond U+10FFFF and a byte that can't occur in UTF-8.
  for (const char* bad :
       {"\x80", "\xC3", "\xC1\xBF", "\xE0\x80\xAF", "\xED\xB0\x80", "\xF5\x80\x80\x80", "\xFF"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace ss
