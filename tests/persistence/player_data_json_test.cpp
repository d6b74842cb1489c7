/*
 * Checks the JSON form of a save record in both directions: records go out as text and come back,
 * written text is searched for expected fragments, and altered text must be refused with a fitting
 * error. Most of the altered texts start from one valid compact record, which WithField and
 * WithoutField edit as plain strings, so they depend on the compact form having no spaces around
 * colons and commas. Errors are matched by substring, so a case pins only the part of the message
 * it cares about.
 */
#include "persistence/player_data_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persistence/save_test_support.h"

namespace ss {
namespace {

// Replaces the value of one field in compact JSON text.
std::string WithField(std::string json, std::string_view name, std::string_view value) {
  // The quotes and the colon make the match cover a whole key, so "switches" does not hit a longer
  // name that begins the same way. The field must be present, since the result of find is used as
  // it is.
  const std::string key = "\"" + std::string(name) + "\":";
  const size_t start = json.find(key) + key.size();
  size_t end = start;
  // The value ends at the first comma or closing brace outside nested braces. For
  // {"ticks":1,"kind":2} the opening brace raises depth to 1, so the inner comma is passed over
  // and the object is replaced whole.
  for (int depth = 0; depth > 0 || (json[end] != ',' && json[end] != '}'); ++end) {
    if (json[end] == '{')
      ++depth;
    if (json[end] == '}')
      --depth;
  }
  return json.replace(start, end - start, value);
}

std::string WithoutField(std::string json, std::string_view name) {
  const std::string key = "\"" + std::string(name) + "\":";
  const size_t start = json.find(key);
  const size_t end = json.find(",\"", start);
  // The comma after the value goes too: {"a":1,"b":2,"c":3} without b becomes {"a":1,"c":3}. This
  // needs a field with a flat value and another field after it.
  return json.erase(start, end + 1 - start);
}

std::string Compact(const PlayerData& data) {
  return PlayerDataToJson(data, false);
}

TEST(PlayerDataJson, RoundTripsEveryFieldExactly) {
  PlayerData special = test::SamplePlayerData();
  // NaN differs from itself under == and -0.0 equals 0.0, so the round trip is judged by
  // IdenticalPlayerData instead of by comparing members.
  special.balance = std::numeric_limits<double>::quiet_NaN();
  special.networth = std::numeric_limits<double>::infinity();
  special.electricalWires = -std::numeric_limits<double>::infinity();
  special.switches = -0.0;
  special.computerChips = std::numeric_limits<double>::denorm_min();
  special.millberryCopper = std::numeric_limits<double>::max();
  // This sum is 0.30000000000000004, which takes 17 significant digits; with fewer it would read
  // back as 0.3.
  special.silverNuggets = 0.1 + 0.2;
  special.wireProcessTimeUpgradeCurrentTime = 0.1f;
  special.switchesProcessTimeUpgradeCurrentTime = std::numeric_limits<float>::quiet_NaN();
  special.chipsProcessTimeUpgradeCurrentTime = std::numeric_limits<float>::denorm_min();
  special.processedSellTimeUpgradeCurrentTime = -std::numeric_limits<float>::infinity();
  special.tapUpgradeLevel = std::numeric_limits<int32_t>::min();
  special.saveTime = DateTime::FromTicks(DateTime::kMaxTicks, DateTimeKind::LocalAmbiguousDst);

  for (const PlayerData& record : {PlayerData{}, test::SamplePlayerData(), special}) {
    for (bool pretty : {false, true}) {
      const PlayerDataJsonResult back = PlayerDataFromJson(PlayerDataToJson(record, pretty));
      // Stops here on an error, because the next line dereferences back.data.
      ASSERT_TRUE(back.ok()) << back.error;
      EXPECT_TRUE(IdenticalPlayerData(*back.data, record));
    }
  }
}

TEST(PlayerDataJson, WritesEachTypeInItsForm) {
  PlayerData data = test::SamplePlayerData();
  data.balance = std::numeric_limits<double>::quiet_NaN();
  data.networth = -std::numeric_limits<double>::infinity();
  data.electricalWires = 1e300;
  // Widened to double this is 3.4000000953674316; the expected 3.4 shows that a float gets only
  // the digits a float needs.
  data.wireProcessTimeUpgradeCurrentTime = 3.4f;
  data.saveTime = DateTime::FromTicks(638474886000000000, DateTimeKind::Local);
  const std::string json = Compact(data);
  // JSON has no number for NaN or the infinities, so they are strings, and the decimal is a string
  // that keeps its trailing zeros. The comma closing a fragment pins the end of the value: 62
  // followed by a comma cannot match 620. The brace before balance pins it as the first key.
  for (const char* expected :
       {"{\"balance\":\"NaN\",", "\"networth\":\"-Infinity\",", "\"electricalWires\":1e+300,",
        "\"wireProcessCostUpgradeCostReduction\":\"0.00\",",
        "\"wireProcessTimeUpgradeCurrentTime\":3.4,", "\"tapUpgradeLevel\":62,",
        "\"tutorialCompleted\":true,", "\"saveTime\":{\"ticks\":638474886000000000,\"kind\":2},",
        "\"powderBarReductionPercent\":636"}) {
    EXPECT_NE(json.find(expected), std::string::npos) << expected << " in " << json;
  }
  // One key per field, in table order.
  size_t last = 0;
  for (const PlayerDataField& field : PlayerDataFields()) {
    const size_t at = json.find("\"" + std::string(field.name) + "\":");
    ASSERT_NE(at, std::string::npos) << field.name;
    EXPECT_GE(at, last) << field.name;
    last = at;
  }
}

TEST(PlayerDataJson, RejectsBadFieldsWithTheirName) {
  // Cases that add a key in front use valid.substr(1), which drops the opening brace so that the
  // new text can supply its own.
  const std::string valid = Compact(test::SamplePlayerData());
  struct Case {
    std::string json;
    std::string error;
  };
  // Several cases sit just past a limit: 2147483648 is one above the int32 maximum,
  // 79228162514264337593543950336 is 2^96, one above the largest decimal, and 1e39 fits a double
  // but no float. Byte 12 is the end of the 12-character text, where the closing brace is still
  // awaited. For {} the first field is named and the rest are counted, hence the field count minus
  // one.
  const std::vector<Case> cases = {
      {"[]", "expected a JSON object"},
      {"{\"balance\":1", "JSON error at byte 12"},
      {"", "JSON error at byte 0"},
      {valid + " x", "unexpected text after the JSON value"},
      {WithoutField(valid, "goldBars"), "missing field \"goldBars\""},
      {"{}",
       "missing field \"balance\" (and " + std::to_string(kPlayerDataFieldCount - 1) + " more)"},
      {"{\"extra\":1," + valid.substr(1), "unknown field \"extra\""},
      {"{\"balance\":1," + valid.substr(1), "duplicate key \"balance\""},
      {WithField(valid, "balance", "\"1\""), "field \"balance\": expected a number"},
      {WithField(valid, "balance", "\"nan\""), "field \"balance\": expected a number"},
      {WithField(valid, "balance", "1e400"), "field \"balance\""},
      {WithField(valid, "balance", "null"), "found null"},
      {WithField(valid, "wireProcessTimeUpgradeCurrentTime", "1e39"),
       "field \"wireProcessTimeUpgradeCurrentTime\": expected a number in the float range"},
      {WithField(valid, "tapUpgradeLevel", "1.5"),
       "field \"tapUpgradeLevel\": expected an integer"},
      {WithField(valid, "tapUpgradeLevel", "1e2"), "expected an integer"},
      {WithField(valid, "tapUpgradeLevel", "2147483648"), "found number 2147483648"},
      {WithField(valid, "tapUpgradeLevel", "true"), "found boolean"},
      {WithField(valid, "tutorialCompleted", "1"), "field \"tutorialCompleted\": expected true"},
      {WithField(valid, "wireProcessCostUpgradeCostReduction", "0.5"),
       "field \"wireProcessCostUpgradeCostReduction\": expected a decimal as a string"},
      {WithField(valid, "wireProcessCostUpgradeCostReduction", "\"1.2.3\""), "found string"},
      {WithField(valid, "wireProcessCostUpgradeCostReduction", "\"1e2\""), "expected a decimal"},
      {WithField(valid, "wireProcessCostUpgradeCostReduction", "\"79228162514264337593543950336\""),
       "expected a decimal"},
      {WithField(valid, "saveTime", "638474886000000000"), "field \"saveTime\": expected {"},
      {WithField(valid, "saveTime", "{\"ticks\":1}"), "\"kind\" is missing"},
      {WithField(valid, "saveTime", "{\"ticks\":1,\"kind\":2,\"zone\":0}"), "unknown key \"zone\""},
      {WithField(valid, "saveTime", "{\"ticks\":-1,\"kind\":2}"), "\"ticks\": expected"},
      {WithField(valid, "saveTime", "{\"ticks\":3155378976000000000,\"kind\":2}"),
       "\"ticks\": expected an integer from 0 to 3155378975999999999"},
      {WithField(valid, "saveTime", "{\"ticks\":1,\"kind\":4}"), "\"kind\": expected 0"},
  };
  for (const Case& c : cases) {
    const PlayerDataJsonResult result = PlayerDataFromJson(c.json);
    ASSERT_FALSE(result.ok()) << c.error;
    EXPECT_NE(result.error.find(c.error), std::string::npos)
        << "wanted \"" << c.error << "\", got \"" << result.error << "\"";
  }
}

TEST(PlayerDataJson, PerFieldWritingMatchesTheRecordForm) {
  const PlayerData data = test::SamplePlayerData();
  const std::string whole = Compact(data);
  for (const PlayerDataField& field : PlayerDataFields()) {
    // A new writer for each field, so out.str() holds that value alone; the key is added below for
    // the search.
    JsonWriter out;
    WritePlayerDataFieldJson(out, field, data);
    EXPECT_NE(whole.find("\"" + std::string(field.name) + "\":" + out.str()), std::string::npos)
        << field.name;
  }
}

}  // namespace
}  // namespace ss
