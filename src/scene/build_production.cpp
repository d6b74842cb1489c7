// The processing panel and the two smelting panels: per recipe a card with the stock against the
// need, the output's stock (the anchor of its gain texts), the production bar, the process or smelt
// button, the automatic toggle and an opener of the output's sell panel; tabs switch between the
// three panels. Also the automatic-selling toggles and sell bars placed into the sell panels.

#include <string>
#include <string_view>

#include "production/bar_rows.h"
#include "production/recipes.h"
#include "scene/part_helpers.h"
#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

enum class PanelId { Processing, Coins, Bars };

struct PanelInfo {
  PanelId id;
  const char* name;
  const char* title;
  const char* tabCaption;
  const char* actionCaption;  // on the card's button
  Canvas* ProductionCards::*canvas;
  const char* show;  // command names
  const char* hide;
};

const PanelInfo kPanels[] = {
    {PanelId::Processing, "processingCanvas", "Processing", "Process", "Process",
     &ProductionCards::processingCanvas, "Inventory.ProcessingCanvasShow",
     "Inventory.ProcessingCanvasHide"},
    {PanelId::Coins, "smeltingCoinsCanvas", "Coin Smelting", "Coins", "Smelt",
     &ProductionCards::smeltingCoinsCanvas, "Inventory.SmeltingCoinsCanvasShow",
     "Inventory.SmeltingCoinsCanvasHide"},
    {PanelId::Bars, "smeltingBarsCanvas", "Bar Smelting", "Bars", "Smelt",
     &ProductionCards::smeltingBarsCanvas, "Inventory.SmeltingBarsCanvasShow",
     "Inventory.SmeltingBarsCanvasHide"},
};

// Headless geometry of the anchors: cards are stacked 150 px apart on a 390 px column.
constexpr float kCardHeight = 150.0f;
constexpr float kAnchorWidth = 120.0f;

// One image of the row, named by the row's prefix and the slot's ending.
void BarImage(SceneBuilder& builder, ProgressBars& bars, BarRow row, Image* BarImages::*slot,
              Element& parent, const char* style) {
  const char* ending = "";
  for (const BarImageSlot& s : kBarImageSlots) {
    if (s.image == slot) {
      ending = s.ending;
    }
  }
  bars.Row(row).*slot = &builder.Picture(std::string(RowPrefix(row)) + ending, &parent, style);
}

// A production bar: the two outlines under the two fills, in one track named after the row.
void BuildProductionBar(SceneBuilder& builder, ProgressBars& bars, BarRow row, Element& parent) {
  Element& track = builder.Group(RowPrefix(row), &parent, "prod-bar");
  BarImage(builder, bars, row, &BarImages::outsideOutline, track, "bar-outline");
  BarImage(builder, bars, row, &BarImages::insideOutline, track, "bar-outline bar-inner");
  BarImage(builder, bars, row, &BarImages::outside, track, "bar-fill bar-outer-fill");
  BarImage(builder, bars, row, &BarImages::inside, track, "bar-fill bar-inner-fill");
}

// A sell bar: its outline under its three fills.
void BuildSellBar(SceneBuilder& builder, ProgressBars& bars, BarRow row, Element& parent) {
  Element& track =
      builder.Group(std::string(RowPrefix(row)) + "Sell", &parent, "prod-bar sell-bar");
  BarImage(builder, bars, row, &BarImages::sellInsideInsideOutline, track, "bar-outline");
  BarImage(builder, bars, row, &BarImages::sellOutside, track, "bar-fill bar-outer-fill");
  BarImage(builder, bars, row, &BarImages::sellInside, track, "bar-fill bar-inner-fill");
  BarImage(builder, bars, row, &BarImages::sellInsideInside, track, "bar-fill bar-core-fill");
}

// One recipe card, named after the recipe; its main output is its bar row's item.
void BuildCard(Scene& scene, SceneBuilder& builder, Canvas& canvas, const RecipeData& recipe,
               const std::string& actionCaption, float y) {
  Inventory& inv = scene.inventory;
  Workarea& work = scene.workarea;
  const RecipeCard& c = recipe.card;
  const std::string stem = std::string(recipe.command).substr(std::string_view("Workarea.").size());

  Element& card = builder.Group(stem + "Card", &canvas, "recipe-card");

  // What goes in, and the stock against the need (the cost label of the upgrades joins it).
  Element& head = builder.Group(stem + "Head", &card, "recipe-head");
  builder.Group(stem + "InputPicture", &head, std::string("recipe-icon ") + c.inputIcon);
  Element& info = builder.Group(stem + "Info", &head, "column grow");
  builder.Text(stem + "Title", &info, "recipe-title", c.title);
  work.cards.*c.needLabel = &builder.Text(c.needName, &info, "recipe-need");

  // What comes out: the output's stock, which is where its gains float up.
  Element& out = builder.Group(stem + "Output", &card, "recipe-output");
  builder.Group(stem + "OutputPicture", &out, std::string("recipe-icon ") + c.outputIcon);
  const RecipeOutput& main = recipe.outputs[recipe.outputCount - 1];
  Element& anchor = builder.Group(main.anchorName, &out, "recipe-stock grow",
                                  Rect{70.0f, y + 50.0f, kAnchorWidth});
  work.*main.anchor = &anchor;
  anchor.SetAttribute("item", DisplayName(recipe.output));
  const ItemRow& output = RowOf(recipe.output);
  inv.stock.amountTexts[Index(recipe.output)] =
      &builder.Text(output.stockText, &anchor, "recipe-amount");
  inv.stock.endingTexts[Index(recipe.output)] =
      &builder.Text(output.endingText, &anchor, "recipe-suffix");
  if (recipe.outputCount > 1) {
    // The other metal this recipe makes floats its gain from here.
    const RecipeOutput& other = recipe.outputs[0];
    Element& second =
        builder.Group(other.anchorName, &out, "anchor", Rect{200.0f, y + 50.0f, 60.0f});
    work.*other.anchor = &second;
    // Marked with the recipe's main output, as it always has been.
    second.SetAttribute("item", DisplayName(main.stock));
  }
  Button& opener = builder.Btn(c.sellOpener, &out, "btn btn-secondary btn-small", "Sell");
  BindSellPanelOpener(scene, opener, recipe.output);

  BuildProductionBar(builder, scene.progressBars, recipe.bar, card);

  Element& actions = builder.Group(stem + "Actions", &card, "panel-actions");
  Button& run = builder.Btn(c.button, &actions, "btn btn-primary", actionCaption);
  scene.Bind(run, recipe.command);
  HoldToRepeat(scene, run);
  if (c.buttonIsRefusalAnchor) {
    scene.view.SetSceneRect(run, Rect{20.0f, y + 110.0f, 170.0f});
    work.*recipe.refusalAnchor = &run;
  }
  Button& toggle = builder.Btn(c.autoButton, &actions, "btn btn-toggle", "Auto");
  scene.Bind(toggle, recipe.toggleCommand);
  scene.controlStates.AddToggle(toggle, work.AutoFlag(recipe.recipe));
}

void BuildPanel(Scene& scene, SceneBuilder& builder, const PanelInfo& p) {
  Canvas& canvas = builder.Panel(p.name, nullptr, "panel production-panel");
  scene.workarea.cards.*p.canvas = &canvas;
  const std::string stem = p.name;
  builder.Text(stem + "Title", &canvas, "panel-title", p.title);
  scene.Bind(builder.Btn(stem + "CloseButton", &canvas, "btn-close", "Close"), p.hide);

  // Tabs: the three panels take turns in one place, so a phone shows one at a time.
  Element& tabs = builder.Group(stem + "Tabs", &canvas, "production-tabs");
  for (const PanelInfo& target : kPanels) {
    Button& tab =
        builder.Btn(stem + target.tabCaption + "Tab", &tabs,
                    target.id == p.id ? "btn btn-small tab tab-current" : "btn btn-small tab",
                    target.tabCaption);
    if (target.id != p.id) {
      scene.Bind(tab, p.hide);
      scene.Bind(tab, target.show);
    }
  }

  float y = 0.0f;
  for (const RecipeData& recipe : Recipes()) {
    if (recipe.card.panel == p.canvas) {
      BuildCard(scene, builder, canvas, recipe, p.actionCaption, y);
      y += kCardHeight;
    }
  }
}

// Fills the sell panels' empty automatic-selling rows (built by the market part), in kind order;
// a kind with a sell bar gets its bar above the toggle.
void BuildSellToggles(Scene& scene, SceneBuilder& builder, std::vector<std::string>& missing) {
  Money& money = scene.money;
  for (const ItemRow& row : kItemRows) {
    Canvas* panel = money.salePanels[row.kind].canvas;
    Element* slot = panel != nullptr ? scene.view.Find(panel->Name() + "AutoRow") : nullptr;
    if (slot == nullptr) {
      missing.push_back(row.name);
      continue;
    }
    Element* parent = slot;
    if (const std::optional<BarRow> bar = SellBarRowOf(row.kind)) {
      parent =
          &builder.Group(std::string(row.autoButton) + "Box", slot, "column grow sell-auto-box");
      BuildSellBar(builder, scene.progressBars, *bar, *parent);
    }
    Button& toggle = builder.Btn(row.autoButton, parent, "btn btn-toggle btn-wide", "Auto Sell");
    scene.Bind(toggle, row.autoSell);
    scene.controlStates.AddToggle(toggle, money.AutoSelling(row.kind));
  }
}

}  // namespace

void BuildProduction(Scene& scene, SceneBuilder& builder) {
  for (const PanelInfo& p : kPanels) {
    BuildPanel(scene, builder, p);
  }
  if (Element* nav = scene.view.Find("navBar")) {
    scene.Bind(builder.Btn("processingButton", nav, "btn nav-btn icon icon-copper", "Process"),
               "Inventory.ProcessingCanvasShow");
  }
  std::vector<std::string> missing;
  BuildSellToggles(scene, builder, missing);
  for (const std::string& kind : missing) {
    scene.services.log.Log("production: no sell panel for " + kind +
                           "; its automatic toggle is left out");
  }
}

void AddProductionCommands(CommandTable& table, Scene& scene) {
  Workarea& w = scene.workarea;
  // Each recipe's two commands are named in its row (production/recipes.cpp).
  for (const RecipeData& r : Recipes()) {
    AddCommand(table, r.command, w, r.run);
    AddToggleCommand(table, r.toggleCommand, w, r.toggle);
  }

  ProgressBars& bars = scene.progressBars;
  SS_TOGGLE_COMMAND(table, "ProgressBars", bars, ActiveColorChange);
}

}  // namespace ss
