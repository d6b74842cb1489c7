// The sale panels, one per item kind: the item's name and picture, its stock, its value per unit,
// Sell, Sell many (with the value of the lot on the button itself), a slot for the
// automatic-selling switch and Close. The main screen's icons open the scrap items' panels; the
// others are opened from the processing and smelting panels. Every name comes from the kind's
// row (core/item_kind.h).

#include <string>

#include "scene/part_helpers.h"
#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

// Registers `name` as the operation of one kind; the place recorded is the caller's.
template <class Component>
[[gnu::noinline]] void AddKindCommand(CommandTable& table, const char* name, Component& component,
                                      void (Component::*operation)(ItemKind), ItemKind kind,
                                      const char* file = __builtin_FILE(),
                                      const char* function = __builtin_FUNCTION()) {
  table[name] = Command([&component, operation, kind](Element*) { (component.*operation)(kind); },
                        file, function);
}

// The current time of the sell-time line that times the automatic sale.
float SellSeconds(SellTime time) {
  switch (time) {
    case SellTime::ProcessedItems:
      return Upgrades::ProcessedSellTimeUpgradeCurrentTime();
    case SellTime::Coins:
      return Upgrades::CoinsSellTimeUpgradeCurrentTime();
    case SellTime::Bars:
      return Upgrades::BarsSellTimeUpgradeCurrentTime();
    case SellTime::OneSecond:
      break;
  }
  return 1.0f;
}

void BuildSalePanel(Scene& scene, SceneBuilder& builder, const ItemRow& row) {
  SalePanel& panel = scene.money.salePanels[row.kind];
  const std::string stem = row.panel;

  Canvas& canvas = builder.Panel(row.panel, nullptr, "panel sell-panel");
  panel.canvas = &canvas;
  builder.Text(stem + "Title", &canvas, "panel-title", row.name);
  scene.Bind(builder.Btn(stem + "CloseButton", &canvas, "btn-close", "Close"), row.hidePanel);

  Element& stockRow = builder.Group(stem + "StockRow", &canvas, "panel-row sell-stock");
  builder.Group(stem + "Picture", &stockRow, std::string("picture ") + row.icon);
  panel.stockText = &builder.Text(row.panelStock, &stockRow, "text-big price grow sell-amount");
  panel.valueText = &builder.Text(row.valueText, &canvas, "panel-text text-muted sell-value");

  Element& actions = builder.Group(stem + "Actions", &canvas, "panel-actions");
  Button& sell = builder.Btn(row.sellButton, &actions, "btn btn-primary", "Sell");
  scene.Bind(sell, row.sell);
  HoldToRepeat(scene, sell);
  // The lot's value sits on the sell-many button, so it hides with the button.
  Button& many = builder.Btn(row.sellManyButton, &actions, "btn btn-secondary sell-many", "Sell");
  panel.sellManyButton = &many;
  panel.sellManyValueText =
      &builder.Text(row.sellManyValueText, &many, "text-small sell-many-value");
  scene.Bind(many, row.sellMany);
  HoldToRepeat(scene, many);
  // Offered only once a set-up has found more than 10,000 units.
  many.SetActive(false);

  // The automatic-selling switch is appended here by the production panels.
  builder.Group(stem + "AutoRow", &canvas, "panel-row sell-auto");
}

}  // namespace

void BuildMarket(Scene& scene, SceneBuilder& builder) {
  Money& money = scene.money;
  money.statistics = &scene.statistics;
  money.sellBars = &scene.progressBars;
  money.sellSeconds = &SellSeconds;
  for (const ItemRow& row : kItemRows) {
    BuildSalePanel(scene, builder, row);
  }
  for (const ItemRow& row : kItemRows) {
    if (row.opener == nullptr) {
      continue;
    }
    if (Element* icon = scene.view.Find(row.opener)) {
      BindSellPanelOpener(scene, *icon, row.kind);
    }
  }
}

void BindSellPanelOpener(Scene& scene, Button& opener, ItemKind kind) {
  // Show first (it refreshes the stock texts), then offer the sell-many for the stock shown.
  scene.Bind(opener, RowOf(kind).showPanel);
  scene.Bind(opener, RowOf(kind).setUpSellMany);
}

void AddMarketCommands(CommandTable& table, Scene& scene) {
  Money& money = scene.money;
  for (const ItemRow& row : kItemRows) {
    AddKindCommand(table, row.sell, money, &Money::SellSingle, row.kind);
    AddKindCommand(table, row.sellMany, money, &Money::SellMultiple, row.kind);
    AddKindCommand(table, row.setUpSellMany, money, &Money::SetUpSellMany, row.kind);
    // The toggle passes itself: a kind with a sell bar colours it while the bar runs.
    table[row.autoSell] = [&money, kind = row.kind](Element* button) {
      money.AutoSellButton(kind, button);
    };
  }
}

}  // namespace ss
