// The tutorial: start-up, each step pressing the real control under its highlight, the step-3
// sale count, and the completion flag that keeps a finished tutorial hidden after a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/nrbf_reader.h"
#include "support/test_scene.h"

namespace ss {
namespace {

using testing::TestScene;

// Returns the numbers of the active highlights in rising order, counted from 1 as the steps are,
// so {3} means that only step 3 shows. A highlight that was not built is null and counts as not
// shown.
std::vector<int> ShownHighlights(Tutorial& inv) {
  std::vector<int> shown;
  const Element* highlights[] = {
      inv.step1Transform, inv.step2Transform,  inv.step3Transform,  inv.step4Transform,
      inv.step5Transform, inv.step6Transform,  inv.step7Transform,  inv.step8Transform,
      inv.step9Transform, inv.step10Transform, inv.step11Transform,
  };
  // The bound must match the length of the list above; a highlight added there is not looked at
  // until this number grows too.
  for (int i = 0; i < 11; ++i) {
    if (highlights[i] != nullptr && highlights[i]->ActiveSelf()) {
      shown.push_back(i + 1);
    }
  }
  return shown;
}

// Asks for the active state because the tutorial canvas is an element panel. The canvas must
// exist, as the pointer is not checked.
bool OverlayShowing(Tutorial& inv) {
  return inv.tutorialCanvas->ActiveSelf();
}

TEST(Tutorial, ANewPlayerSeesTheOverlayWithTheFirstHighlightOnly) {
  TestScene t;
  t.RunFrames(1);
  EXPECT_TRUE(OverlayShowing(t.scene().tutorial));
  // The whole list is compared, so a second highlight left on fails the test just as a missing
  // first one does.
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{1});
}

TEST(Tutorial, AFinishedTutorialShowsNothingAfterARestart) {
  TestScene t;
  t.RunFrames(1);
  // Called directly, without steps 1 to 10: the last step alone is enough to mark the tutorial as
  // completed.
  t.scene().tutorial.Step11();
  // The main file of a game never played gives way to the backup at the load; a finished
  // tutorial has played.
  t.money().balance = 3;
  t.Restart();
  t.RunFrames(1);
  EXPECT_TRUE(t.inventory().tutorialCompleted);
  EXPECT_FALSE(OverlayShowing(t.scene().tutorial));
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{});
}

TEST(Tutorial, AnUnfinishedTutorialStartsAgainFromStepOne) {
  TestScene t;
  t.RunFrames(1);
  // Ten wires are more than the five step 1 waits for, so a single call moves on to step 2.
  t.inventory().stock[ItemKind::ElectricalWires] = 10;
  t.scene().tutorial.Step1();
  t.scene().tutorial.Step2();
  ASSERT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{3});
  // Step 3 was reached but the tutorial not completed, so after the restart the highlight is back
  // at 1: the step reached is not carried over.
  t.Restart();
  t.RunFrames(1);
  EXPECT_TRUE(OverlayShowing(t.scene().tutorial));
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{1});
}

TEST(Tutorial, StepOnePressesTheScrapRunAndWaitsForFiveWires) {
  TestScene t;
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  // One wire short of the five needed. The step still presses the Scrap Run, as the shorter
  // cooldown and the tap text show, but the highlight stays where it is.
  inv.stock[ItemKind::ElectricalWires] = 4;
  const float countdown = t.scene().scrapRun.cooldown;
  t.scene().tutorial.Step1();
  EXPECT_LT(t.scene().scrapRun.cooldown, countdown) << "the Scrap Run was tapped";
  EXPECT_EQ(t.FloatingTexts().size(), 1u) << "with its tap text";
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{1});

  // Exactly five is enough, so the limit itself counts as reached.
  inv.stock[ItemKind::ElectricalWires] = 5;
  t.scene().tutorial.Step1();
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{2});
}

TEST(Tutorial, StepThreeCountsThreeSalesDownAndAFourthDoesNothing) {
  TestScene t;
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  inv.stock[ItemKind::ElectricalWires] = 10;
  t.scene().tutorial.Step1();
  t.scene().tutorial.Step2();
  EXPECT_TRUE(t.money().salePanels[ItemKind::ElectricalWires].canvas->Drawing())
      << "step 2 opened the wires sale panel";
  EXPECT_EQ(t.scene().tutorial.step3InfoText->Text(), "Tap the \"Sell\" button \n3 times");

  // The texts expected after the first, second and third sale. Only the count of one takes the
  // singular "time"; zero goes back to "times".
  const char* after[] = {"Tap the \"Sell\" button \n2 times", "Tap the \"Sell\" button \n1 time",
                         "Tap the \"Sell\" button \n0 times"};
  // Each pass sells one wire, taking the stock from 10 to 9, 8 and 7. The highlight is checked
  // before the sale, so it must still be on step 3 when the third sale begins and move only after
  // it.
  for (int sale = 0; sale < 3; ++sale) {
    SCOPED_TRACE(sale);
    EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{3});
    t.scene().tutorial.Step3();
    EXPECT_EQ(inv.stock[ItemKind::ElectricalWires], 9 - sale);
    EXPECT_EQ(t.scene().tutorial.step3InfoText->Text(), after[sale]);
  }
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{4});
  EXPECT_FALSE(t.money().salePanels[ItemKind::ElectricalWires].canvas->Drawing());

  // The balance is kept to show that a fourth call sells nothing: stock, money, counter, text and
  // highlight must all stay as the third sale left them.
  const double balance = t.money().balance;
  t.scene().tutorial.Step3();
  EXPECT_EQ(inv.stock[ItemKind::ElectricalWires], 7);
  EXPECT_EQ(t.money().balance, balance);
  EXPECT_EQ(t.scene().tutorial.step3Counter, 3);
  EXPECT_EQ(t.scene().tutorial.remainingClicks, 0);
  EXPECT_EQ(t.scene().tutorial.step3InfoText->Text(), after[2]);
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{4});
}

// Step 2's control can be used again once step 3 is done: the sales are counted afresh and the
// instruction never asks for fewer than none.
TEST(Tutorial, StepTwoAgainAsksForThreeSalesAfresh) {
  TestScene t;
  t.RunFrames(1);
  Tutorial& tutorial = t.scene().tutorial;
  // Twenty wires cover all three rounds, so no sale can fail for want of stock. They also let step
  // 1 pass with one call.
  t.inventory().ElectricalWires(20);
  tutorial.Step1();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    tutorial.Step2();
    EXPECT_EQ(tutorial.step3InfoText->Text(), "Tap the \"Sell\" button \n3 times");
    // One call more than the three sales asked for, so each round also checks that the surplus
    // call cannot push the remaining count below zero.
    for (int sale = 0; sale < 4; ++sale) {
      tutorial.Step3();
      EXPECT_GE(tutorial.remainingClicks, 0);
      // A minus sign in the instruction would mean that a negative count had reached the player.
      EXPECT_EQ(tutorial.step3InfoText->Text().find('-'), std::string::npos)
          << tutorial.step3InfoText->Text();
    }
    EXPECT_EQ(tutorial.remainingClicks, 0);
    EXPECT_EQ(tutorial.step3Counter, 3);
  }
  // Three rounds of three sales make 9 and leave 11 wires. Had the fourth call of each round sold
  // as well, 12 would be gone and 8 left.
  EXPECT_EQ(t.inventory().ElectricalWires(), 20 - 9);
}

// A new player taps every highlight's control in turn; each step does its work through the real
// control under the highlight.
TEST(Tutorial, TappingEveryHighlightWalksThroughTheGameToTheHelpPanel) {
  TestScene t;
  t.RunFrames(1);
  Inventory& inv = t.inventory();
  t.RunSeconds(61.0);  // the first Scrap Run ends under the overlay
  ASSERT_GE(inv.stock[ItemKind::ElectricalWires], 5);

  struct Step {
    const char* button;
    const char* target;  // the element its highlight sits over
    // Tells whether the tap had its effect in the game. It is a plain function pointer, so the
    // lambdas cannot capture anything and get the scene as their argument. Rows that just return
    // true rely on the other checks in the loop.
    bool (*done)(TestScene&);
  };
  // The rows are in the order of play, each starting from the state the one before it left. Step 3
  // has three rows because its highlight stays until three wires are sold, and only the last of
  // them expects the sale panel to be closed.
  const Step steps[] = {
      {"step1Button", "scrapRunButton", [](TestScene&) { return true; }},
      {"step2Button", "electricalWiresIconButton",
       [](TestScene& s) {
         return s.money().salePanels[ItemKind::ElectricalWires].canvas->Drawing();
       }},
      {"step3Button", "sellWiresButton", [](TestScene&) { return true; }},
      {"step3Button", "sellWiresButton", [](TestScene&) { return true; }},
      {"step3Button", "sellWiresButton",
       [](TestScene& s) {
         return !s.money().salePanels[ItemKind::ElectricalWires].canvas->Drawing();
       }},
      {"step4Button", "balanceText", [](TestScene&) { return true; }},
      {"step5Button", "processingButton",
       [](TestScene& s) { return s.scene().workarea.cards.processingCanvas->Drawing(); }},
      {"step6Button", "processWiresText", [](TestScene&) { return true; }},
      {"step7Button", "processWiresButton",
       [](TestScene& s) { return s.inventory().stock[ItemKind::MillberryCopper] > 0; }},
      {"step8Button", "sellMillberryButton",
       [](TestScene& s) {
         return s.money().salePanels[ItemKind::MillberryCopper].canvas->Drawing() &&
                !s.scene().workarea.cards.processingCanvas->Drawing();
       }},
      {"step9Button", "millberryAutoButton",
       [](TestScene& s) { return s.money().AutoSelling(ItemKind::MillberryCopper); }},
      {"step10Button", "millberryProgressBarSell",
       [](TestScene& s) {
         return !s.money().salePanels[ItemKind::MillberryCopper].canvas->Drawing();
       }},
      {"step11Button", "helpButton",
       [](TestScene& s) {
         return s.scene().panels.Find(Panel::HelpCanvas)->Drawing() &&
                !s.scene().panels.helpButton->ActiveSelf();
       }},
  };
  // Read after the wait, since the Scrap Run has added wires by then; the check at the end is
  // relative to this amount.
  const double wires = inv.stock[ItemKind::ElectricalWires];
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    // The tapped button is a child of its highlight, so the parent is the element that carries the
    // target.
    const Element& highlight = *t.element(s.button).Parent();
    // Checked before the tap: every row must find exactly one highlight, and the next line makes
    // sure it is the one about to be tapped.
    EXPECT_EQ(ShownHighlights(t.scene().tutorial).size(), 1u);
    EXPECT_TRUE(highlight.ActiveSelf());
    ASSERT_NE(highlight.Target(), nullptr);
    EXPECT_EQ(highlight.Target()->Name(), s.target);
    t.Tap(s.button);
    EXPECT_TRUE(s.done(t));
  }
  // Three wires sold, one processing paid, and one Millberry Copper sold at once by the switch.
  EXPECT_EQ(t.money().balance, 3 - 0.5 + t.money().Value(ItemKind::MillberryCopper));
  // Three wires went in the sales of step 3 and one more was used up by the processing in step 7.
  EXPECT_EQ(inv.stock[ItemKind::ElectricalWires], wires - 3 - 1);
  EXPECT_FALSE(OverlayShowing(t.scene().tutorial));
  EXPECT_EQ(ShownHighlights(t.scene().tutorial), std::vector<int>{});
  EXPECT_TRUE(inv.tutorialCompleted);

  // The flag is in the next save.
  t.game().Focus(false);
  // The save file is read only after this frame has run.
  t.RunFrames(1);
  const auto bytes = t.files->Read("/scrapSave.dat", 1 << 20);
  // Both this and the check of the parse result must end the test on failure, because the lines
  // after them dereference the bytes and the record.
  ASSERT_TRUE(bytes.has_value());
  const ReadResult saved = ReadPlayerData(*bytes);
  ASSERT_TRUE(saved.ok()) << saved.error.ToString();
  EXPECT_TRUE(saved.data->tutorialCompleted);
}

}  // namespace
}  // namespace ss
