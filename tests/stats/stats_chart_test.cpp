// The net-worth chart data: the axis turns logarithmic past three decades, points and marks are
// scaled into the box, the labels are the game's amount texts.

#include "stats/stats_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ss {
namespace {

std::vector<StatsSample> Series(std::initializer_list<double> networths) {
  std::vector<StatsSample> out;
  double minute = 1;
  for (double n : networths) {
    out.push_back({minute++, n, 0, 0});
  }
  return out;
}

TEST(NetWorthChart, TheAxisIsLogarithmicOnlyPastThreeDecades) {
  struct Case {
    std::initializer_list<double> values;
    bool log;
  };
  for (const Case& c :
       {Case{{10, 5000, 10000}, false},                           // exactly three decades
        Case{{10, 5000, 10001}, true}, Case{{0, 1, 2000}, true},  // zero is left out of the span
        Case{{0, 0, 0}, false}}) {
    const std::vector<StatsSample> series = Series(c.values);
    const NetWorthChart chart =
        MakeNetWorthChart({series.begin(), series.end() - 1}, {}, series.back());
    EXPECT_EQ(chart.logScale, c.log) << chart.points;
  }
}

TEST(NetWorthChart, PointsTicksAndMarksAreScaledIntoTheBox) {
  // 1, 1000, 1e6 on a log axis: evenly spaced, from the bottom to the top.
  const NetWorthChart log =
      MakeNetWorthChart(Series({1, 1000}), {{1.5, 500}, {99, 1}}, {3, 1e6, 0, 0});
  EXPECT_TRUE(log.logScale);
  EXPECT_EQ(log.points, "0,0 500,500 1000,1000");
  EXPECT_EQ(log.marks, "250") << "a mark outside the span is left out";
  ASSERT_FALSE(log.yTicks.empty());
  EXPECT_EQ(log.yTicks.front().label, "1");
  EXPECT_EQ(log.yTicks.back().label, "1M");
  EXPECT_EQ(log.yTicks.back().at, 1000);
  EXPECT_EQ(log.xTicks.back().label, "3 min");
  EXPECT_NE(log.summary.find("logarithmic"), std::string::npos);
  EXPECT_NE(log.summary.find("1 Prestige marked"), std::string::npos);

  const NetWorthChart linear = MakeNetWorthChart(Series({0, 50}), {}, {3, 100, 0, 0});
  EXPECT_FALSE(linear.logScale);
  EXPECT_EQ(linear.points, "0,0 500,500 1000,1000");
  EXPECT_EQ(linear.yTicks.back().label, "100");

  // One point is no line yet; a value that is not a number is left out.
  EXPECT_EQ(MakeNetWorthChart({}, {}, {0, 5, 0, 0}).points, "");
  EXPECT_EQ(MakeNetWorthChart(Series({std::nan("")}), {}, {2, 5, 0, 0}).points, "");
}

bool SameChart(const NetWorthChart& a, const NetWorthChart& b) {
  auto sameTicks = [](const std::vector<ChartTick>& x, const std::vector<ChartTick>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
      return p.at == q.at && p.label == q.label;
    });
  };
  return a.logScale == b.logScale && a.points == b.points && a.marks == b.marks &&
         a.summary == b.summary && sameTicks(a.yTicks, b.yTicks) && sameTicks(a.xTicks, b.xTicks);
}

// The panel redraws one chart in place every minute: whatever it held before (more ticks, marks,
// a log axis, or points at all), the chart comes out as a fresh one would.
TEST(NetWorthChart, ARedrawnChartEqualsAFreshOne) {
  struct Case {
    std::vector<StatsSample> series;
    std::vector<PrestigeMark> marks;
    StatsSample now;
  };
  const std::vector<Case> cases = {
      {Series({1, 1e9, 1e30}), {{1.5, 5}, {2, 6}}, {4, 1e31, 0, 0}},  // log, many ticks, marks
      {Series({0, 50}), {}, {3, 100, 0, 0}},                          // linear, no marks
      {Series({7}), {}, {0.5, 3, 0, 0}},                              // one point: no chart
      {Series({2, 4, 8}), {{2.5, 1}}, {9, std::nan(""), 0, 0}},       // live value left out
  };
  NetWorthChart reused;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.series.size());
      MakeNetWorthChart(c.series, c.marks, c.now, reused);
      EXPECT_TRUE(SameChart(reused, MakeNetWorthChart(c.series, c.marks, c.now))) << reused.points;
    }
  }
}

TEST(PlayTime, ShowsTheTwoLargestUnits) {
  EXPECT_EQ(PlayTimeText(0), "0 min");
  EXPECT_EQ(PlayTimeText(59.9), "59 min");
  EXPECT_EQ(PlayTimeText(60), "1 h");
  EXPECT_EQ(PlayTimeText(200), "3 h 20 min");
  EXPECT_EQ(PlayTimeText(3 * 24 * 60 + 61), "3 d 1 h");
}

}  // namespace
}  // namespace ss
