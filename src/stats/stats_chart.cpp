/*
 * Turns net worth samples, Prestige marks and the live state into what a chart draws: point
 * coordinates, mark positions, axis ticks and a text summary. MakeNetWorthChart first finds the
 * ends of the series and its extremes, settles on a linear or logarithmic scale from them, and
 * only then places points, marks and ticks, since xOf and yOf depend on those figures. The
 * overload that fills a given chart reuses its buffers, so each part is cleared or resized on
 * every call.
 */
#include "stats/stats_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/number_format.h"
#include "state/amount_display.h"

namespace ss {

namespace {

// The stock labels' short form: "950", "12.3K", "4.5M".
void AppendAmountLabel(std::string& out, double value) {
  AppendShortAmount(out, value);
}

void AppendInt(std::string& out, long long value) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end.ptr);
}

int Clamp(double v) {
  // The negated comparison sends not-a-number to 0 along with negatives. Large values are capped
  // before rounding, so lround stays in range.
  if (!(v >= 0)) {
    return 0;
  }
  return static_cast<int>(std::lround(std::min(v, static_cast<double>(kChartSize))));
}

// The tick at `index`, its label emptied: an entry already there keeps its label's buffer.
ChartTick& TickAt(std::vector<ChartTick>& ticks, std::size_t index) {
  // Grows the list by one at most, so index must not pass ticks.size(); callers fill ticks in
  // order from 0.
  if (index == ticks.size()) {
    ticks.emplace_back();
  }
  ChartTick& tick = ticks[index];
  tick.label.clear();
  return tick;
}

// "<large><largeUnit>", then " <small><smallUnit>" unless the smaller amount is 0.
void AppendTwoUnits(std::string& out, long long large, const char* largeUnit, long long small,
                    const char* smallUnit) {
  AppendInt(out, large);
  out += largeUnit;
  if (small > 0) {
    out += ' ';
    AppendInt(out, small);
    out += smallUnit;
  }
}

}  // namespace

void AppendPlayTime(std::string& out, double minutes) {
  // Not-a-number gives 0, as negatives do, because max keeps its first argument when the
  // comparison fails. 1505 minutes is 1 day, 1 hour and 5 minutes and reads "1 d 1 h": only the
  // two largest units are shown.
  const auto total = static_cast<long long>(std::max(0.0, std::floor(minutes)));
  const long long days = total / (24 * 60);
  const long long hours = total / 60 % 24;
  const long long mins = total % 60;
  if (days > 0) {
    AppendTwoUnits(out, days, " d", hours, " h");
  } else if (hours > 0) {
    AppendTwoUnits(out, hours, " h", mins, " min");
  } else {
    AppendInt(out, mins);
    out += " min";
  }
}

std::string PlayTimeText(double minutes) {
  std::string text;
  AppendPlayTime(text, minutes);
  return text;
}

NetWorthChart MakeNetWorthChart(const std::vector<StatsSample>& series,
                                const std::vector<PrestigeMark>& prestiges,
                                const StatsSample& now) {
  NetWorthChart chart;
  MakeNetWorthChart(series, prestiges, now, chart);
  return chart;
}

void MakeNetWorthChart(const std::vector<StatsSample>& series,
                       const std::vector<PrestigeMark>& prestiges, const StatsSample& now,
                       NetWorthChart& chart) {
  chart.logScale = false;
  chart.points.clear();
  chart.marks.clear();
  chart.summary.clear();

  // The points drawn: the samples with a finite net worth, then the live state unless it lies
  // before the last of them. Walked in place rather than copied out.
  const StatsSample* first = nullptr;
  const StatsSample* last = nullptr;
  std::size_t count = 0;
  for (const StatsSample& s : series) {
    if (std::isfinite(s.networth)) {
      first = first != nullptr ? first : &s;
      last = &s;
      ++count;
    }
  }
  // An equal minute still counts, so right after a sample the live state is drawn at the same x.
  const bool withNow =
      std::isfinite(now.networth) && (last == nullptr || now.minute >= last->minute);
  if (withNow) {
    first = first != nullptr ? first : &now;
    last = &now;
    ++count;
  }
  auto forEachPoint = [&](auto&& visit) {
    for (const StatsSample& s : series) {
      if (std::isfinite(s.networth)) {
        visit(s);
      }
    }
    if (withNow) {
      visit(now);
    }
  };

  // Points and marks are already empty here; the ticks must go too, or a reused chart would keep
  // its old axes.
  if (count < 2) {
    chart.yTicks.clear();
    chart.xTicks.clear();
    chart.summary = "Net worth over time: the chart starts after a minute of play.";
    return;
  }

  const double x0 = first->minute;
  // At least one minute wide, so xOf does not divide by zero when all the points share a minute.
  const double x1 = std::max(last->minute, x0 + 1.0);
  double top = 0;
  double smallestPositive = 0;
  forEachPoint([&](const StatsSample& p) {
    top = std::max(top, p.networth);
    if (p.networth > 0 && (smallestPositive == 0 || p.networth < smallestPositive)) {
      smallestPositive = p.networth;
    }
  });
  chart.logScale = smallestPositive > 0 && top / smallestPositive > kLogScaleRatio;

  // y of a value, 0..1000.
  double lowExp = 0;
  double highExp = 1;
  if (chart.logScale) {
    // Widens the axis to whole decades: 250 and 4,000,000 as smallest and top give exponents 2 and
    // 7, so 10,000 lands at (4 - 2) / 5 of the height.
    lowExp = std::floor(std::log10(smallestPositive));
    highExp = std::ceil(std::log10(top));
    if (highExp <= lowExp) {
      highExp = lowExp + 1;
    }
  }
  // Avoids dividing by zero when no net worth is above 0; all points then sit on the bottom line.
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

  forEachPoint([&](const StatsSample& p) {
    if (!chart.points.empty()) {
      chart.points += ' ';
    }
    AppendInt(chart.points, Clamp(xOf(p.minute)));
    chart.points += ',';
    AppendInt(chart.points, Clamp(yOf(p.networth)));
  });
  long long markCount = 0;
  for (const PrestigeMark& m : prestiges) {
    // Marks outside the drawn span are left out rather than clamped to an edge, and the summary
    // counts only those shown.
    if (m.minute >= x0 && m.minute <= x1) {
      if (!chart.marks.empty()) {
        chart.marks += ' ';
      }
      AppendInt(chart.marks, Clamp(xOf(m.minute)));
      ++markCount;
    }
  }

  std::size_t yCount = 0;
  if (chart.logScale) {
    // One tick per decade, or per few decades when there are many.
    const int decades = static_cast<int>(highExp - lowExp);
    // Rounds decades / 5 up, which gives at most six ticks: 5 decades step by 1, 6 step by 2. With
    // 11 the step is 3, and the last tick falls two decades below the top.
    const int step = std::max(1, (decades + 4) / 5);
    for (int e = static_cast<int>(lowExp); e <= static_cast<int>(highExp); e += step) {
      ChartTick& tick = TickAt(chart.yTicks, yCount++);
      tick.at = Clamp(yOf(std::pow(10.0, e)));
      AppendAmountLabel(tick.label, std::pow(10.0, e));
    }
  } else {
    for (int i = 0; i <= 2; ++i) {
      const double v = linearTop * i / 2.0;
      ChartTick& tick = TickAt(chart.yTicks, yCount++);
      tick.at = Clamp(yOf(v));
      AppendAmountLabel(tick.label, v);
    }
  }
  // Drops ticks left over from an earlier call whose axis had more of them.
  chart.yTicks.resize(yCount);
  ChartTick& start = TickAt(chart.xTicks, 0);
  start.at = 0;
  AppendPlayTime(start.label, x0);
  ChartTick& end = TickAt(chart.xTicks, 1);
  end.at = kChartSize;
  AppendPlayTime(end.label, x1);
  chart.xTicks.resize(2);

  std::string& text = chart.summary;
  text += "Net worth over ";
  AppendPlayTime(text, x1 - x0);
  text += " of play";
  if (chart.logScale) {
    text += ", on a logarithmic scale";
  }
  text += ": from $";
  AppendAmountLabel(text, first->networth);
  text += " to $";
  AppendAmountLabel(text, last->networth);
  text += ", at best $";
  AppendAmountLabel(text, top);
  text += '.';
  if (markCount > 0) {
    text += ' ';
    AppendInt(text, markCount);
    text += markCount == 1 ? " Prestige" : " Prestiges";
    text += " marked.";
  }
}

}  // namespace ss
