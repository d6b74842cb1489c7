// The statistics part of the scene: the statistics panel with its counts and the net-worth chart,
// opened from the top bar.

#include <array>
#include <string>

#include "scene/part_helpers.h"
#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

// The production rows, in Workarea's recipe order.
constexpr std::array<const char*, kStatsRecipeCount> kRecipeRows = {
    "Wires processed", "Switches processed", "Chips processed", "Copper coins", "Silver coins",
    "Gold coins",      "Copper bars",        "Silver bars",     "Gold bars"};
constexpr std::array<const char*, kStatsRecipeCount> kRecipeStems = {
    "processWires",       "processSwitches",  "processChips",
    "smeltMillberryCoin", "smeltNuggetsCoin", "smeltPowderCoin",
    "smeltMillberryBar",  "smeltNuggetsBar",  "smeltPowderBar"};

Label& Row(SceneBuilder& builder, Element& parent, const std::string& valueName,
           const std::string& caption) {
  Element& row = builder.Group(valueName + "Row", &parent, "panel-row");
  builder.Text(valueName + "Name", &row, "text-muted", caption);
  return builder.Text(valueName, &row, "text stats-value");
}

// The advisor under the prestige panel's figures. Its refresh follows every control that changes
// what it reads; while the panel shows, each minute's sample refreshes it too.
void BuildPrestigeAdvice(Scene& scene, SceneBuilder& builder) {
  StatsPanel& stats = scene.statsPanel;
  Element* panel = scene.view.Find("prestigeCanvas");
  if (panel == nullptr) {
    return;
  }
  stats.prestigeCanvas = panel;
  Element& box = builder.Group("prestigeAdvice", panel, "prestige-advice");
  builder.Text("prestigeAdviceTitle", &box, "panel-subtitle", "Advisor");
  SS_LABEL(stats, prestigeAdviceCoinsText, &box, "panel-text");
  SS_LABEL(stats, prestigeAdviceRateText, &box, "panel-text text-muted");
  SS_LABEL(stats, prestigeAdviceTierText, &box, "panel-text text-muted");
  for (const char* control :
       {"prestigeButton", "soulCoinBuyButton", "buyMaxButton", "confirmPrestigeButton"}) {
    if (Element* button = scene.view.Find(control)) {
      scene.Bind(*button, "Statistics.UpdatePrestigeAdvice");
    }
  }
}

// The snapshot rows at the foot of the Saves panel; the list is read from the files when the panel
// opens and after each rolling pass while it shows.
void BuildSnapshotList(Scene& scene, SceneBuilder& builder) {
  Snapshots& snapshots = scene.snapshots;
  Element* panel = scene.view.Find("saveFilesCanvas");
  if (panel == nullptr) {
    return;
  }
  snapshots.saveFilesCanvas = panel;
  builder.Text("snapshotListTitle", panel, "panel-subtitle", "Snapshots");
  builder.Text("snapshotListText", panel, "panel-text text-muted",
               "Copies of your game from a while ago. Restoring one keeps the game you have now "
               "as a snapshot too.");
  Element& list = builder.Group("snapshotList", panel, "stats-section");
  for (int i = 0; i < Snapshots::kSlotCount; ++i) {
    const std::string stem = "snapshot" + std::to_string(i + 1);
    Element& row = builder.Group(stem + "Row", &list, "panel-row snapshot-row");
    row.SetActive(false);
    snapshots.rows[i] = &row;
    snapshots.rowTexts[i] = &builder.Text(stem + "Text", &row, "text snapshot-text");
    Button& restore = builder.Btn(stem + "RestoreButton", &row, "btn btn-secondary", "Restore");
    snapshots.restoreButtons[i] = &restore;
    scene.Bind(restore, "Snapshots.RestoreSnapshot" + std::to_string(i + 1));
  }
  if (Element* opener = scene.view.Find("saveFilesButton")) {
    scene.Bind(*opener, "Snapshots.UpdateSnapshotList");
  }
}

}  // namespace

void BuildStats(Scene& scene, SceneBuilder& builder) {
  StatsPanel& stats = scene.statsPanel;
  Canvas& panel = ClosablePanel(scene, builder, "statsCanvas", "panel panel-stats", "Statistics",
                                "Statistics.StatsCanvasHide");
  stats.statsCanvas = &panel;
  panel.SetDrawing(false);
  SS_LABEL(stats, statsNoticeText, &panel, "panel-text text-warn");
  stats.statsNoticeText->SetActive(false);

  builder.Text("netWorthChartTitle", &panel, "panel-subtitle", "Net worth");
  SS_GROUP(stats, netWorthChart, &panel, "line-chart");

  Element& totals = builder.Group("statsTotals", &panel, "stats-section");
  stats.timePlayedText = &Row(builder, totals, "timePlayedText", "Time played");
  stats.scrapRunsText = &Row(builder, totals, "scrapRunsText", "Scrap Runs");
  stats.tapsText = &Row(builder, totals, "tapsText", "Taps");
  stats.upgradesBoughtText = &Row(builder, totals, "upgradesBoughtText", "Upgrades bought");
  stats.prestigesText = &Row(builder, totals, "prestigesText", "Prestiges");
  stats.bestNetworthText = &Row(builder, totals, "bestNetworthText", "Best net worth");
  stats.bestCashText = &Row(builder, totals, "bestCashText", "Best cash");

  builder.Text("statsSalesTitle", &panel, "panel-subtitle", "Sales");
  Element& sales = builder.Group("statsSales", &panel, "stats-section");
  for (ItemKind kind : kAllItemKinds) {
    stats.soldTexts[Index(kind)] =
        &Row(builder, sales, RowOf(kind).soldText, std::string(DisplayName(kind)));
  }
  builder.Text("statsProductionTitle", &panel, "panel-subtitle", "Production");
  Element& production = builder.Group("statsProduction", &panel, "stats-section");
  for (int i = 0; i < kStatsRecipeCount; ++i) {
    stats.producedTexts[i] =
        &Row(builder, production, std::string(kRecipeStems[i]) + "MadeText", kRecipeRows[i]);
  }

  BuildPrestigeAdvice(scene, builder);
  BuildSnapshotList(scene, builder);

  // In the top bar, beside the net worth whose history it opens: a phone's navigation bar has no
  // room for a seventh button without cutting the captions short.
  TopBarPictureButton(scene, builder, "statsButton", "icon-stats top-stats-btn", "Statistics",
                      "Statistics.StatsCanvasShow");
}

void AddStatsCommands(CommandTable& table, Scene& scene) {
  // The panel's commands keep the names of Statistics, whose figures it shows.
  StatsPanel& panel = scene.statsPanel;
  SS_COMMAND(table, "Statistics", panel, StatsCanvasShow);
  SS_COMMAND(table, "Statistics", panel, StatsCanvasHide);
  SS_COMMAND(table, "Statistics", panel, UpdateStatsText);
  SS_COMMAND(table, "Statistics", panel, UpdatePrestigeAdvice);
  Statistics& stats = scene.statistics;
  SS_COMMAND(table, "Statistics", stats, Sample);
  SS_COMMAND(table, "Statistics", stats, Write);
  Snapshots& snapshots = scene.snapshots;
  SS_COMMAND(table, "Snapshots", snapshots, Roll);
  SS_COMMAND(table, "Snapshots", snapshots, TakeBeforePrestige);
  SS_COMMAND(table, "Snapshots", snapshots, TakeBeforeImport);
  SS_COMMAND(table, "Snapshots", snapshots, UpdateSnapshotList);
  for (int i = 0; i < Snapshots::kSlotCount; ++i) {
    table["Snapshots.RestoreSnapshot" + std::to_string(i + 1)] = [&snapshots, i](Element*) {
      snapshots.Restore(i);
    };
  }
}

}  // namespace ss
