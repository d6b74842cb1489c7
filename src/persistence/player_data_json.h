#pragma once

// The save record as JSON: one object of all its fields by name, and back.
//
// Field forms: doubles and floats as numbers that read back exactly (NaN and infinities as the
// strings "NaN", "Infinity", "-Infinity"), int32 as integers, the flag as true/false, decimals as
// strings keeping their scale ("0.00"), the date-time as {"ticks": N, "kind": K} with K 0 to 3.

#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "persistence/player_data.h"

namespace ss {

// The JSON form of each field type, for dumps of live values by field name.
void WriteJsonValue(JsonWriter& out, double value);
void WriteJsonValue(JsonWriter& out, float value);
void WriteJsonValue(JsonWriter& out, int32_t value);
void WriteJsonValue(JsonWriter& out, bool value);
void WriteJsonValue(JsonWriter& out, const Decimal& value);
void WriteJsonValue(JsonWriter& out, DateTime value);

// Writes the value of one field of data (no key).
void WritePlayerDataFieldJson(JsonWriter& out, const PlayerDataField& field,
                              const PlayerData& data);
// Writes the whole record as one object, fields in table order.
void WritePlayerDataJson(JsonWriter& out, const PlayerData& data);
std::string PlayerDataToJson(const PlayerData& data, bool pretty = true);

// Reads one field's value from its JSON form into data. Returns an error text, empty on success.
std::string ReadPlayerDataFieldJson(const JsonValue& value, const PlayerDataField& field,
                                    PlayerData& data);

struct PlayerDataJsonResult {
  std::optional<PlayerData> data;  // set on success
  std::string error;               // what is wrong, for a person

  bool ok() const { return data.has_value(); }
};

// Every field must be present exactly once with a value of its form; an unknown,
// missing, duplicate or mistyped field is an error naming the field.
PlayerDataJsonResult PlayerDataFromJson(const JsonValue& object);
// Text with more values than kMaxRecordJsonValues or deeper nesting is refused unparsed.
inline constexpr size_t kMaxRecordJsonValues = 1024;
PlayerDataJsonResult PlayerDataFromJson(std::string_view text);

}  // namespace ss
