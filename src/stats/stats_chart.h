#pragma once

// The net-worth chart as the page draws it: the series scaled into a 1000 x 1000 box (x right, y
// up), a logarithmic axis once the values span more than three decades, the axis labels in the
// game's own amount texts, and the Prestiges as marks along x. The page only draws what it gets.

#include <string>
#include <vector>

#include "stats/stats_record.h"

namespace ss {

struct ChartTick {
  int at = 0;  // 0..1000 along the axis
  std::string label;
};

struct NetWorthChart {
  bool logScale = false;
  // "x,y x,y …", integers 0..1000; empty with fewer than two points.
  std::string points;
  // The x of each Prestige inside the chart's time span, "x x …".
  std::string marks;
  std::vector<ChartTick> yTicks;
  std::vector<ChartTick> xTicks;
  // A sentence for those who cannot see the chart.
  std::string summary;
};

inline constexpr int kChartSize = 1000;
// Values spanning more than this ratio get a logarithmic axis.
inline constexpr double kLogScaleRatio = 1000.0;

// `now` is the live state, drawn after the last sample.
NetWorthChart MakeNetWorthChart(const std::vector<StatsSample>& series,
                                const std::vector<PrestigeMark>& prestiges, const StatsSample& now);
// The same into `chart`, whose texts keep their buffers: the panel redraws it every minute.
void MakeNetWorthChart(const std::vector<StatsSample>& series,
                       const std::vector<PrestigeMark>& prestiges, const StatsSample& now,
                       NetWorthChart& chart);

// "45 min", "3 h 20 min", "2 d 4 h": a span of play.
std::string PlayTimeText(double minutes);
void AppendPlayTime(std::string& out, double minutes);

}  // namespace ss
