// Floating texts: where a copy lands, what it says, and how long it lives.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hosts/headless/headless_platform.h"
#include "presentation/scrolling_score.h"
#include "scene/scene_builder.h"
#include "support/bare_services.h"
#include "support/test_scene.h"

namespace ss {
namespace {

// Records every float range asked for and answers from a script of fractions of that range.
class ScriptedRandom final : public RandomSource {
 public:
  int Range(int minInclusive, int /*maxInclusive*/) override { return minInclusive; }
  // The range is recorded before the fraction is chosen, so the first draw uses index 0, and the
  // script starts over when it runs out. With fractions 0.25 and 0.75 and a range of 0 to 120, the
  // draws give 30, 90, 30 and so on. An empty script answers with the maximum.
  float Range(float minInclusive, float maxInclusive) override {
    ranges.emplace_back(minInclusive, maxInclusive);
    const float f = fractions.empty() ? 1.0f : fractions[(ranges.size() - 1) % fractions.size()];
    return minInclusive + f * (maxInclusive - minInclusive);
  }
  std::vector<float> fractions;
  // One entry for each float draw, in order. Its size also selects the next fraction, so clearing
  // it would restart the script.
  std::vector<std::pair<float, float>> ranges;
};

constexpr float kAnchorX = 160.0f;
constexpr float kAnchorY = 56.0f;
constexpr float kAnchorWidth = 120.0f;
// 1.25 is exact in binary, as are the sums with the frame times 10 and 10.5, so the expiry test
// can check the very moment a copy ends.
constexpr float kClip = 1.25f;

// A ScrollingScore on its own element tree: a row holding an anchor, and the three templates.
struct Floats : testing::ServicesWith<ScriptedRandom> {
  Floats() {
    SceneBuilder builder(view);
    row = &builder.Group("row", nullptr);
    anchor = &builder.Group("anchor", row, {}, Rect{kAnchorX, kAnchorY, kAnchorWidth});
    score.valueText = &builder.FloatTemplate("valueText", nullptr, "float", kClip);
    score.tapText = &builder.FloatTemplate("tapText", nullptr, "float", kClip);
    // Twice the clip length of the other two, so a life taken from the wrong template shows up.
    score.noCashText = &builder.FloatTemplate("noCashText", nullptr, "float", 2 * kClip);
    // A start other than zero reveals a life that is not counted from the moment of creation: a
    // gain text made now ends at 11.25 s, not at 1.25 s.
    clock.SetFrameTime(10.0f);
  }
  // Needs at least one copy made before the call, since back() on an empty list is undefined.
  const ViewBindings::CopyPlacement& LastCopy() const { return view.CreatedCopies().back(); }
  static std::string TextOf(Element* copy) {
    return copy != nullptr && copy->FirstLabelInChildren() != nullptr
               ? copy->FirstLabelInChildren()->Text()
               : "<none>";
  }

  // The base class is constructed before the members, so services is ready when the score takes
  // it.
  ScrollingScore score{services};
  Element* row = nullptr;
  Element* anchor = nullptr;
};

TEST(GainText, ShowsPlusTheAmountInTheGeneralFormat) {
  struct Case {
    double amount;
    const char* text;
  };
  // 0.1 + 0.2 is slightly more than 0.3 in a double, so that case checks that the stray last
  // digits are not shown. 1e15 checks the change to exponent form, which 1234567 does not reach.
  for (const Case c : {Case{7, "+7"}, Case{0, "+0"}, Case{12.5, "+12.5"}, Case{0.1 + 0.2, "+0.3"},
                       Case{1234567, "+1234567"}, Case{1e15, "+1E+15"}}) {
    SCOPED_TRACE(c.text);
    Floats f;
    f.score.runAnimation(c.amount, f.anchor);
    EXPECT_EQ(Floats::TextOf(f.score.newScoreText), c.text);
  }
}

TEST(FloatingTexts, EachKindShiftsRightByItsOwnRangeFromTheAnchor) {
  struct Case {
    const char* kind;
    float fraction;
    float maxShift;  // 0: no random draw at all
  };
  // A gain shifts by up to a tenth of the anchor's width, here 12, and a tap by up to the full
  // 120. So a gain at fraction 1 lands at x = 172 and a tap at 0.5 lands at 220, while a message
  // stays at 160.
  for (const Case c : {Case{"gain", 0.0f, kAnchorWidth / 10}, Case{"gain", 1.0f, kAnchorWidth / 10},
                       Case{"tap", 0.5f, kAnchorWidth}, Case{"tap", 1.0f, kAnchorWidth},
                       Case{"message", 1.0f, 0.0f}}) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.fraction));
    Floats f;
    f.random.fractions = {c.fraction};
    const std::string kind = c.kind;
    Vector3 recorded;
    Element* copy = nullptr;
    // Each kind keeps its own recorded position and last copy, so the results are gathered here
    // and one set of checks serves all three.
    if (kind == "gain") {
      f.score.runAnimation(5, f.anchor);
      recorded = f.score.vector3;
      copy = f.score.newScoreText;
    } else if (kind == "tap") {
      f.score.runTapAnimation(1.0f, f.anchor);
      recorded = f.score.tapVector3;
      copy = f.score.newTapText;
    } else {
      f.score.runNoCashAnimation("Not Enough Cash!", f.anchor);
      recorded = f.score.noCashVector3;
      copy = f.score.newNoCashText;
    }
    ASSERT_NE(copy, nullptr);
    if (c.maxShift == 0.0f) {
      EXPECT_TRUE(f.random.ranges.empty());
    } else {
      // Exactly one draw: the shift is horizontal only, and a second draw for y would show here.
      ASSERT_EQ(f.random.ranges.size(), 1u);
      EXPECT_FLOAT_EQ(f.random.ranges[0].first, 0.0f);
      EXPECT_FLOAT_EQ(f.random.ranges[0].second, c.maxShift);
    }
    const float x = kAnchorX + (c.maxShift == 0.0f ? 0.0f : c.fraction * c.maxShift);
    EXPECT_FLOAT_EQ(recorded.x, x);
    EXPECT_FLOAT_EQ(recorded.y, kAnchorY);
    EXPECT_FLOAT_EQ(recorded.z, 0.0f);
    // The copy sits beside the anchor, under the anchor's parent, where it was recorded.
    EXPECT_EQ(copy->Parent(), f.row);
    EXPECT_FLOAT_EQ(f.LastCopy().x, x);
    EXPECT_FLOAT_EQ(f.LastCopy().y, kAnchorY);
  }
}

TEST(FloatingTexts, TapAndMessageTexts) {
  Floats f;
  f.score.runTapAnimation(1.0f, f.anchor);
  EXPECT_EQ(Floats::TextOf(f.score.newTapText), "-1");
  f.score.runTapAnimation(5.0f, f.anchor);
  EXPECT_EQ(Floats::TextOf(f.score.newTapText), "-5");
  f.score.runNoCashAnimation("Not Enough Materials!", f.anchor);
  EXPECT_EQ(Floats::TextOf(f.score.newNoCashText), "Not Enough Materials!");
  f.score.runNoCashAnimation({}, f.anchor);
  EXPECT_EQ(Floats::TextOf(f.score.newNoCashText), "");
}

TEST(FloatingTexts, TwoTapsInOneFrameMakeTwoCopiesAtTheirOwnPositions) {
  Floats f;
  // Two different fractions place the copies at 190 and 250, so a position shared between them
  // would be noticed.
  f.random.fractions = {0.25f, 0.75f};
  f.score.runTapAnimation(1.0f, f.anchor);
  // Taken before the second tap, which overwrites the field.
  Element* first = f.score.newTapText;
  f.score.runTapAnimation(1.0f, f.anchor);
  Element* second = f.score.newTapText;
  ASSERT_NE(first, second);
  EXPECT_EQ(f.view.LiveCopies(), 2u);
  ASSERT_EQ(f.view.CreatedCopies().size(), 2u);
  EXPECT_FLOAT_EQ(f.view.CreatedCopies()[0].x, kAnchorX + 0.25f * kAnchorWidth);
  EXPECT_FLOAT_EQ(f.view.CreatedCopies()[1].x, kAnchorX + 0.75f * kAnchorWidth);
  // The last-copy field only records the newest; the first lives on.
  EXPECT_EQ(Floats::TextOf(first), "-1");
}

TEST(FloatingTexts, CopiesLiveExactlyTheirTemplatesClipLength) {
  Floats f;
  f.score.runAnimation(3, f.anchor);                         // made at 10 s, clip 1.25 s
  f.score.runNoCashAnimation("Not Enough Cash!", f.anchor);  // clip 2.5 s
  f.clock.SetFrameTime(10.5f);
  f.score.runAnimation(4, f.anchor);  // made at 10.5 s
  // The copy records a length of time, not the moment it ends.
  EXPECT_EQ(f.LastCopy().life, kClip);

  // The three copies end at 11.25 s, 12.5 s and 11.75 s in the order they were made. Each later
  // call names exactly one of these moments, so a copy must go when its time is reached, not only
  // once it has passed.
  f.view.DestroyExpired(11.2f);
  EXPECT_EQ(f.view.LiveCopies(), 3u);
  f.view.DestroyExpired(11.25f);
  EXPECT_EQ(f.view.LiveCopies(), 2u);
  f.view.DestroyExpired(11.75f);
  EXPECT_EQ(f.view.LiveCopies(), 1u);
  f.view.DestroyExpired(12.5f);
  EXPECT_EQ(f.view.LiveCopies(), 0u);
}

TEST(FloatingTexts, AMissingAnchorOrTemplateMakesNothing) {
  Floats f;
  f.score.runAnimation(1, nullptr);
  f.score.runTapAnimation(1, nullptr);
  f.score.runNoCashAnimation("x", nullptr);
  // The anchor is valid from here on, so the missing template alone has to stop the copy.
  f.score.valueText = nullptr;
  f.score.runAnimation(1, f.anchor);
  EXPECT_EQ(f.view.LiveCopies(), 0u);
  EXPECT_EQ(f.score.newScoreText, nullptr);
}

TEST(FloatingTexts, AScrapRunWithNoChipsStillFloatsPlusZeroAtTheChips) {
  bool sawZero = false;
  // What a run yields depends on the seed, so seeds are tried in turn until one gives no chips,
  // and the loop then ends.
  for (uint64_t seed = 1; seed <= 30 && !sawZero; ++seed) {
    testing::TestScene t(seed);
    t.RunFrames(1);
    for (int i = 0; i < 60; ++i) {
      ASSERT_TRUE(t.game().Press("scrapRunButton"));
    }
    t.RunFrames(1);
    if (t.scene().scrapRun.ComputerChipsValue() != 0) {
      continue;
    }
    sawZero = true;
    const auto texts = t.FloatingTexts();
    ASSERT_FALSE(texts.empty());
    // Each entry is the text, an @ and the name of its anchor. The zero at the chips is expected
    // to be the last one listed.
    EXPECT_EQ(texts.back(), "+0@chipsTextTransform");
  }
  // Without this check the test would pass having verified nothing if all 30 seeds gave chips.
  EXPECT_TRUE(sawZero) << "no seed gave a run without chips";
}

}  // namespace
}  // namespace ss
