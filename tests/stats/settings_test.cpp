// Settings and the palette: the standard palette is the game's own colours bit for bit, the
// colour-blind one recolours what shows the old one and back, and the settings file survives a
// restart and damage.

#include <gtest/gtest.h>

#include "core/palette.h"
#include "persistence/persistence_fixture.h"
#include "stats/settings.h"

namespace ss::testing {
namespace {

constexpr const char* kSettingsFile = "scrapSettings.dat";

TEST(Palette, TheStandardPaletteIsTheGamesOwnColours) {
  const PaletteColors& s = ColorsOf(PaletteKind::Standard);
  // The values the game has always shown, written out so a change to a constant shows here.
  EXPECT_EQ(s.toggleOn, (Color{129.0f / 255.0f, 1.0f, 135.0f / 255.0f, 1.0f}));
  EXPECT_EQ(s.toggleOff, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(s.warning, (Color{1.0f, 0.5803922f, 0.5803922f, 1.0f}));
  EXPECT_EQ(s.confirm, (Color{0.56078434f, 1.0f, 0.6f, 1.0f}));

  const PaletteColors& cb = ColorsOf(PaletteKind::ColourBlind);
  EXPECT_NE(cb.toggleOn, s.toggleOn);
  EXPECT_NE(cb.warning, s.warning);
  EXPECT_NE(cb.confirm, s.confirm);
  EXPECT_NE(cb.warning, cb.confirm);
  // Blue against orange: the blue channel carries the difference a red-green deficiency loses.
  EXPECT_GT(cb.confirm.b - cb.warning.b, 0.5f);
}

TEST(Palette, SwitchingRecoloursWhatShowsTheOldPaletteAndBackBitForBit) {
  ViewBindings view;
  Element& toggle = view.Create("toggle", ElementKind::Button, nullptr);
  Element& idle = view.Create("idle", ElementKind::Button, nullptr);
  Element& warn = view.Create("warn", ElementKind::Label, nullptr);
  Element& ok = view.Create("ok", ElementKind::Label, nullptr);
  toggle.SetColor(kToggleOnGreen);
  warn.SetColor(kWarningRed);
  ok.SetColor(kConfirmGreen);

  SetPalette(PaletteKind::ColourBlind, view);
  const PaletteColors& cb = ColorsOf(PaletteKind::ColourBlind);
  EXPECT_EQ(toggle.GetColor(), cb.toggleOn);
  EXPECT_EQ(idle.GetColor(), kWhite);
  EXPECT_EQ(warn.GetColor(), cb.warning);
  EXPECT_EQ(ok.GetColor(), cb.confirm);
  EXPECT_EQ(Colors().warning, cb.warning) << "the lookup follows the palette";

  SetPalette(PaletteKind::Standard, view);
  EXPECT_EQ(toggle.GetColor(), kToggleOnGreen);
  EXPECT_EQ(idle.GetColor(), kWhite);
  EXPECT_EQ(warn.GetColor(), kWarningRed);
  EXPECT_EQ(ok.GetColor(), kConfirmGreen);
}

class SettingsTest : public PersistenceTest {
 protected:
  void TearDown() override {
    SetPalette(PaletteKind::Standard, game().scene().view);
    PersistenceTest::TearDown();
  }
  Settings& settings() { return game().scene().settings; }
  Element& element(std::string_view name) { return *game().scene().view.Find(name); }
};

TEST_F(SettingsTest, ChangedSettingsAreWrittenAndKeptAcrossARestart) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  EXPECT_EQ(settings().record, SettingsRecord{}) << "no file: the defaults";
  g.Tap("settingsButton");
  EXPECT_EQ(element("confirmPrestigeSettingButtonLabel").Text(), "Confirm Prestige: On");
  g.Tap("motionButton");  // system -> reduced
  g.Tap("vibrationButton");
  g.Tap("paletteButton");
  g.Tap("confirmPrestigeSettingButton");
  const SettingsRecord changed{MotionSetting::Reduced, false, PaletteKind::ColourBlind, false};
  EXPECT_EQ(settings().record, changed);
  EXPECT_EQ(element("mainScreen").Attribute("motion"), "reduced");
  EXPECT_EQ(element("mainScreen").Attribute("palette"), "colourblind");
  EXPECT_EQ(element("paletteButtonLabel").Text(), "Colours: Colour-blind");
  std::string why;
  const auto written = DecodeSettings(ReadBytes(kSettingsFile), &why);
  ASSERT_TRUE(written) << why;
  EXPECT_EQ(*written, changed);

  SetPalette(PaletteKind::Standard, g.scene().view);
  g.Restart();
  g.RunFrames(1);
  EXPECT_EQ(settings().record, changed);
  EXPECT_EQ(CurrentPalette(), PaletteKind::ColourBlind) << "the palette is put back on";
  EXPECT_EQ(element("mainScreen").Attribute("motion"), "reduced");
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndTheDefaultsApply) {
  std::vector<uint8_t> good =
      EncodeSettings({MotionSetting::Full, false, PaletteKind::Standard, false});
  std::vector<uint8_t> flipped = good;
  flipped[6] ^= 1;
  std::vector<uint8_t> outOfRange = good;
  outOfRange[5] = 7;
  outOfRange.back() = EncodeSettings({})[9];  // any checksum: the range check or it refuses
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"one bit changed", flipped},
      {"a value out of range", outOfRange},
      {"one byte too many", longer},
      {"cut short", {good.begin(), good.begin() + 5}},
      {"empty", {}},
  };
  for (const auto& [how, bad] : cases) {
    SCOPED_TRACE(how);
    EXPECT_FALSE(DecodeSettings(bad, nullptr));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    WriteBytes(kSettingsFile, bad);
    WriteRecord("scrapSave.dat", PlayedRecord(123));
    StartGame();
    TestScene& g = game();
    g.RunFrames(1);
    EXPECT_EQ(g.money().balance, 123) << "the save still loads";
    EXPECT_EQ(settings().record, SettingsRecord{});
    EXPECT_NE(settings().Notice(), "");
    const std::vector<std::string> aside = FilesStartingWith("scrapSettings.dat.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bad);
    g.Tap("settingsButton");
    g.Tap("vibrationButton");
    EXPECT_TRUE(DecodeSettings(ReadBytes(kSettingsFile), nullptr)) << "a fresh file is written";
  }
}

TEST_F(SettingsTest, TheEndOfAScrapRunBuzzesUnlessVibrationIsOff) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  g.Tap("scrapRunButton");
  EXPECT_EQ(g.app.vibrations, 0) << "starting a run does not buzz";
  g.RunSeconds(61);
  EXPECT_EQ(g.app.vibrations, 1);

  g.Tap("settingsButton");
  g.Tap("vibrationButton");
  g.Tap("settingsCanvasCloseButton");
  g.Tap("scrapRunButton");
  g.RunSeconds(61);
  EXPECT_EQ(g.scene().statistics.record.scrapRuns, 2);
  EXPECT_EQ(g.app.vibrations, 1);
}

TEST_F(SettingsTest, WithoutTheConfirmationPrestigeRunsWhereTheWarningWouldShow) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  g.Tap("settingsButton");
  g.Tap("confirmPrestigeSettingButton");
  Inventory& inv = g.inventory();
  // No coins: still refused.
  inv.inactiveSoulCoins = 0;
  inv.PreActivatePrestige();
  EXPECT_TRUE(element("noSoulCoinsWarningPanel").ActiveSelf());
  EXPECT_EQ(g.scene().statistics.record.prestiges, 0);
  element("noSoulCoinsWarningPanel").SetActive(false);

  inv.inactiveSoulCoins = 60;
  inv.PreActivatePrestige();
  EXPECT_FALSE(element("activatePrestigeWarningPanel").ActiveSelf());
  EXPECT_EQ(g.scene().statistics.record.prestiges, 1);
  EXPECT_EQ(inv.inactiveSoulCoins, 0);
}

}  // namespace
}  // namespace ss::testing
