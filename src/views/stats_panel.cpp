// The statistics panel: the counts as texts and the net-worth chart as element data.

#include "views/stats_panel.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/number_format.h"
#include "market/money.h"
#include "prestige/soul_coins.h"
#include "state/amount_display.h"
#include "state/inventory.h"

namespace ss {

namespace {

// Counts in full up to 9,999, then short: "12.3K".
void AppendCount(std::string& out, double value) {
  AppendShortAmount(out, value);
}

void AppendCash(std::string& out, double value) {
  out += '$';
  AppendCount(out, value);
}

void AppendInt(std::string& out, int value) {
  char digits[12];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end.ptr);
}

// "at:label;at:label…".
void AppendTicks(std::string& out, const std::vector<ChartTick>& ticks) {
  for (const ChartTick& t : ticks) {
    if (&t != &ticks.front()) {
      out += ';';
    }
    AppendInt(out, t.at);
    out += ':';
    out += t.label;
  }
}

// Room for the longest texts the chart's attributes reach: a full series of "1000,1000 " points,
// every Prestige mark, a summary sentence, a few ticks.
constexpr std::size_t kPointsRoom = (kSeriesCapacity + 1) * 10;
constexpr std::size_t kMarksRoom = kPrestigeMarkCapacity * 5;
constexpr std::size_t kSummaryRoom = 256;
constexpr std::size_t kTicksRoom = 128;
constexpr std::size_t kCountLineRoom = 32;

}  // namespace

void StatsPanel::StatsCanvasShow() {
  // The longest a count line gets ("9,999 used, 999.9MAX made"): a line that outgrows its first
  // text as the game goes on then never allocates.
  for (Label* label : soldTexts) {
    if (label != nullptr) {
      label->ReserveText(kCountLineRoom);
    }
  }
  for (Label* label : producedTexts) {
    if (label != nullptr) {
      label->ReserveText(kCountLineRoom);
    }
  }
  UpdateStatsText();
  if (statsCanvas != nullptr) {
    statsCanvas->SetDrawing(true);
  }
}

void StatsPanel::StatsCanvasHide() {
  if (statsCanvas != nullptr) {
    statsCanvas->SetDrawing(false);
  }
}

void StatsPanel::UpdateStatsText() {
  // Every text is built in one buffer that keeps its capacity, and each label keeps its own: a
  // panel left open while the game plays itself allocates nothing once a minute.
  const StatsRecord& r = statistics->record;
  std::string& t = panelText_;
  auto show = [&t](Label* label) {
    if (label != nullptr) {
      label->SetText(t);
    }
    t.clear();
  };
  t.clear();
  AppendPlayTime(t, statistics->SecondsPlayed() / 60.0);
  show(timePlayedText);
  AppendCount(t, r.scrapRuns);
  show(scrapRunsText);
  AppendCount(t, r.taps);
  show(tapsText);
  AppendCount(t, r.upgradesBought);
  show(upgradesBoughtText);
  AppendCount(t, r.prestiges);
  show(prestigesText);
  // The live figures count too: a best reached since the last sample.
  const double networth = money != nullptr ? money->networth : 0;
  const double cash = money != nullptr ? money->balance : 0;
  AppendCash(t, std::isfinite(networth) ? std::max(r.bestNetworth, networth) : r.bestNetworth);
  show(bestNetworthText);
  AppendCash(t, std::isfinite(cash) ? std::max(r.bestCash, cash) : r.bestCash);
  show(bestCashText);
  for (std::size_t k = 0; k < kItemKindCount; ++k) {
    AppendCount(t, r.unitsSold[k]);
    t += " sold, ";
    AppendCash(t, r.cashEarned[k]);
    show(soldTexts[k]);
  }
  for (std::size_t i = 0; i < kStatsRecipeCount; ++i) {
    AppendCount(t, r.unitsUsed[i]);
    t += " used, ";
    AppendCount(t, r.unitsMade[i]);
    t += " made";
    show(producedTexts[i]);
  }
  if (statsNoticeText != nullptr) {
    statsNoticeText->SetText(statistics->Notice());
    statsNoticeText->SetActive(!statistics->Notice().empty());
  }

  if (netWorthChart != nullptr) {
    StatsSample now;
    now.minute = statistics->SecondsPlayed() / 60.0;
    now.networth = networth;
    now.cash = cash;
    NetWorthChart& chart = chart_;
    chart.points.reserve(kPointsRoom);
    chart.marks.reserve(kMarksRoom);
    chart.summary.reserve(kSummaryRoom);
    MakeNetWorthChart(r.series, r.prestigeMarks, now, chart);
    Element& e = *netWorthChart;
    e.SetAttribute("role", "img");
    e.SetAttribute("aria-label", chart.summary);
    e.ReserveAttribute("aria-label", kSummaryRoom);
    e.SetAttribute("scale", chart.logScale ? "log" : "linear");
    e.SetAttribute("points", chart.points);
    e.ReserveAttribute("points", kPointsRoom);
    e.SetAttribute("marks", chart.marks);
    e.ReserveAttribute("marks", kMarksRoom);
    t.reserve(kTicksRoom);
    AppendTicks(t, chart.yTicks);
    e.SetAttribute("yticks", t);
    e.ReserveAttribute("yticks", kTicksRoom);
    t.clear();
    AppendTicks(t, chart.xTicks);
    e.SetAttribute("xticks", t);
    e.ReserveAttribute("xticks", kTicksRoom);
    t.clear();
  }
}

StatsFigures StatsPanel::Figures() const {
  return {.networth = money->networth,
          .cash = money->balance,
          .soulCoins = soulCoins->TotalSoulCoins()};
}

void StatsPanel::Sampled() {
  if (statsCanvas != nullptr && statsCanvas->Drawing()) {
    UpdateStatsText();
  }
  if (prestigeCanvas != nullptr && prestigeCanvas->Drawing()) {
    UpdatePrestigeAdvice();
  }
}

}  // namespace ss
