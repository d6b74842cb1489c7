/*
 * Turns a save record into JSON and back by walking the shared field table, so neither direction
 * lists the fields itself. VisitField hands over each field with its own C++ type, and overload
 * resolution then picks the matching WriteJsonValue or ReadValue. Readers report trouble as text,
 * where an empty string means success, and each layer adds context on the way up. A whole record
 * is read into a local copy that reaches the result only after every check has passed, so a failed
 * read yields an error and no partial data.
 */
#include "persistence/player_data_json.h"

#include <array>

#include "persistence/nrbf_reader.h"

namespace ss {

void WriteJsonValue(JsonWriter& out, double value) {
  out.Double(value);
}
void WriteJsonValue(JsonWriter& out, float value) {
  out.Float(value);
}
void WriteJsonValue(JsonWriter& out, int32_t value) {
  out.Int(value);
}
void WriteJsonValue(JsonWriter& out, bool value) {
  out.Bool(value);
}
// A string, not a number: the scale is part of the value and JSON numbers lose it.
void WriteJsonValue(JsonWriter& out, const Decimal& value) {
  out.String(value.ToString());
}
// ReadValue for DateTime refuses any key but these two, so a key added here must be accepted there
// as well.
void WriteJsonValue(JsonWriter& out, DateTime value) {
  out.BeginObject();
  out.Key("ticks");
  out.Int(value.Ticks());
  out.Key("kind");
  out.Int(static_cast<int>(value.Kind()));
  out.EndObject();
}

void WritePlayerDataFieldJson(JsonWriter& out, const PlayerDataField& field,
                              const PlayerData& data) {
  // The generic lambda is compiled for each type a field can have; a new field type needs its own
  // overload of both WriteJsonValue and ReadValue.
  VisitField(field, data, [&](const auto& value) { WriteJsonValue(out, value); });
}

void WritePlayerDataJson(JsonWriter& out, const PlayerData& data) {
  out.BeginObject();
  for (const PlayerDataField& field : PlayerDataFields()) {
    out.Key(field.name);
    WritePlayerDataFieldJson(out, field, data);
  }
  out.EndObject();
}

std::string PlayerDataToJson(const PlayerData& data, bool pretty) {
  JsonWriter out(pretty);
  WritePlayerDataJson(out, data);
  return out.Take();
}

namespace {

// ", found string \"abc\"": what the value was, cut short, for error messages.
std::string Found(const JsonValue& value) {
  // Only numbers and strings carry text worth quoting; for the other types the type name alone is
  // returned.
  std::string found = ", found " + std::string(JsonTypeName(value.type));
  if (value.type != JsonType::kNumber && value.type != JsonType::kString)
    return found;
  static constexpr size_t kMaxShown = 40;
  // A text of 45 bytes shows its first 40 and "..."; one of exactly 40 is shown whole.
  const std::string shown =
      value.text.substr(0, kMaxShown) + (value.text.size() > kMaxShown ? "..." : "");
  if (value.type == JsonType::kString)
    return found + " \"" + shown + "\"";
  return found + " " + shown;
}

// Like the overloads below, assigns value only on success, so a refused input leaves the target as
// it was.
std::string ReadValue(const JsonValue& json, double& value) {
  const std::optional<double> parsed = json.AsDouble();
  if (!parsed)
    return "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"" + Found(json);
  value = *parsed;
  return {};
}

std::string ReadValue(const JsonValue& json, float& value) {
  const std::optional<float> parsed = json.AsFloat();
  if (!parsed) {
    return "expected a number in the float range, \"NaN\", \"Infinity\" or \"-Infinity\"" +
           Found(json);
  }
  value = *parsed;
  return {};
}

std::string ReadValue(const JsonValue& json, int32_t& value) {
  const std::optional<int32_t> parsed = json.AsInt32();
  if (!parsed)
    return "expected an integer from -2147483648 to 2147483647" + Found(json);
  value = *parsed;
  return {};
}

std::string ReadValue(const JsonValue& json, bool& value) {
  if (json.type != JsonType::kBool)
    return "expected true or false" + Found(json);
  value = json.boolean;
  return {};
}

std::string ReadValue(const JsonValue& json, Decimal& value) {
  std::optional<Decimal> parsed;
  // A JSON number is refused even when its digits would fit, since its scale cannot be relied on;
  // parsed stays empty and the shared error below answers.
  if (json.type == JsonType::kString && IsDecimalText(json.text)) {
    parsed = Decimal::Parse(json.text);
  }
  if (!parsed) {
    return "expected a decimal as a string such as \"0.00\" (at most 28 decimal places, "
           "magnitude below 2^96)" +
           Found(json);
  }
  value = *parsed;
  return {};
}

std::string ReadValue(const JsonValue& json, DateTime& value) {
  static constexpr std::string_view kForm = "expected {\"ticks\": N, \"kind\": K}";
  if (json.type != JsonType::kObject)
    return std::string(kForm) + Found(json);
  for (const JsonMember& member : json.members) {
    if (member.key != "ticks" && member.key != "kind") {
      return std::string(kForm) + ", found the unknown key \"" + member.key + "\"";
    }
  }
  const JsonValue* ticks = json.Find("ticks");
  const JsonValue* kind = json.Find("kind");
  if (ticks == nullptr || kind == nullptr) {
    // When both keys are missing, only "ticks" is named.
    return std::string(kForm) + ", \"" + (ticks == nullptr ? "ticks" : "kind") + "\" is missing";
  }
  const std::optional<uint64_t> tick_count = ticks->AsUint64();
  // The range is checked while the count is still unsigned, ahead of the cast to int64_t below.
  if (!tick_count || *tick_count > static_cast<uint64_t>(DateTime::kMaxTicks)) {
    return "\"ticks\": expected an integer from 0 to " + std::to_string(DateTime::kMaxTicks) +
           Found(*ticks);
  }
  const std::optional<int32_t> kind_code = kind->AsInt32();
  // Checked before the cast to DateTimeKind, so a 4 or a -1 never becomes an enum value.
  if (!kind_code || *kind_code < 0 || *kind_code > 3) {
    return "\"kind\": expected 0 (unspecified), 1 (UTC), 2 (local) or 3 (local, repeated hour)" +
           Found(*kind);
  }
  value =
      DateTime::FromTicks(static_cast<int64_t>(*tick_count), static_cast<DateTimeKind>(*kind_code));
  return {};
}

}  // namespace

std::string ReadPlayerDataFieldJson(const JsonValue& value, const PlayerDataField& field,
                                    PlayerData& data) {
  std::string error;
  VisitField(field, data, [&](auto& target) { error = ReadValue(value, target); });
  if (error.empty())
    return error;
  // Prefixes the name to whatever the overload said, so a bad kind reads as the field's name, then
  // "kind", then the expected codes.
  return "field \"" + std::string(field.name) + "\": " + error;
}

PlayerDataJsonResult PlayerDataFromJson(const JsonValue& object) {
  PlayerDataJsonResult result;
  if (object.type != JsonType::kObject) {
    result.error = "expected a JSON object of the record's fields" + Found(object);
    return result;
  }
  const auto fields = PlayerDataFields();
  PlayerData data;
  // Marks table slots already filled; it serves both the duplicate check and the search for
  // missing fields.
  std::array<bool, kPlayerDataFieldCount> seen{};
  for (const JsonMember& member : object.members) {
    const size_t index = PlayerDataFieldIndex(member.key);
    // The field count stands for "no such name" and is one past the last slot, so this must come
    // before index is used on seen or fields.
    if (index == kPlayerDataFieldCount) {
      result.error = "unknown field \"" + member.key + "\"";
      return result;
    }
    if (seen[index]) {
      result.error = "duplicate field \"" + member.key + "\"";
      return result;
    }
    seen[index] = true;
    result.error = ReadPlayerDataFieldJson(member.value, fields[index], data);
    if (!result.error.empty())
      return result;
  }
  // Names the first missing field in table order and counts the rest: with three missing, the
  // error ends in " (and 2 more)".
  size_t missing = 0;
  for (size_t i = 0; i < kPlayerDataFieldCount; ++i) {
    if (seen[i])
      continue;
    if (missing == 0)
      result.error = "missing field \"" + std::string(fields[i].name) + "\"";
    ++missing;
  }
  if (missing > 1)
    result.error += " (and " + std::to_string(missing - 1) + " more)";
  if (missing > 0)
    return result;
  // Setting data is what makes ok() true.
  result.data = data;
  return result;
}

PlayerDataJsonResult PlayerDataFromJson(std::string_view text) {
  // The record is one object of 99 members, one of them an object of two: far below these bounds,
  // which keep the memory of any input near its own size.
  JsonLimits limits;
  limits.max_depth = 8;
  limits.max_values = kMaxRecordJsonValues;
  JsonParseResult parsed = ParseJson(text, limits);
  if (!parsed.value) {
    PlayerDataJsonResult result;
    result.error = "JSON error at byte " + std::to_string(parsed.offset) + ": " + parsed.error;
    return result;
  }
  // Well-formed JSON need not be a record: the text "[]" parses, then fails here because it is not
  // an object.
  return PlayerDataFromJson(*parsed.value);
}

}  // namespace ss
