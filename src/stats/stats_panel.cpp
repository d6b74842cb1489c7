// The statistics panel: the counts as texts and the net-worth chart as element data.

#include <array>
#include <cmath>
#include <string>

#include "core/number_format.h"
#include "market/money.h"
#include "state/amount_display.h"
#include "state/inventory.h"
#include "stats/statistics.h"
#include "stats/stats_chart.h"

namespace ss {

namespace {

// The table is built on the first call and reused by each later count, so a refresh does not
// rebuild it.
const std::array<std::string, kEndingCount>& ShortEndings() {
  static const std::array<std::string, kEndingCount> table = MakeEndingTable(kShortEndings);
  return table;
}

// Counts in full up to 9,999, then short: "12.3K".
std::string CountText(double value) {
  const AmountText t = ItemAmountText(value, ShortEndings());
  return t.number + t.suffix;
}

std::string CashText(double value) {
  return "$" + CountText(value);
}

// A null label is skipped, so one missing element does not keep the other texts from updating.
void Set(Label* label, std::string text) {
  if (label != nullptr) {
    label->SetText(std::move(text));
  }
}

// Packs the ticks into one attribute text: ticks at 0 and 1000 with the labels "$0" and "$5" give
// "0:$0;1000:$5", and no ticks give an empty text.
std::string Ticks(const std::vector<ChartTick>& ticks) {
  std::string out;
  for (const ChartTick& t : ticks) {
    if (!out.empty()) {
      out += ';';
    }
    out += std::to_string(t.at) + ":" + t.label;
  }
  return out;
}

}  // namespace

// The texts are refreshed before drawing is switched on, so the panel does not open with old
// figures.
void Statistics::StatsCanvasShow() {
  UpdateStatsText();
  if (statsCanvas != nullptr) {
    statsCanvas->SetDrawing(true);
  }
}

void Statistics::StatsCanvasHide() {
  if (statsCanvas != nullptr) {
    statsCanvas->SetDrawing(false);
  }
}

// Only reads the record: a live best shown here is not stored by this method.
void Statistics::UpdateStatsText() {
  const StatsRecord& r = record;
  Set(timePlayedText, PlayTimeText(SecondsPlayed() / 60.0));
  Set(scrapRunsText, CountText(r.scrapRuns));
  Set(tapsText, CountText(r.taps));
  Set(upgradesBoughtText, CountText(r.upgradesBought));
  Set(prestigesText, CountText(r.prestiges));
  // The live figures count too: a best reached since the last sample.
  const double networth = money != nullptr ? money->networth : 0;
  const double cash = money != nullptr ? money->balance : 0;
  // An infinite live figure would win the std::max, so only a finite one is compared with the
  // recorded best.
  Set(bestNetworthText,
      CashText(std::isfinite(networth) ? std::max(r.bestNetworth, networth) : r.bestNetworth));
  Set(bestCashText, CashText(std::isfinite(cash) ? std::max(r.bestCash, cash) : r.bestCash));
  for (std::size_t k = 0; k < kItemKindCount; ++k) {
    Set(soldTexts[k], CountText(r.unitsSold[k]) + " sold, " + CashText(r.cashEarned[k]));
  }
  for (std::size_t i = 0; i < kStatsRecipeCount; ++i) {
    Set(producedTexts[i],
        CountText(r.unitsUsed[i]) + " used, " + CountText(r.unitsMade[i]) + " made");
  }
  // An empty notice also deactivates its element, so an old notice disappears at the next refresh.
  if (statsNoticeText != nullptr) {
    statsNoticeText->SetText(notice_);
    statsNoticeText->SetActive(!notice_.empty());
  }

  if (netWorthChart != nullptr) {
    StatsSample now;
    // Minutes, like the samples of the series: 5,400 seconds played become minute 90.
    now.minute = SecondsPlayed() / 60.0;
    now.networth = networth;
    now.cash = cash;
    const NetWorthChart chart = MakeNetWorthChart(r.series, r.prestigeMarks, now);
    // With the role "img" assistive technology treats the chart as one picture and reads out the
    // label set next.
    netWorthChart->SetAttribute("role", "img");
    netWorthChart->SetAttribute("aria-label", chart.summary);
    netWorthChart->SetAttribute("scale", chart.logScale ? "log" : "linear");
    netWorthChart->SetAttribute("points", chart.points);
    netWorthChart->SetAttribute("marks", chart.marks);
    netWorthChart->SetAttribute("yticks", Ticks(chart.yTicks));
    netWorthChart->SetAttribute("xticks", Ticks(chart.xTicks));
  }
}

}  // namespace ss
