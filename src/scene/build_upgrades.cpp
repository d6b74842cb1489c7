// The upgrades panel: a full-screen list of the upgrade lines, one row each (picture, name,
// description, level, price, Buy!/Max button), opened from the navigation bar. Also the cost
// labels on the processing and smelting panels and the material labels on the bar-smelting panel.

#include <string>

#include "production/recipes.h"
#include "scene/part_helpers.h"
#include "scene/scene.h"
#include "scene/scene_parts.h"
#include "upgrades/upgrade_catalogue.h"

namespace ss {

namespace {

std::string Named(std::string_view stem, std::string_view ending) {
  return std::string(stem) + std::string(ending);
}

// Which recipe's card shows a cost line's cost or a material line's stock against metal per bar,
// next to the recipe's need label.
struct PanelLabel {
  UpgradeLine line;
  Recipe recipe;
};
constexpr PanelLabel kCostLabels[] = {
    {UpgradeLine::WireProcessCost, Recipe::ProcessWires},
    {UpgradeLine::SwitchesProcessCost, Recipe::ProcessSwitches},
    {UpgradeLine::ChipsProcessCost, Recipe::ProcessChips},
    {UpgradeLine::MillberryCoinCost, Recipe::SmeltMillberryCoin},
    {UpgradeLine::NuggetsCoinCost, Recipe::SmeltNuggetsCoin},
    {UpgradeLine::PowderCoinCost, Recipe::SmeltPowderCoin},
    {UpgradeLine::MillberryBarCost, Recipe::SmeltMillberryBar},
    {UpgradeLine::NuggetsBarCost, Recipe::SmeltNuggetsBar},
    {UpgradeLine::PowderBarCost, Recipe::SmeltPowderBar},
};
constexpr PanelLabel kMaterialLabels[] = {
    {UpgradeLine::CopperBarMaterial, Recipe::SmeltMillberryBar},
    {UpgradeLine::SilverBarMaterial, Recipe::SmeltNuggetsBar},
    {UpgradeLine::GoldBarMaterial, Recipe::SmeltPowderBar},
};

// Every cost line and every material line has its card, once.
consteval bool EveryLineOfKindHasOneCard(UpgradeKind kind, std::span<const PanelLabel> labels) {
  for (const UpgradeLineInfo& info : kUpgradeCatalogue) {
    int cards = 0;
    for (const PanelLabel& p : labels) {
      cards += p.line == info.line ? 1 : 0;
    }
    if ((info.kind == kind) != (cards == 1)) {
      return false;
    }
  }
  return true;
}
static_assert(EveryLineOfKindHasOneCard(UpgradeKind::Cost, kCostLabels),
              "every cost line needs its recipe card in kCostLabels, and only cost lines");
static_assert(EveryLineOfKindHasOneCard(UpgradeKind::Material, kMaterialLabels),
              "every material line needs its recipe card in kMaterialLabels, and only those");

// The element a label of the recipe's card joins: the row of its need label when the production
// panel has one, else the panel itself.
Element* PanelSlot(const ProductionCards& cards, Recipe recipe) {
  const RecipeData& r = RecipeOf(recipe);
  Label* needLabel = cards.*r.card.needLabel;
  if (needLabel != nullptr && needLabel->Parent() != nullptr) {
    return needLabel->Parent();
  }
  return cards.*r.card.panel;
}

void BuildRow(Scene& scene, SceneBuilder& builder, Element& list, const UpgradeLineInfo& info) {
  Upgrades& upgrades = scene.upgrades;
  UpgradeRow& row = upgrades.Row(info.line);
  const std::string_view stem = info.stem;

  Element& rowGroup = builder.Group(Named(stem, "UpgradeRow"), &list, "upgrade-row");
  builder.Group(Named(stem, "UpgradePicture"), &rowGroup, "picture " + std::string(info.icon));
  Element& texts = builder.Group(Named(stem, "UpgradeTexts"), &rowGroup, "column grow");
  row.nameText = &builder.Text(Named(stem, "UpgradeNameText"), &texts, "upgrade-name");
  row.descriptionText =
      &builder.Text(Named(stem, "UpgradeDescriptionText"), &texts, "upgrade-desc");
  Element& numbers = builder.Group(Named(stem, "UpgradeNumbers"), &texts, "row");
  row.levelText = &builder.Text(Named(stem, "UpgradeLevelText"), &numbers, "upgrade-level");
  row.priceText = &builder.Text(Named(stem, "UpgradePriceText"), &numbers, "upgrade-price price");

  // The button's caption is the row's buy-button label itself ("Buy!" or "Max").
  Button& buy = builder.view().Create(Named(stem, "UpgradeBuyButton"), ElementKind::Button,
                                      &rowGroup, "btn btn-primary btn-small upgrade-buy");
  row.buyButton = &buy;
  row.buyButtonText = &builder.Text(Named(stem, "UpgradeBuyButtonText"), &buy, "btn-label", "Buy!");
  scene.Bind(buy, info.buyCommand);
  HoldToRepeat(scene, buy);
  scene.controlStates.AddBuyButton(buy, info.line);
}

// Appends the cost and material labels to the production panels, which are built before this.
void BuildPanelLabels(Scene& scene, SceneBuilder& builder) {
  const ProductionCards& cards = scene.workarea.cards;
  for (const PanelLabel& p : kCostLabels) {
    Element* slot = PanelSlot(cards, p.recipe);
    if (slot == nullptr) {
      continue;  // no production panel in this scene
    }
    scene.upgrades.Row(p.line).canvasText = &builder.Text(
        Named(LineInfo(p.line).stem, "CanvasText"), slot, "text-small text-muted recipe-cost");
  }
  for (const PanelLabel& p : kMaterialLabels) {
    Element* slot = PanelSlot(cards, p.recipe);
    if (slot == nullptr) {
      continue;
    }
    scene.upgrades.Row(p.line).smeltCanvasText =
        &builder.Text(Named(LineInfo(p.line).stem, "UpgradeSmeltCanvasText"), slot,
                      "text-small text-muted recipe-material");
  }
}

}  // namespace

void BuildUpgrades(Scene& scene, SceneBuilder& builder) {
  Upgrades& upgrades = scene.upgrades;

  Canvas& canvas = builder.Panel("upgradesCanvas", nullptr, "panel panel-full upgrades-panel");
  upgrades.upgradesCanvas = &canvas;
  builder.Text("upgradesCanvasTitle", &canvas, "panel-title", "Upgrades");
  scene.Bind(builder.Btn("upgradesCloseButton", &canvas, "btn-close", "Close"),
             "Inventory.UpgradesCanvasHide");

  // The scroll bar moves the scroll view beside it: 1 is the top of the list.
  upgrades.upgradeScrollbar = &builder.Bar("upgradeScrollbar", &canvas);
  upgrades.upgradeScrollbar->SetValue(1.0f);
  ScrollView& list = builder.Scroll("upgradesScrollView", &canvas, "list upgrades-list");
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    BuildRow(scene, builder, list, info);
  }

  if (Element* nav = scene.view.Find("navBar")) {
    Button& open = builder.Btn("upgradesButton", nav, "nav-btn icon icon-upgrade", "Upgrades");
    scene.Bind(open, "Inventory.UpgradesCanvasShow");
  }

  BuildPanelLabels(scene, builder);
}

void AddUpgradesCommands(CommandTable& table, Scene& scene) {
  Upgrades& upgrades = scene.upgrades;
  // Each line's two commands, under the names its row gives.
  for (const UpgradeLineInfo& info : UpgradeCatalogue()) {
    const UpgradeLine line = info.line;
    table[std::string(info.buyCommand)] = [&upgrades, line](Element*) { upgrades.Buy(line); };
    table[std::string(info.setTextCommand)] = [&upgrades, line](Element*) {
      upgrades.SetText(line);
    };
  }
  SS_COMMAND(table, "Upgrades", upgrades, UpgradesResetText);
  SS_COMMAND(table, "Upgrades", upgrades, PowderUpgradeSetPrice);
  SS_COMMAND(table, "Upgrades", upgrades, GoldBarMaterialUpgradeSetPrice);
  SS_COMMAND(table, "Upgrades", upgrades, prestigeUpgradeSetPrice);
}

}  // namespace ss
