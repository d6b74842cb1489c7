// The twelve sell panels: the item's name and picture, its stock, its value per unit, Sell, Sell
// many (with the value of the lot on the button itself), a slot for the automatic-selling switch
// and Close. The three scrap icons of the main screen open their panels; the other nine panels are
// opened from the processing and smelting panels.

#include "market/item_family.h"
#include "market/sale_commands.h"
#include "scene/part_helpers.h"
#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

struct SellPanel {
  ItemKind kind;
  const char* canvas;
  const char* sellText;
  const char* valueText;
  const char* sellButton;
  const char* multiButton;
  const char* multiValueText;
  const char* icon;
  // Command names.
  const char* sell;
  const char* sellMany;
  const char* show;
  const char* hide;
  const char* setUp;
};

#define SS_SELL_PANEL(Kind, canvas, sellText, valueText, sellButton, multiButton, multiValue,     \
                      icon, Single, Many, Stem, SetUp)                                            \
  SellPanel {                                                                                     \
    ItemKind::Kind, #canvas, #sellText, #valueText, #sellButton, #multiButton, #multiValue, icon, \
        "Money." #Single, "Money." #Many, "Inventory." #Stem "Show", "Inventory." #Stem "Hide",   \
        "Inventory." #SetUp                                                                       \
  }

const SellPanel kSellPanels[] = {
    SS_SELL_PANEL(ElectricalWires, sellWiresCanvas, wiresSellText, wiresValueText, sellWiresButton,
                  sellMultipleWiresButton, multiWiresValueText, "icon-wires", SellElectricalWires,
                  SellMultipleWires, SellWiresCanvas, SellMultipleWiresButtonShow),
    SS_SELL_PANEL(Switches, sellSwitchesCanvas, switchesSellText, switchesValueText,
                  sellSwitchesButton, sellMultipleSwitchesButton, multiSwitchesValueText,
                  "icon-switches", SellSwitches, SellMultipleSwitches, SellSwitchesCanvas,
                  SellMultipleSwitchesButtonShow),
    SS_SELL_PANEL(ComputerChips, sellChipsCanvas, chipsSellText, chipsValueText, sellChipsButton,
                  sellMultipleChipsButton, multiChipsValueText, "icon-chips", SellComputerChips,
                  SellMultipleChips, SellChipsCanvas, SellMultipleChipsButtonShow),
    SS_SELL_PANEL(MillberryCopper, sellMillberryCanvas, millberrySellText, millberryValueText,
                  sellMillberryCopperButton, sellMultipleMillberryButton, multiMillberryValueText,
                  "icon-copper", SellMillberryCopper, SellMultipleMillberry, SellMillberryCanvas,
                  SellMultipleMillberryButtonShow),
    SS_SELL_PANEL(SilverNuggets, sellNuggetsCanvas, nuggetsSellText, nuggetsValueText,
                  sellSilverNuggetsButton, sellMultipleNuggetsButton, multiNuggetsValueText,
                  "icon-nuggets", SellSilverNuggets, SellMultipleNuggets, SellNuggetsCanvas,
                  SellMultipleNuggetsButtonShow),
    SS_SELL_PANEL(GoldPowder, sellPowderCanvas, powderSellText, powderValueText,
                  sellGoldPowderButton, sellMultiplePowderButton, multiPowderValueText,
                  "icon-powder", SellGoldPowder, SellMultiplePowder, SellPowderCanvas,
                  SellMultiplePowderButtonShow),
    SS_SELL_PANEL(CopperCoins, sellCopperCoinsCanvas, copperCoinsSellText, copperCoinsValueText,
                  sellCopperCoinsButton, sellMultipleCopperCoinsButton, multiCopperCoinsValueText,
                  "icon-copper-coin", SellCopperCoins, SellMultipleCopperCoins,
                  SellCopperCoinsCanvas, SellMultipleCopperCoinsButtonShow),
    SS_SELL_PANEL(SilverCoins, sellSilverCoinsCanvas, silverCoinsSellText, silverCoinsValueText,
                  sellSilverCoinsButton, sellMultipleSilverCoinsButton, multiSilverCoinsValueText,
                  "icon-silver-coin", SellSilverCoins, SellMultipleSilverCoins,
                  SellSilverCoinsCanvas, SellMultipleSilverCoinsButtonShow),
    SS_SELL_PANEL(GoldCoins, sellGoldCoinsCanvas, goldCoinsSellText, goldCoinsValueText,
                  sellGoldCoinsButton, sellMultipleGoldCoinsButton, multiGoldCoinsValueText,
                  "icon-gold-coin", SellGoldCoins, SellMultipleGoldCoins, SellGoldCoinsCanvas,
                  SellMultipleGoldCoinsButtonShow),
    SS_SELL_PANEL(CopperBars, sellCopperBarsCanvas, copperBarsSellText, copperBarsValueText,
                  sellCopperBarsButton, sellMultipleCopperBarsButton, multiCopperBarsValueText,
                  "icon-copper-bar", SellCopperBars, SellMultipleCopperBars, SellCopperBarsCanvas,
                  SellMultipleCopperBarsButtonShow),
    SS_SELL_PANEL(SilverBars, sellSilverBarsCanvas, silverBarsSellText, silverBarsValueText,
                  sellSilverBarsButton, sellMultipleSilverBarsButton, multiSilverBarsValueText,
                  "icon-silver-bar", SellSilverBars, SellMultipleSilverBars, SellSilverBarsCanvas,
                  SellMultipleSilverBarsButtonShow),
    SS_SELL_PANEL(GoldBars, sellGoldBarsCanvas, goldBarsSellText, goldBarsValueText,
                  sellGoldBarsButton, sellMultipleGoldBarsButton, multiGoldBarsValueText,
                  "icon-gold-bar", SellGoldBars, SellMultipleGoldBars, SellGoldBarsCanvas,
                  SellMultipleGoldBarsButtonShow),
};

#undef SS_SELL_PANEL

// The main screen's icons that open the scrap items' panels.
struct Opener {
  ItemKind kind;
  const char* button;
};
constexpr Opener kScrapOpeners[] = {
    {ItemKind::ElectricalWires, "electricalWiresIconButton"},
    {ItemKind::Switches, "switchesIconButton"},
    {ItemKind::ComputerChips, "computerChipsIconButton"},
};

const SellPanel& PanelOf(ItemKind kind) {
  return kSellPanels[Index(kind)];
}

void BuildSellPanel(Scene& scene, SceneBuilder& builder, const SellPanel& p) {
  Inventory& inv = scene.inventory;
  Money& money = scene.money;
  const ItemFamily& f = FamilyOf(p.kind);
  const std::string stem = p.canvas;

  Canvas& canvas = builder.Panel(p.canvas, nullptr, "panel sell-panel");
  inv.*f.sellCanvas = &canvas;
  builder.Text(stem + "Title", &canvas, "panel-title", std::string(DisplayName(p.kind)));
  scene.Bind(builder.Btn(stem + "CloseButton", &canvas, "btn-close", "Close"), p.hide);

  Element& stockRow = builder.Group(stem + "StockRow", &canvas, "panel-row sell-stock");
  builder.Group(stem + "Picture", &stockRow, std::string("picture ") + p.icon);
  inv.*f.sellText = &builder.Text(p.sellText, &stockRow, "text-big price grow sell-amount");
  money.*f.valueText = &builder.Text(p.valueText, &canvas, "panel-text text-muted sell-value");

  Element& actions = builder.Group(stem + "Actions", &canvas, "panel-actions");
  Button& sell = builder.Btn(p.sellButton, &actions, "btn btn-primary", "Sell");
  scene.Bind(sell, p.sell);
  HoldToRepeat(scene, sell);
  // The lot's value sits on the sell-many button, so it hides with the button.
  Button& many = builder.Btn(p.multiButton, &actions, "btn btn-secondary sell-many", "Sell");
  inv.*f.sellMultipleButton = &many;
  money.*f.multiValueText = &builder.Text(p.multiValueText, &many, "text-small sell-many-value");
  scene.Bind(many, p.sellMany);
  HoldToRepeat(scene, many);
  // Offered only once a set-up has found more than 10,000 units.
  many.SetActive(false);

  // The automatic-selling switch is appended here by the production panels.
  builder.Group(stem + "AutoRow", &canvas, "panel-row sell-auto");
}

}  // namespace

void BuildMarket(Scene& scene, SceneBuilder& builder) {
  for (const SellPanel& p : kSellPanels) {
    BuildSellPanel(scene, builder, p);
  }
  for (const Opener& o : kScrapOpeners) {
    if (Element* icon = scene.view.Find(o.button)) {
      BindSellPanelOpener(scene, *icon, o.kind);
    }
  }
}

void BindSellPanelOpener(Scene& scene, Button& opener, ItemKind kind) {
  // Show first (it refreshes the stock texts), then offer the sell-many for the stock shown.
  const SellPanel& p = PanelOf(kind);
  scene.Bind(opener, p.show);
  scene.Bind(opener, p.setUp);
}

void AddMarketCommands(CommandTable& table, Scene& scene) {
  Inventory& inv = scene.inventory;
  Money& money = scene.money;
#define SS_SALE_COMMAND_ENTRIES(Kind, Single, Many, SetUp) \
  SS_COMMAND(table, "Money", money, Single);               \
  SS_COMMAND(table, "Money", money, Many);                 \
  SS_COMMAND(table, "Inventory", inv, SetUp);
  SS_SALE_COMMANDS(SS_SALE_COMMAND_ENTRIES)
#undef SS_SALE_COMMAND_ENTRIES
}

}  // namespace ss
