// The main screen: cash at the top, the Scrap Run control with its countdown, the three scrap
// stocks, the navigation bar, and the floating-text templates.

#include "scene/scene.h"
#include "scene/scene_parts.h"
#include "scene/test_fill.h"

namespace ss {

namespace {

// A scrap item's row; its names, picture and opener are the kind's (core/item_kind.h).
struct StockRow {
  ItemKind kind;
  const char* row;
  const char* anchor;
  Element* ScrapRunView::*anchorField;
};

constexpr StockRow kScrapRows[] = {
    {ItemKind::ElectricalWires, "wiresRow", "wiresTextTransform",
     &ScrapRunView::wiresTextTransform},
    {ItemKind::Switches, "switchesRow", "switchesTextTransform",
     &ScrapRunView::switchesTextTransform},
    {ItemKind::ComputerChips, "chipsRow", "chipsTextTransform", &ScrapRunView::chipsTextTransform},
};

// Headless geometry: anchors are laid out on a 390-pixel-wide column.
constexpr float kStockAnchorWidth = 120.0f;
constexpr float kTapAnchorWidth = 200.0f;
constexpr float kFloatClipSeconds = 1.0f;

}  // namespace

void BuildMainScreen(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  Money& money = scene.money;

  Element& screen = builder.Group("mainScreen", nullptr, "screen");

  Element& top = builder.Group("topBar", &screen, "topbar");
  SS_LABEL(money, balanceText, &top, "cash fit-line");
  SS_LABEL(money, netWorthText, &top, "networth fit-line");

  Element& area = builder.Group("scrapRunArea", &screen, "scrap-area");
  ScrapRunView& run = scene.scrapRunView;
  SS_BUTTON(run, scrapRunButton, &area, "scrap-run", "Scrap Run");
  SS_LABEL(run, cooldownText, run.scrapRunButton, "countdown");
  run.floatTextLocationTransform = &builder.Group("floatTextLocationTransform", &area, "tap-anchor",
                                                  Rect{95.0f, 40.0f, kTapAnchorWidth});
  scene.Bind(*run.scrapRunButton, "Inventory.OnTap");

  Element& stocks = builder.Group("stockList", &screen, "stock-list");
  float y = 0.0f;
  for (const StockRow& r : kScrapRows) {
    const ItemRow& item = RowOf(r.kind);
    // The whole row (picture, name and amount) is the control that opens the sale panel.
    Element& row = builder.Group(r.row, &stocks, "stock-row-box");
    Button& open = builder.view().Create(item.opener, ElementKind::Button, &row, "stock-row");
    builder.Group(std::string(r.row) + "Picture", &open,
                  std::string("stock-icon icon ") + item.icon);
    builder.Text(std::string(r.row) + "Name", &open, "stock-name", item.name);
    Element& anchor =
        builder.Group(r.anchor, &open, "stock-amount-box", Rect{160.0f, y, kStockAnchorWidth});
    run.*r.anchorField = &anchor;
    anchor.SetAttribute("item", item.name);
    inv.stock.amountTexts[Index(r.kind)] = &builder.Text(item.stockText, &anchor, "stock-amount");
    inv.stock.endingTexts[Index(r.kind)] = &builder.Text(item.endingText, &anchor, "stock-suffix");
    y += 56.0f;
  }

  builder.Group("navBar", &screen, "navbar");

  ScrollingScore& score = scene.scrollingScore;
  score.valueText =
      &builder.FloatTemplate("valueText", nullptr, "float float-gain", kFloatClipSeconds);
  score.tapText = &builder.FloatTemplate("tapText", nullptr, "float float-tap", kFloatClipSeconds);
  // Fast taps: about eight tap texts show at once, older ones fade out sooner.
  score.tapText->SetAttribute("crowd", "8");
  score.noCashText = &builder.FloatTemplate("noCashText", nullptr, "float float-message", 1.5f);
}

void AddMainScreenCommands(CommandTable& table, Scene& scene) {
  Inventory& inv = scene.inventory;
  // The Scrap Run's commands keep the names of Inventory, where the player's controls know them.
  AddCommand(table, "Inventory.OnTap", scene.scrapRunView, &ScrapRunView::OnTap);
  AddCommand(table, "Inventory.ScrapRun", scene.scrapRun, &ScrapRun::Begin);
  SS_COMMAND(table, "Inventory", inv, UpdateInventoryText);
  table["Inventory.TestFillInventory"] = [&scene](Element*) { TestFill(scene); };
  // Every panel's show and hide command, named in its row (views/panels.cpp). The panels that
  // do more when they show have their own operations.
  Panels& panels = scene.panels;
  for (std::size_t i = 0; i < kPanelCount; ++i) {
    const PanelRow& row = PanelRows()[i];
    if (row.onShow != OnShow::Own) {
      const auto panel = static_cast<Panel>(i);
      table[row.show] = [&panels, panel](Element*) { panels.Show(panel); };
      table[row.hide] = [&panels, panel](Element*) { panels.Hide(panel); };
    }
  }
  AddCommand(table, RowOf(Panel::BonusScrapCanvas).show, scene.bonusScrap,
             &BonusScrap::BonusScrapCanvasShow);
  AddCommand(table, RowOf(Panel::BonusScrapCanvas).hide, scene.bonusScrap,
             &BonusScrap::BonusScrapCanvasHide);
  AddCommand(table, RowOf(Panel::UpgradesCanvas).show, scene.upgrades,
             &Upgrades::UpgradesCanvasShow);
  AddCommand(table, RowOf(Panel::UpgradesCanvas).hide, scene.upgrades,
             &Upgrades::UpgradesCanvasHide);
  AddCommand(table, RowOf(Panel::ExitCanvas).show, panels, &Panels::ExitCanvasShow);
  AddCommand(table, RowOf(Panel::ExitCanvas).hide, panels, &Panels::ExitCanvasHide);
  AddCommand(table, RowOf(Panel::HelpCanvas).show, panels, &Panels::HelpCanvasShow);
  AddCommand(table, RowOf(Panel::HelpCanvas).hide, panels, &Panels::HelpCanvasHide);
  AddCommand(table, "Inventory.Exit", panels, &Panels::Exit);
  Money& money = scene.money;
  SS_COMMAND(table, "Money", money, SetValues);
  SS_COMMAND(table, "Money", money, UpdateBalanceText);
  SS_COMMAND(table, "Money", money, SetNetWorth);
}

}  // namespace ss
