#include "stats/stats_chart.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "state/amount_display.h"

namespace ss {

namespace {

const std::array<std::string, kEndingCount>& ShortEndings() {
  static const std::array<std::string, kEndingCount> table = MakeEndingTable(kShortEndings);
  return table;
}

// The stock labels' short form: "950", "12.3K", "4.5M".
std::string AmountLabel(double value) {
  const AmountText t = ItemAmountText(value, ShortEndings());
  return t.number + t.suffix;
}

int Clamp(double v) {
  if (!(v >= 0)) {
    return 0;
  }
  return static_cast<int>(std::lround(std::min(v, static_cast<double>(kChartSize))));
}

}  // namespace

std::string PlayTimeText(double minutes) {
  const auto total = static_cast<long long>(std::max(0.0, std::floor(minutes)));
  const long long days = total / (24 * 60);
  const long long hours = total / 60 % 24;
  const long long mins = total % 60;
  if (days > 0) {
    return std::to_string(days) + " d" + (hours > 0 ? " " + std::to_string(hours) + " h" : "");
  }
  if (hours > 0) {
    return std::to_string(hours) + " h" + (mins > 0 ? " " + std::to_string(mins) + " min" : "");
  }
  return std::to_string(mins) + " min";
}

NetWorthChart MakeNetWorthChart(const std::vector<StatsSample>& series,
                                const std::vector<PrestigeMark>& prestiges,
                                const StatsSample& now) {
  std::vector<StatsSample> points;
  points.reserve(series.size() + 1);
  for (const StatsSample& s : series) {
    if (std::isfinite(s.networth)) {
      points.push_back(s);
    }
  }
  if (std::isfinite(now.networth) && (points.empty() || now.minute >= points.back().minute)) {
    points.push_back(now);
  }

  NetWorthChart chart;
  if (points.size() < 2) {
    chart.summary = "Net worth over time: the chart starts after a minute of play.";
    return chart;
  }

  const double x0 = points.front().minute;
  const double x1 = std::max(points.back().minute, x0 + 1.0);
  double top = 0;
  double smallestPositive = 0;
  for (const StatsSample& p : points) {
    top = std::max(top, p.networth);
    if (p.networth > 0 && (smallestPositive == 0 || p.networth < smallestPositive)) {
      smallestPositive = p.networth;
    }
  }
  chart.logScale = smallestPositive > 0 && top / smallestPositive > kLogScaleRatio;

  // y of a value, 0..1000.
  double lowExp = 0;
  double highExp = 1;
  if (chart.logScale) {
    lowExp = std::floor(std::log10(smallestPositive));
    highExp = std::ceil(std::log10(top));
    if (highExp <= lowExp) {
      highExp = lowExp + 1;
    }
  }
  const double linearTop = top > 0 ? top : 1.0;
  auto yOf = [&](double v) -> double {
    if (chart.logScale) {
      // Zero and below sit on the bottom line.
      if (!(v > 0)) {
        return 0;
      }
      return (std::log10(v) - lowExp) / (highExp - lowExp) * kChartSize;
    }
    return std::max(v, 0.0) / linearTop * kChartSize;
  };
  auto xOf = [&](double minute) { return (minute - x0) / (x1 - x0) * kChartSize; };

  for (const StatsSample& p : points) {
    if (!chart.points.empty()) {
      chart.points += ' ';
    }
    chart.points +=
        std::to_string(Clamp(xOf(p.minute))) + "," + std::to_string(Clamp(yOf(p.networth)));
  }
  for (const PrestigeMark& m : prestiges) {
    if (m.minute >= x0 && m.minute <= x1) {
      if (!chart.marks.empty()) {
        chart.marks += ' ';
      }
      chart.marks += std::to_string(Clamp(xOf(m.minute)));
    }
  }

  if (chart.logScale) {
    // One tick per decade, or per few decades when there are many.
    const int decades = static_cast<int>(highExp - lowExp);
    const int step = std::max(1, (decades + 4) / 5);
    for (int e = static_cast<int>(lowExp); e <= static_cast<int>(highExp); e += step) {
      chart.yTicks.push_back({Clamp(yOf(std::pow(10.0, e))), AmountLabel(std::pow(10.0, e))});
    }
  } else {
    for (int i = 0; i <= 2; ++i) {
      const double v = linearTop * i / 2.0;
      chart.yTicks.push_back({Clamp(yOf(v)), AmountLabel(v)});
    }
  }
  chart.xTicks.push_back({0, PlayTimeText(x0)});
  chart.xTicks.push_back({kChartSize, PlayTimeText(x1)});

  chart.summary = "Net worth over " + PlayTimeText(x1 - x0) + " of play" +
                  (chart.logScale ? ", on a logarithmic scale" : "") + ": from $" +
                  AmountLabel(points.front().networth) + " to $" +
                  AmountLabel(points.back().networth) + ", at best $" + AmountLabel(top) + ".";
  if (!chart.marks.empty()) {
    const auto count = std::count(chart.marks.begin(), chart.marks.end(), ' ') + 1;
    chart.summary +=
        " " + std::to_string(count) + (count == 1 ? " Prestige" : " Prestiges") + " marked.";
  }
  return chart;
}

}  // namespace ss
