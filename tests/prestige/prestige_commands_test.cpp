// The prestige and progression operations by name: every one is in the scene's command table,
// and a headless script runs them with `call`.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/json.h"
#include "hosts/headless/sim_script.h"
#include "prestige_fixture.h"

namespace ss {
namespace {

// Builds the 112 command names of the prestige and progression operations and checks them from two
// sides. The first test looks each one up, with the Inventory prefix, in the table built from a
// started scene. The second feeds a script to the headless runner, which calls a few of them in
// order, and reads the resulting element texts back from the JSON dump. Most names are assembled
// from stems, so a stem here has to match the table's spelling exactly.
std::vector<std::string> ProgressionCommands() {
  std::vector<std::string> names = {"UpdatePrestigeText",
                                    "SoulCoinSetPrice",
                                    "SoulCoinSetBuyMaxAmount",
                                    "GetSoulCoinBuyMaxAmount",
                                    "HideShowMaxButton",
                                    "SoulCoinSetMaxPrice",
                                    "SetSoulCoinsTotalBonusPercent",
                                    "SetInactiveSoulCoinsTotalBonusPercent",
                                    "BuySoulCoin",
                                    "BuyMaxSoulCoins",
                                    "PreActivatePrestige",
                                    "ActivatePrestige",
                                    "SetNewClubRankInt",
                                    "SetClubRankImage",
                                    "StartSetClubRankImage",
                                    "SetAllNewImageSteps",
                                    "SetAllImages",
                                    "UpdateAllFillsteps",
                                    "HideAllImages",
                                    "PrestigeCanvasShow",
                                    "NoSoulCoinsWarningPanelShow",
                                    "ActivatePrestigeWarningPanelHide"};
  for (const char* club :
       {"Million", "Billion", "Trillion", "Quadrillion", "Quintillion", "Sextillion", "Septillion",
        "Octillion", "Nonillion", "Decillion", "Undecillion", "Winner"}) {
    names.push_back(std::string(club) + "ClubImageShow");
    names.push_back(std::string(club) + "ClubImageHide");
  }
  // Each kind gives 11 names: three for the whole family, then a Show and Hide pair for each of
  // four steps. CopperCoin runs from SetNewCopperCoinStep to CopperCoinStep4ImageHide.
  for (const char* kind :
       {"CopperCoin", "SilverCoin", "GoldCoin", "CopperBar", "SilverBar", "GoldBar"}) {
    names.push_back(std::string("SetNew") + kind + "Step");
    names.push_back(std::string("Set") + kind + "Image");
    names.push_back(std::string("HideAll") + kind + "Images");
    for (int k = 1; k <= 4; ++k) {
      names.push_back(std::string(kind) + "Step" + std::to_string(k) + "ImageShow");
      names.push_back(std::string(kind) + "Step" + std::to_string(k) + "ImageHide");
    }
  }
  return names;
}

TEST(PrestigeCommands, EveryOperationIsInTheCommandTable) {
  testing::Prestige p;
  for (const std::string& name : ProgressionCommands()) {
    // EXPECT rather than ASSERT keeps the loop going, so one run reports every absent name.
    EXPECT_TRUE(p.commands.contains("Inventory." + name)) << name;
  }
}

TEST(PrestigeCommands, AScriptRunsThemByName) {
  SimOptions options;
  // The start time is fixed here instead of being taken from the machine.
  options.localTime = DateTime::FromCivil(2026, 12, 22, 12, 0, 0, DateTimeKind::Local);
  // Buying comes before activating on purpose: a coin bought here would turn active in the next
  // call and raise the 1,234 checked below.
  std::istringstream script(
      "frames 2\n"
      "call Inventory.TestFillInventory\n"  // 75 copper, 200 silver, 10 gold bars; 1234 active
      "call Inventory.BuyMaxSoulCoins\n"
      "call Inventory.ActivatePrestige\n"
      "call Inventory.UpdatePrestigeText\n"
      "call Inventory.UpdateAllFillsteps\n"
      "dump activeSoulCoinsAmountText inactiveSoulCoinsAmountText copperBarPriceText "
      "goldBarsValueText balanceText\n");
  std::ostringstream out, err;
  // A non-zero result stops the test here, with the runner's error output as the message, since
  // there would be no dump worth parsing.
  ASSERT_EQ(RunSimScript(options, script, out, err), 0) << err.str();
  auto parsed = ParseJson(out.str());
  ASSERT_TRUE(parsed.value.has_value()) << parsed.error;
  auto text = [&](std::string_view name) {
    // A missing element or text yields a marker string, so the comparison fails with a readable
    // message instead of following a null pointer.
    const JsonValue* e = parsed.value->Find("elements")->Find(name);
    return e != nullptr && e->Find("text") != nullptr ? e->Find("text")->text : "<missing>";
  };
  // At 1234 coins one costs 300 copper: the 75 copper bars buy none.
  EXPECT_EQ(text("activeSoulCoinsAmountText"), "1,234");
  EXPECT_EQ(text("inactiveSoulCoinsAmountText"), "0");
  EXPECT_EQ(text("copperBarPriceText"), "300");
  // 1234 × 10 percent: every value × 124.4 (1,866,000 for a gold bar); the run's cash is gone.
  EXPECT_EQ(text("goldBarsValueText"), "Value: $1.8 M");
  EXPECT_EQ(text("balanceText"), "Cash: $0.00 ");
}

}  // namespace
}  // namespace ss
