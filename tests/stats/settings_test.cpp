// Settings and the palette: the standard palette is the game's own colours bit for bit, the
// colour-blind one recolours what shows the old one and back, and the settings file survives a
// restart, damage, and games older and newer than this one.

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
  // Nothing colours idle, so it shows white, which is also the standard toggleOff. It has to stay
  // white through both switches.
  Element& idle = view.Create("idle", ElementKind::Button, nullptr);
  Element& warn = view.Create("warn", ElementKind::Label, nullptr);
  Element& ok = view.Create("ok", ElementKind::Label, nullptr);
  toggle.SetColor(kToggleOnGreen);
  warn.SetColor(kWarningRed);
  ok.SetColor(kConfirmGreen);

  // The elements get their colours before the switch, because a switch finds what to recolour by
  // the colour it shows now.
  SetPalette(PaletteKind::ColourBlind, view);
  const PaletteColors& cb = ColorsOf(PaletteKind::ColourBlind);
  EXPECT_EQ(toggle.GetColor(), cb.toggleOn);
  EXPECT_EQ(idle.GetColor(), kWhite);
  EXPECT_EQ(warn.GetColor(), cb.warning);
  EXPECT_EQ(ok.GetColor(), cb.confirm);
  EXPECT_EQ(Colors().warning, cb.warning) << "the lookup follows the palette";

  // Colors() takes no view, so the palette in force is shared by the whole process. Going back
  // restores that lookup for later tests as well as the four elements.
  SetPalette(PaletteKind::Standard, view);
  EXPECT_EQ(toggle.GetColor(), kToggleOnGreen);
  EXPECT_EQ(idle.GetColor(), kWhite);
  EXPECT_EQ(warn.GetColor(), kWarningRed);
  EXPECT_EQ(ok.GetColor(), kConfirmGreen);
}

// Gives the tests short ways into the running game. Both accessors go through game() on every
// call, so a test that restarts reads the scene the game holds then, but StartGame has to come
// first.
class SettingsTest : public PersistenceTest {
 protected:
  // The palette outlives a scene, so a test that ends colour-blind would leak into the next one.
  // The reset needs the game's view, so it comes before the base class's teardown and relies on
  // the test having started a game.
  void TearDown() override {
    SetPalette(PaletteKind::Standard, game().scene().view);
    PersistenceTest::TearDown();
  }
  Settings& settings() { return game().scene().settings; }
  // The result of Find is dereferenced unchecked, so the name has to be one the view holds.
  Element& element(std::string_view name) { return *game().scene().view.Find(name); }
};

TEST_F(SettingsTest, ChangedSettingsAreWrittenAndKeptAcrossARestart) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  EXPECT_EQ(settings().record, SettingsRecord{}) << "no file: the defaults";
  g.Tap("settingsButton");
  EXPECT_EQ(element("confirmPrestigeSettingButtonLabel").Text(), "Confirm Prestige: On");
  // One tap on each button moves all four settings off their defaults, so a setting that was not
  // saved would show up as its default later.
  g.Tap("motionButton");  // system -> reduced
  g.Tap("vibrationButton");
  g.Tap("paletteButton");
  g.Tap("confirmPrestigeSettingButton");
  const SettingsRecord changed{MotionSetting::Reduced, false, PaletteKind::ColourBlind, false};
  EXPECT_EQ(settings().record, changed);
  EXPECT_EQ(element("mainScreen").Attribute("motion"), "reduced");
  EXPECT_EQ(element("mainScreen").Attribute("palette"), "colourblind");
  EXPECT_EQ(element("paletteButtonLabel").Text(), "Colours: Colour-blind");
  SettingsRefusal refusal;
  // The file is decoded before the restart, so the write has to come from the changes themselves
  // and not from closing the game.
  const auto written = DecodeSettings(ReadBytes(kSettingsFile), &refusal);
  ASSERT_TRUE(written) << refusal.why;
  EXPECT_EQ(written->record, changed);

  // The palette would survive the restart by itself. With the standard one put back first, the
  // colour-blind check below can pass only if loading the file applies it.
  SetPalette(PaletteKind::Standard, g.scene().view);
  g.Restart();
  g.RunFrames(1);
  EXPECT_EQ(settings().record, changed);
  EXPECT_EQ(CurrentPalette(), PaletteKind::ColourBlind) << "the palette is put back on";
  EXPECT_EQ(element("mainScreen").Attribute("motion"), "reduced");
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndTheDefaultsApply) {
  // Byte 4 is the version and byte 5 the number of values, as the edits below use them. No
  // checksum is worked out again after an edit, yet several cases expect a length or version
  // reason, so the order in which the decoder checks things matters to the text the player sees.
  std::vector<uint8_t> good =
      EncodeSettings({{MotionSetting::Full, false, PaletteKind::Standard, false}, {}});
  std::vector<uint8_t> flipped = good;
  // The length, version and count stay right, which leaves the checksum to catch this change.
  flipped[7] ^= 1;
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  std::vector<uint8_t> miscounted = good;
  // The file holds four values, so a count of 3 disagrees with its length.
  miscounted[5] = 3;
  std::vector<uint8_t> versionZero = good;
  versionZero[4] = 0;
  // These are the ten bytes of a version 1 file and a trailing 0. Version 1 has no count, so its
  // length is fixed and an eleventh byte is refused.
  const std::vector<uint8_t> versionOneLonger = {'S', 'S', 'E', 'T', 1, 2, 0, 1, 0, 0x97, 0};
  struct Case {
    const char* how;
    std::vector<uint8_t> bytes;
    const char* why;
  };
  // Each reason is compared with the notice in the running game, not with what the direct decode
  // gives. That is why the oversized file's reason speaks of opening the file.
  // EncodeSettingsValues writes its values unchecked, which lets a case carry a motion value of 7
  // under a matching checksum.
  const std::vector<Case> cases = {
      {"one bit changed", flipped, "the checksum does not match"},
      // A right checksum over a value no setting has.
      {"a value out of range", EncodeSettingsValues({{7, 0, 0, 0}, {}}),
       "the motion setting is out of range"},
      {"a later value out of range", EncodeSettingsValues({{0, 0, 0, 2}, {}}),
       "the Prestige confirmation setting is out of range"},
      {"one byte too many", longer, "the file has the wrong length"},
      {"a count the length does not match", miscounted, "the file has the wrong length"},
      {"version 1 one byte too long", versionOneLonger, "the file has the wrong length"},
      {"version 0", versionZero, "the file is of an unknown version"},
      {"not a settings file", {'S', 'S', 'A', 'V', 2, 0, 0}, "the file is not a settings file"},
      {"cut short", {good.begin(), good.begin() + 4}, "the file is cut short"},
      {"empty", {}, "the file is cut short"},
      {"over the largest size", std::vector<uint8_t>(kSettingsFileMaxBytes + 1, 0),
       "the file cannot be opened or is too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    SettingsRefusal refusal;
    EXPECT_FALSE(DecodeSettings(c.bytes, &refusal));
    // This flag separates a damaged file, which is set aside and replaced, from a newer game's
    // file, which has to stay where it is.
    EXPECT_FALSE(refusal.newer);
    // Each case starts from an empty folder. A file set aside by the case before would break the
    // count of exactly one below.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    WriteBytes(kSettingsFile, c.bytes);
    WriteRecord("scrapSave.dat", PlayedRecord(123));
    StartGame();
    TestScene& g = game();
    g.RunFrames(1);
    EXPECT_EQ(g.money().balance, 123) << "the save still loads";
    EXPECT_EQ(settings().record, SettingsRecord{});
    EXPECT_EQ(settings().Notice(), std::string("Your settings could not be read (") + c.why +
                                       "), so they are back to the defaults.");
    const std::vector<std::string> aside = FilesStartingWith("scrapSettings.dat.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
    // The refused file must not block later writes: a change has to put a readable file under the
    // usual name again.
    g.Tap("settingsButton");
    g.Tap("vibrationButton");
    EXPECT_TRUE(DecodeSettings(ReadBytes(kSettingsFile), nullptr)) << "a fresh file is written";
  }
}

// The file as the first settings were written: motion full, vibration off, colour-blind colours,
// no confirmation before Prestige.
const std::vector<uint8_t> kVersionOneFile = {'S', 'S', 'E', 'T', 1, 2, 0, 1, 0, 0x97};
// These are the stored values 2, 0, 1, 0 in row order. All four differ from the defaults, so a
// field that was reset could not pass for one that was read.
const SettingsRecord kVersionOneChoices{MotionSetting::Full, false, PaletteKind::ColourBlind,
                                        false};

TEST(SettingsFile, AFileOfEveryVersionReadsToThePlayersChoices) {
  struct Case {
    const char* how;
    std::vector<uint8_t> bytes;
    SettingsRecord record;
    // Values are known by position alone. Of {2, 0, 1, 0, 1, 5}, the first four fill the record,
    // and 1 and 5 have to end up here in that order.
    std::vector<uint8_t> later;
  };
  const std::vector<Case> cases = {
      {"version 1", kVersionOneFile, kVersionOneChoices, {}},
      {"version 2 as this game writes it",
       EncodeSettings({kVersionOneChoices, {}}),
       kVersionOneChoices,
       {}},
      // Fewer values than rows: the rows past them keep their defaults.
      {"version 2 with the first two settings",
       EncodeSettingsValues({{1, 0}, {}}),
       SettingsRecord{.motion = MotionSetting::Reduced, .vibrate = false},
       {}},
      {"version 2 with no settings", EncodeSettingsValues({}), SettingsRecord{}, {}},
      // A newer game's file: the values past this game's rows are kept as they are.
      {"version 2 from a game with two more settings",
       EncodeSettingsValues({{2, 0, 1, 0, 1, 5}, {}}),
       kVersionOneChoices,
       {1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    SettingsRefusal refusal;
    const std::optional<SettingsFile> read = DecodeSettings(c.bytes, &refusal);
    ASSERT_TRUE(read) << refusal.why;
    EXPECT_EQ(read->record, c.record);
    EXPECT_EQ(read->later, c.later);
    // The second round shows that the later values are written out too. If they were only read, a
    // newer game's settings would be lost at the first change made here.
    const std::optional<SettingsFile> again = DecodeSettings(EncodeSettings(*read), nullptr);
    ASSERT_TRUE(again) << "what it writes back reads";
    EXPECT_EQ(again->record, c.record);
    EXPECT_EQ(again->later, c.later);
  }
}

// DecodeSettingsValues takes the table of rows as an argument, so a longer table can play the part
// of the next game.
TEST(SettingsFile, AGameWithOneMoreSettingReadsTodaysFileAndTodaysGameReadsItsFile) {
  // The next game's table: today's rows and one more, as adding a setting adds it.
  std::vector<SettingRow> next(kSettingRows.begin(), kSettingRows.end());
  // The new row goes at the end, because a row put between the others would shift the meaning of
  // the values in files already written. With two choices, it accepts 0 and 1.
  next.push_back({.name = "keep the screen on", .choices = 2});

  SettingsRefusal refusal;
  const std::optional<SettingsValues> read = DecodeSettingsValues(next, kVersionOneFile, &refusal);
  ASSERT_TRUE(read) << refusal.why;
  EXPECT_EQ(read->known, (std::vector<uint8_t>{2, 0, 1, 0}))
      << "today's four choices, and the new setting left at its default";
  EXPECT_TRUE(read->later.empty());

  // The next game writes its file; today's game reads the four settings it knows, and what it
  // writes after a change gives the next game its setting back.
  const std::vector<uint8_t> written = EncodeSettingsValues({{2, 0, 1, 0, 1}, {}});
  std::optional<SettingsFile> today = DecodeSettings(written, &refusal);
  ASSERT_TRUE(today) << refusal.why;
  EXPECT_EQ(today->record, kVersionOneChoices);
  today->record.vibrate = true;
  // Today's game has no row for the fifth value, so it travels in later. Only the second value
  // changes: 2, 0, 1, 0, 1 comes back as 2, 1, 1, 0, 1.
  const std::optional<SettingsValues> back =
      DecodeSettingsValues(next, EncodeSettings(*today), &refusal);
  ASSERT_TRUE(back) << refusal.why;
  EXPECT_EQ(back->known, (std::vector<uint8_t>{2, 1, 1, 0, 1}));
  // The 2 is past the new row's two choices. Today's game cannot judge such a value and would
  // carry it along, as it does the 5 in the test above.
  EXPECT_FALSE(DecodeSettingsValues(next, EncodeSettingsValues({{2, 0, 1, 0, 2}, {}}), nullptr))
      << "the new row's range is checked by the game that knows it";
}

TEST_F(SettingsTest, AVersionOneFileIsReadWithNothingResetAndWrittenAsVersionTwo) {
  WriteBytes(kSettingsFile, kVersionOneFile);
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  EXPECT_EQ(settings().record, kVersionOneChoices);
  EXPECT_EQ(settings().Notice(), "");
  // An older version is not damage, so there must be neither a notice nor a file set aside.
  EXPECT_TRUE(FilesStartingWith("scrapSettings.dat.damaged-").empty());
  g.Tap("settingsButton");
  g.Tap("vibrationButton");
  // Only vibration changes. The other three choices have to cross from one version to the other as
  // they were.
  SettingsRecord changed = kVersionOneChoices;
  changed.vibrate = true;
  const std::vector<uint8_t> bytes = ReadBytes(kSettingsFile);
  // Stops the test here if the file is missing or too short for the version byte to be read.
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(bytes[4], 2) << "written as the version this game writes";
  const auto written = DecodeSettings(bytes, nullptr);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->record, changed);
}

TEST_F(SettingsTest, AFileOfANewerVersionIsLeftAsItIsAndNotWrittenOver) {
  std::vector<uint8_t> newer = kVersionOneFile;
  // The rest of the file, its checksum included, stays as it was, and the file must still count as
  // newer and not as damaged. The version therefore has to be judged first, since a later one may
  // lay out its bytes differently.
  newer[4] = 9;
  SettingsRefusal refusal;
  EXPECT_FALSE(DecodeSettings(newer, &refusal));
  EXPECT_TRUE(refusal.newer);

  WriteBytes(kSettingsFile, newer);
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  EXPECT_EQ(settings().record, SettingsRecord{});
  EXPECT_NE(settings().Notice().find("newer version of the game"), std::string::npos)
      << settings().Notice();
  // A change is the moment the file would normally be written, so one is made here to show that
  // the write is held back while the record still changes.
  g.Tap("settingsButton");
  g.Tap("vibrationButton");
  EXPECT_FALSE(settings().record.vibrate) << "a change lasts for the session";
  EXPECT_TRUE(FilesStartingWith("scrapSettings.dat.damaged-").empty());
  EXPECT_EQ(ReadBytes(kSettingsFile), newer) << "the newer game's file is untouched";
}

TEST_F(SettingsTest, SettingsANewerGameWroteSurviveAChangeHere) {
  const std::vector<uint8_t> newer = EncodeSettingsValues({{2, 0, 1, 0, 1, 4}, {}});
  WriteBytes(kSettingsFile, newer);
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  EXPECT_EQ(settings().record, kVersionOneChoices);
  EXPECT_EQ(settings().Notice(), "");
  g.Tap("settingsButton");
  g.Tap("vibrationButton");
  // The whole file is compared: vibration goes from 0 to 1, and the trailing 1 and 4, which have
  // no row here, keep their places.
  EXPECT_EQ(ReadBytes(kSettingsFile), EncodeSettingsValues({{2, 1, 1, 0, 1, 4}, {}}));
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
  // The second run did end, as the count of 2 shows, so the unchanged number of buzzes comes from
  // the setting and not from a run still going.
  EXPECT_EQ(g.scene().statistics.record.scrapRuns, 2);
  EXPECT_EQ(g.app.vibrations, 1);
}

TEST_F(SettingsTest, TheBuzzNeedsNoStatistics) {
  StartGame();
  TestScene& g = game();
  // With no statistics to report to, the view has to skip the count and still buzz. No button is
  // tapped here, so the run that ends within the 61 seconds needs no tap to get going.
  g.scene().scrapRunView.statistics = nullptr;
  g.RunSeconds(61);
  EXPECT_EQ(g.app.vibrations, 1);
  EXPECT_EQ(g.scene().statistics.record.scrapRuns, 0);
}

TEST_F(SettingsTest, WithoutTheConfirmationPrestigeRunsWhereTheWarningWouldShow) {
  StartGame();
  TestScene& g = game();
  g.RunFrames(1);
  g.Tap("settingsButton");
  g.Tap("confirmPrestigeSettingButton");
  // No coins: still refused.
  g.soulCoins().inactiveSoulCoins = 0;
  // Turning the confirmation off removes the question, not the check for coins, so this call has
  // to stop at the warning panel.
  g.prestige().PreActivatePrestige();
  EXPECT_TRUE(element("noSoulCoinsWarningPanel").ActiveSelf());
  EXPECT_EQ(g.scene().statistics.record.prestiges, 0);
  element("noSoulCoinsWarningPanel").SetActive(false);

  g.soulCoins().inactiveSoulCoins = 60;
  // With 60 coins waiting, the same call has to carry out the Prestige itself: the question stays
  // hidden, one Prestige is counted, and the waiting coins drop to 0.
  g.prestige().PreActivatePrestige();
  EXPECT_FALSE(element("activatePrestigeWarningPanel").ActiveSelf());
  EXPECT_EQ(g.scene().statistics.record.prestiges, 1);
  EXPECT_EQ(g.soulCoins().inactiveSoulCoins, 0);
}

}  // namespace
}  // namespace ss::testing
