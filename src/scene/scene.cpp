#include "scene/scene.h"

#include "market/sale_stock_labels.h"
#include "production/recipe_stock_labels.h"
#include "scene/scene_parts.h"

namespace ss {

Scene::Scene(Platform& platform)
    : platform(platform), services{platform, clock, routines, view, input} {
  view.SetGeometry(&platform.geometry);
  // The twelve current times are class-wide and outlive a game in this process (a restart, a test
  // run): a new scene starts them at 3.5 as a fresh application would, before its load runs.
  Upgrades::ResetCurrentTimes();
  Wire();
  Build();
}

void Scene::Wire() {
  // The stock refresh writes the scrap stocks, then the sale panels, the recipe cards and the
  // upgrades' material costs.
  inventory.AddStockLabelStep([this] { ShowSaleStocks(inventory, money.salePanels); });
  inventory.AddStockLabelStep([this] { ShowRecipeStocks(inventory, workarea.cards, upgrades); });
  inventory.AddStockLabelStep([this] { upgrades.UpdateMaterialStockTexts(); });
  inventory.scrollingScore = &scrollingScore;
  inventory.soulCoins = &soulCoins;
  money.soulCoins = &soulCoins;
  upgrades.soulCoins = &soulCoins;
  money.inventory = &inventory;
  upgrades.money = &money;
  upgrades.inventory = &inventory;
  upgrades.scrollingScore = &scrollingScore;
  saveLoad.money = &money;
  saveLoad.inventory = &inventory;
  saveLoad.upgrades = &upgrades;
  saveLoad.live = &live;
  saveLoad.offlineAllowance = &offlineAllowance;
  workarea.progressBars = &progressBars;
  workarea.inventory = &inventory;
  workarea.money = &money;
  workarea.upgrades = &upgrades;
  workarea.scrollingScore = &scrollingScore;
  workarea.coinMultiplier = &bonusScrap.secretUpgradeLevel;
  progressBars.workarea = &workarea;
  progressBars.money = &money;
  playAd.bonusScrap = &bonusScrap;
  playAd.offlineHours = &offlineAllowance;
  scrapRun.stock = &inventory.stock;
  scrapRun.upgrades = &upgrades;
  scrapRunView.run = &scrapRun;
  scrapRunView.inventory = &inventory;
  scrapRunView.money = &money;
  scrapRunView.scrollingScore = &scrollingScore;
  panels.inventory = &inventory;
  tutorial.inventory = &inventory;
  tutorial.panels = &panels;
  scrapRunView.milestones = &milestones;
  scrapRunView.clubRanks = &clubRanks;
  saveLoad.scrapRun = &scrapRun;
  snapshots.scrapRun = &scrapRun;
  // Statistics and settings go straight to the components that count or read them.
  scrapRunView.statistics = &statistics;
  scrapRunView.settings = &settings;
  workarea.statistics = &statistics;
  money.statistics = &statistics;
  upgrades.statistics = &statistics;
  statistics.source = &statsPanel;
  statsPanel.statistics = &statistics;
  statsPanel.money = &money;
  statsPanel.inventory = &inventory;
  statsPanel.upgrades = &upgrades;
  statsPanel.soulCoins = &soulCoins;
  snapshots.money = &money;
  snapshots.inventory = &inventory;
  snapshots.upgrades = &upgrades;
  snapshots.saveLoad = &saveLoad;
  snapshots.live = &live;
  prestige.statistics = &statistics;
  prestige.settings = &settings;
  prestige.takeSnapshot = [&taken = snapshots] { taken.TakeBeforePrestige(); };
  snapshots.recomputeLoadedGame = [this] { RecomputeLoadedGame(); };
  panels.closeTopPanel = [&modal = modalPanels] { return modal.CloseTopOnBack(); };
}

void Scene::Build() {
  for (const ScenePart& part : SceneParts()) {
    part.addCommands(commands, *this);
  }
  SceneBuilder builder(view);
  for (const ScenePart& part : SceneParts()) {
    buildingPart_ = part.name;
    part.build(*this, builder);
  }
  buildingPart_.clear();
  panels.Collect(view);
  // Last, so that every part's panels are found. The backdrop belongs to the whole scene.
  modalPanels.Collect(view, commands, view.Find("mainScreen"), view.Find("navBar"));
  AddCommand(commands, "ModalPanels.CloseTop", modalPanels, &ModalPanels::CloseTop);
  buildingPart_ = kWholeScenePart;
  if (Element* backdrop = view.Find("panelBackdrop")) {
    Bind(*backdrop, "ModalPanels.CloseTop");
  }
  buildingPart_.clear();
  announcer.Build(view, scrollingScore.valueText, scrollingScore.noCashText, money.balanceText);
}

void Scene::Bind(Button& control, std::string_view command) {
  auto found = commands.find(command);
  if (found == commands.end()) {
    services.log.Log("scene: no command " + std::string(command) + " for " + control.Name());
    return;
  }
  control.OnClick([&run = found->second, &control] { run(&control); });
  bindings.push_back({control.Name(), std::string(command), buildingPart_});
}

void Scene::Awake() {
  inventory.Awake();
}

void Scene::OnEnable() {
  // Loads the saved game and pays the time away, so every start-up pass sees the loaded state.
  saveLoad.OnEnable();
  statistics.OnEnable();
  settings.OnEnable();
}

void Scene::StartPasses() {
  // The Scrap Run starts its countdown first and draws fresh rates for offline earnings (until the
  // next run ends) after the bonus offer's draws.
  scrapRun.Begin();
  panels.HideAtStart();
  bonusScrap.Start();
  scrapRun.DrawYields();
  tutorial.Start();
  RecomputeLoadedGame();
  playAd.Start();
  statistics.Start();
  snapshots.Start();
  // Last, so that the first autosave writes the state every other start-up pass has set up.
  saveLoad.Start();
}

void Scene::RecomputeLoadedGame() {
  // The soul-coin bonus before Money's, so that the values already see it.
  soulCoins.SetSoulCoinsTotalBonusPercent();
  offlineAllowance.UpdateOfflineEarningsText();
  milestones.SetAllNewImageSteps();
  milestones.SetAllImages();
  clubRanks.StartSetClubRankImage();
  money.ResetToBaseValues();
  money.Start();
  upgrades.Start();
}

void Scene::Tick() {
  scrapRunView.Update();
  bonusScrap.BonusScrapTimer();
  panels.Update();
  money.Update();
  autoTap.Update();
}

void Scene::AfterFrame() {
  modalPanels.Update();
  controlStates.Update(upgrades, money);
  announcer.Update(view, clock.Now());
}

void Scene::OnFocus(bool hasFocus) {
  saveLoad.OnApplicationFocus(hasFocus);
  autoTap.OnApplicationFocus(hasFocus);
  statistics.OnApplicationFocus(hasFocus);
}

void Scene::OnClose() {
  saveLoad.OnDestroy();
  statistics.OnDestroy();
}

}  // namespace ss
