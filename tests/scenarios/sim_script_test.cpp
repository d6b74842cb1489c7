// The headless host end to end: scripts in, JSON lines and exit status out.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "core/json.h"
#include "hosts/headless/sim_script.h"

namespace ss {
namespace {

// What one script left behind: the exit status, the output with one JSON dump a line, and the
// error text. The dumps stand in the order of the script's dump commands, so a test finds them by
// index.
struct SimRun {
  int status;
  std::vector<std::string> dumps;
  std::string errors;
};

// Plays a script held in memory with a fixed seed and a fixed local time, so the result doesn't
// hang on the clock of the machine that runs the test.
SimRun RunScript(const std::string& script, uint64_t seed = 1) {
  SimOptions options;
  options.seed = seed;
  options.localTime = DateTime::FromCivil(2026, 12, 22, 12, 0, 0, DateTimeKind::Local);
  std::istringstream in(script);
  std::ostringstream out, err;
  // The order inside these braces matters: initialisers in a braced list are evaluated left to
  // right, so the script has run to its end before err.str() is read. With the errors placed ahead
  // of the status, they would be copied while still empty.
  SimRun run{RunSimScript(options, in, out, err), {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    run.dumps.push_back(line);
  }
  return run;
}

// Goes down one object level for each key and gives null at the first key that is missing. The
// result points into root, so the parsed value must outlive it.
const JsonValue* Path(const JsonValue& root, std::initializer_list<std::string_view> keys) {
  const JsonValue* v = &root;
  for (std::string_view k : keys) {
    v = v->Find(k);
    if (v == nullptr) {
      return nullptr;
    }
  }
  return v;
}

std::string Text(const std::string& dump, std::string_view element) {
  auto parsed = ParseJson(dump);
  EXPECT_TRUE(parsed.value.has_value()) << parsed.error;
  const JsonValue* v = Path(*parsed.value, {"elements", element, "text"});
  // The marker keeps a missing element apart from one whose text is empty, which the scrap run
  // test expects of a finished cooldown.
  return v != nullptr ? v->text : "<missing>";
}

TEST(SimScript, ReplaysTheScrapRunWithTapsYieldsAndFloatingTexts) {
  const SimRun run = RunScript(
      "frames 2\n"
      "dump cooldownText\n"
      "# sixty taps end the run on the next frame\n" +
      [] {
        std::string taps;
        for (int i = 0; i < 60; ++i)
          taps += "press scrapRunButton\n";
        return taps;
      }() +
      "frames 1\n"
      "dump cooldownText electricalWiresText electricalWireEndingText\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(Text(run.dumps[0], "cooldownText"), "59");
  EXPECT_EQ(Text(run.dumps[1], "cooldownText"), "");
  auto parsed = ParseJson(run.dumps[1]);
  ASSERT_TRUE(parsed.value.has_value());
  // The gain differs from seed to seed, so only its range of 5 to 8 is checked here; the label
  // must then show exactly the amount the state holds.
  const double wires = Path(*parsed.value, {"state", "electricalWires"})->AsDouble().value();
  EXPECT_GE(wires, 5);
  EXPECT_LE(wires, 8);
  // The cast is needed because std::to_string of a double would give "5.000000" where the label
  // says "5".
  EXPECT_EQ(Text(run.dumps[1], "electricalWiresText"), std::to_string(static_cast<int>(wires)));
  const JsonValue* floating = parsed.value->Find("floating");
  ASSERT_NE(floating, nullptr);
  // Sixty tap texts and three gains make 63, so index 0 is the first tap and index 62 the last
  // gain. This must be an ASSERT, as both places are read next.
  ASSERT_EQ(floating->items.size(), 63u);
  EXPECT_EQ(floating->items[0].Find("text")->text, "-1");
  EXPECT_EQ(floating->items[62].Find("anchor")->text, "chipsTextTransform");
}

// A long run without a dump keeps the latest floating texts only and says how many it dropped.
TEST(SimScript, FloatingTextsWaitingForADumpAreBounded) {
  std::string script = "frames 1\n";
  for (int i = 0; i < 2500; ++i) {
    script += "press scrapRunButton\nframes 1\n";
  }
  script += "dump cooldownText\n";
  const SimRun run = RunScript(script);
  ASSERT_EQ(run.status, 0) << run.errors;
  auto parsed = ParseJson(run.dumps.at(0));
  ASSERT_TRUE(parsed.value.has_value());
  const std::size_t kept = parsed.value->Find("floating")->items.size();
  const JsonValue* dropped = parsed.value->Find("floatingDropped");
  ASSERT_NE(dropped, nullptr);
  EXPECT_GE(kept, 1000u);
  EXPECT_LT(kept, 2000u);
  // 2500 taps, and three gains for each run the taps ended (about one every 60 taps).
  const std::size_t total = kept + static_cast<std::size_t>(dropped->AsInt64().value());
  EXPECT_GE(total, 2500u + 3u * 40u);
  EXPECT_LE(total, 2500u + 3u * 43u);
  // The last text kept is that of a tap, the script's newest event, which shows that the oldest
  // texts are the ones dropped.
  EXPECT_EQ(parsed.value->Find("floating")->items.back().Find("text")->text, "-1");
}

TEST(SimScript, TheSameSeedReplaysTheSameGame) {
  const std::string script = "wait 130\ndump\n";
  // The dumps are compared as raw text, so key order and number format must repeat as well as the
  // values.
  EXPECT_EQ(RunScript(script, 5).dumps, RunScript(script, 5).dumps);
}

TEST(SimScript, AHeldSellButtonRepeatsUntilTheFingerIsLifted) {
  const SimRun run = RunScript(
      "frames 1\n"
      "call Inventory.TestFillInventory\n"
      "press electricalWiresIconButton\n"
      "frames 1\n"
      "down sellWiresButton\n"
      "wait 2.5\n"
      "release sellWiresButton\n"
      "frames 1\n"
      "dump\n"
      "wait 3\n"
      "dump\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u);
  const auto wires = [](const std::string& dump) {
    auto parsed = ParseJson(dump);
    return Path(*parsed.value, {"state", "electricalWires"})->AsDouble().value();
  };
  // The gaps between repeats shrink from 0.5 to 0.35 s, so five sales fit into the 2.5 s and 1100
  // becomes 1095. Neither touching nor lifting the button adds a sale, and a different wait needs
  // a different count here.
  EXPECT_EQ(wires(run.dumps[0]), 1100 - 5);  // repeats at about 0.7, 1.2, 1.65, 2.05 and 2.4 s
  // Three more seconds pass between the two dumps, so a hold that outlived the release would show
  // as a smaller stock.
  EXPECT_EQ(wires(run.dumps[1]), wires(run.dumps[0]));
}

TEST(SimScript, BonusAndVideoCommandsRunByNameWithTheScriptedService) {
  // The first video is asked for before the service is told to be ready, the second one after, so
  // both orders are played.
  const SimRun run = RunScript(
      "frames 1\n"
      "call Inventory.TestFillInventory\n"
      "call Money.SetNetWorth\n"
      "call Inventory.BonusScrapButton\n"
      "call PlayAd.ShowAdBonusScrap\n"
      "ad skipped\n"
      "ad ready\n"
      "frames 2\n"
      "dump bonusItemsText\n"
      "ad finished\n"
      "ad ready\n"
      "call PlayAd.ShowRewardedAd\n"
      "frames 2\n"
      "dump bonusItemsText\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u);
  // Returns a copy because the parsed document dies with this call and a pointer into it would
  // dangle. A missing key gives a default value.
  const auto read = [](const std::string& dump, std::initializer_list<std::string_view> keys) {
    auto parsed = ParseJson(dump);
    const JsonValue* v = Path(*parsed.value, keys);
    return v != nullptr ? *v : JsonValue{};
  };
  const auto log = [&](const std::string& dump) {
    std::vector<std::string> lines;
    for (const JsonValue& line : read(dump, {"log"}).items) {
      lines.push_back(line.text);
    }
    return lines;
  };
  EXPECT_EQ(log(run.dumps[0]), (std::vector<std::string>{"ad start", "Ad Skipped!"}));
  EXPECT_EQ(read(run.dumps[0], {"state", "secretUpgradeCounter"}).AsInt32(), 0);
  // Only the second video's lines are expected, as a dump carries the log written since the dump
  // before it. The counter shows the reward: still 0 after the skipped video, 1 after the finished
  // one.
  EXPECT_EQ(log(run.dumps[1]), (std::vector<std::string>{"ad start", "Ad Finished!"}));
  EXPECT_EQ(read(run.dumps[1], {"state", "secretUpgradeCounter"}).AsInt32(), 1);
}

TEST(SimScript, ALineThatCannotRunStopsWithItsNumberAndStatus2) {
  struct Case {
    std::string script;
    std::string error;
  };
  // Lines are counted from 1. In the last case the message is cut after 200 characters: "no
  // element named '" takes 18 of them, which leaves 182 of the 300 letters, and three dots stand
  // for the rest, closing quote included.
  const Case cases[] = {
      {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
      {"press nothingHere\n", "line 1: no element named 'nothingHere'"},
      {"press electricalWiresText\n", "line 1: 'electricalWiresText' is not a button"},
      {"wait soon\n", "line 1: 'soon' is not a number"},
      {"call Inventory.Fly\n", "line 1: no command 'Inventory.Fly'"},
      {"dump nope\n", "line 1: no element named 'nope'"},
      // Bytes a terminal would act on are shown escaped; a bad line is never echoed whole.
      {"fly\x01\x1b[2Jaway\n", "line 1: unknown command 'fly\\x01\\x1B[2Jaway'"},
      {"wait 1\n" + std::string(5000, 'x') + "\n", "line 2: longer than 4096 bytes"},
      {"press " + std::string(300, 'q') + "\n",
       "line 1: no element named '" + std::string(200 - 18, 'q') + "..."},
  };
  for (const Case& c : cases) {
    const SimRun run = RunScript(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    // The whole error output is compared, so a second message from a later line would fail the
    // case too.
    EXPECT_EQ(run.errors, c.error + "\n") << c.script;
  }
}

// The script's first tap may come before the first frame; it is judged by the screen that frame
// shows (every panel hidden by the start-up passes), so it fails at once instead of vanishing.
TEST(SimScript, ATapBeforeTheFirstFrameOnAHiddenPanelIsRefused) {
  const SimRun run = RunScript("press sellWiresButton\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("is not showing"), std::string::npos) << run.errors;
}

TEST(SimMain, ASeedMustBeAWholeNumber) {
  // The quotes in the first seed make the shell pass an empty argument instead of none. The last
  // seed is too large for 64 bits.
  for (const char* seed : {"''", "-1", "12x", "99999999999999999999999"}) {
    const std::string command = std::string("'") + SCRAPSMITH_SIM_PATH + "' --seed " + seed +
                                " - </dev/null 2>/dev/null >/dev/null";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. A program ended by a signal has no
    // exit code and counts as -1, so a crash can't pass for a refusal.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << seed;
  }
  // The largest seed 64 bits can hold, 2^64 - 1, is accepted. The empty script from /dev/null ends
  // with status 0, so the 2 expected above can come only from the seed.
  const std::string ok =
      std::string("'") + SCRAPSMITH_SIM_PATH + "' --seed 18446744073709551615 - </dev/null";
  EXPECT_EQ(std::system(ok.c_str()), 0);
}

}  // namespace
}  // namespace ss
