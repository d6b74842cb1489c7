/*
 * Keeps one constant table of item data and the lookups that read it, all usable at compile time.
 * An enumerator's numeric value is also the position of its row, so RowOf is a plain array access
 * and the small queries build on it. That link holds because the static assertions below the table
 * compare its length and order with the enumeration. Further assertions reject rows with missing
 * texts or contradictory sale settings, so a mistake in the table stops the build instead of
 * showing up in the game. There is no state that changes at run time.
 */
#pragma once

// The item kinds, each written once as one complete row: its names in texts, saves and the scene,
// its sale value, what times its automatic sale, and the commands of its sale panel. Everything
// per kind (the stock, the sale panels, selling, the statistics' rows, the bonus pictures) walks
// these rows, so a new kind is one enumerator and one row here; the checks at the end of this
// file name the piece a row is missing.

#include <array>
#include <cstddef>
#include <string_view>

namespace ss {

// The kinds in their fixed order (the order of the saves and of every per-kind walk).
enum class ItemKind : int {
  // No enumerator sets a value, so they count up from 0. A kind inserted in the middle renumbers
  // all those after it, and its row has to go to the same place in the table.
  ElectricalWires,
  Switches,
  ComputerChips,
  // From here on (3 to 11) the kinds are timed by an upgrade line instead of the fixed second, so
  // their rows name an automatic sale routine and no main screen opener.
  MillberryCopper,
  SilverNuggets,
  GoldPowder,
  // The three coin kinds, 6 to 8, share SellTime::Coins.
  CopperCoins,
  SilverCoins,
  GoldCoins,
  // The three bar kinds, 9 to 11, share SellTime::Bars.
  CopperBars,
  SilverBars,
  GoldBars,
  // Not a kind: one past the last, so that a kind without a row is caught below.
  End,
};

// Twelve kinds counted from 0 put End at 12, which is the count. A new kind has to stand before
// End to be included.
inline constexpr std::size_t kItemKindCount = static_cast<std::size_t>(ItemKind::End);

// A scoped enumeration does not convert to an integer by itself, so this is the conversion used
// for array positions. GoldBars gives 11, the last valid position; End gives 12, which is already
// outside the table.
constexpr std::size_t Index(ItemKind kind) {
  return static_cast<std::size_t>(kind);
}

// What times the automatic sale of a kind (and fills its sell bar): one second, or the current
// time of one of the sell-time upgrade lines. A kind sold each second has no sell bar.
enum class SellTime { OneSecond, ProcessedItems, Coins, Bars };

// An aggregate filled by designated initializers, which must name the members in the order
// declared here; moving a member means moving it in every row as well. A pointer a row leaves out
// becomes nullptr, which is what the checks below look for. The texts are string literals, so the
// row owns nothing and the pointers stay valid for the whole run.
struct ItemRow {
  // Repeats what the row's position already says, so that InKindOrder can compare the two.
  ItemKind kind;
  const char* name;       // in the game's texts: "Electrical Wires"
  // Separate from the name above, so the displayed wording can change without changing the key in
  // the save record.
  const char* saveField;  // in the save record: "electricalWires"
  // A double because some values are fractions: Millberry Copper is worth 0.25 and Copper Coins
  // 1.5. It must be above 0, which the last assertion checks.
  double baseValue;       // sale value per unit before the soul-coin bonus
  // Also decides whether the kind has a sell bar and whether it must name a routine. A row that
  // leaves it out gets OneSecond, and the last assertion then refuses the row if it names a
  // routine.
  SellTime sellTime;
  // No assertion looks at this member, and a row that leaves it out gets false. In the present
  // table it is true for exactly the three kinds sold each second.
  bool fromScrapRun;  // collected by the Scrap Run (the others are processed or smelted)
  // The house advertising promotion spells several of these classes as literals of its own, so a
  // class renamed here has to be renamed there too.
  const char* icon;   // picture class: "icon-wires"

  // Element names. The stock and ending labels are built by the part that shows the stock (the
  // main screen for Scrap Run items, the recipe card of the recipe that makes it).
  const char* stockText;
  // Written out per row because the element names follow no common pattern: the wires use
  // "electricalWiresText" for the stock but "electricalWireEndingText" here, and the chips use
  // "computerChipsText" and "chipsEndingText".
  const char* endingText;
  // Other element names are formed by appending to this one, as "sellWiresCanvas" gives
  // "sellWiresCanvasCloseButton". Changing it therefore renames those elements as well.
  const char* panel;  // the sale panel; "<panel>Title", "<panel>CloseButton" … derive from it
  // A different element from stockText: for the wires it is "wiresSellText" beside
  // "electricalWiresText", so the same stock has two labels to keep up to date.
  const char* panelStock;
  const char* valueText;
  // The name of the element, not of the command it stands for: the wires have the button
  // "sellWiresButton" and the command "Money.SellElectricalWires".
  const char* sellButton;
  const char* sellManyButton;
  const char* sellManyValueText;
  // Pairs with the command in autoSell, as "wiresAutoButton" does with
  // "Money.AutoSellWiresButton".
  const char* autoButton;
  const char* soldText;      // its row in the statistics panel
  const char* bonusPicture;  // its picture in the bonus panel
  // The main screen's control that opens the sale panel (nullptr: the recipe card's opener).
  const char* opener = nullptr;

  // Command names.
  const char* sell;
  // In every row the commands sell, sellMany and autoSell start with "Money.", while showPanel,
  // hidePanel and setUpSellMany start with "Inventory.".
  const char* sellMany;
  const char* showPanel;
  const char* hidePanel;
  // Follows the pattern of the button's name with "Show" at the end, but is a command:
  // "Inventory.SellMultipleWiresButtonShow" belongs to the element "sellMultipleWiresButton".
  const char* setUpSellMany;
  const char* autoSell;
  // The named routine of the automatic sale (nullptr: it runs as a routine object).
  const char* autoSellRoutine = nullptr;
};

// The array's length is left to the number of rows on purpose. With kItemKindCount as a fixed
// length, a forgotten row would be filled with zeros and the length check below could not notice
// it. Being inline, the table is one object shared by every source file that includes it.
inline constexpr ItemRow kItemRows[] = {
    {
        .kind = ItemKind::ElectricalWires,
        .name = "Electrical Wires",
        .saveField = "electricalWires",
        .baseValue = 1,
        .sellTime = SellTime::OneSecond,
        .fromScrapRun = true,
        .icon = "icon-wires",
        .stockText = "electricalWiresText",
        .endingText = "electricalWireEndingText",
        .panel = "sellWiresCanvas",
        .panelStock = "wiresSellText",
        .valueText = "wiresValueText",
        .sellButton = "sellWiresButton",
        .sellManyButton = "sellMultipleWiresButton",
        .sellManyValueText = "multiWiresValueText",
        .autoButton = "wiresAutoButton",
        .soldText = "wiresSoldText",
        .bonusPicture = "wiresImage",
        .opener = "electricalWiresIconButton",
        .sell = "Money.SellElectricalWires",
        .sellMany = "Money.SellMultipleWires",
        .showPanel = "Inventory.SellWiresCanvasShow",
        .hidePanel = "Inventory.SellWiresCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleWiresButtonShow",
        .autoSell = "Money.AutoSellWiresButton",
    },
    {
        .kind = ItemKind::Switches,
        .name = "Switches",
        .saveField = "switches",
        .baseValue = 2,
        .sellTime = SellTime::OneSecond,
        .fromScrapRun = true,
        .icon = "icon-switches",
        .stockText = "switchesText",
        .endingText = "switchesEndingText",
        .panel = "sellSwitchesCanvas",
        .panelStock = "switchesSellText",
        .valueText = "switchesValueText",
        .sellButton = "sellSwitchesButton",
        .sellManyButton = "sellMultipleSwitchesButton",
        .sellManyValueText = "multiSwitchesValueText",
        .autoButton = "switchesAutoButton",
        .soldText = "switchesSoldText",
        .bonusPicture = "switchesImage",
        .opener = "switchesIconButton",
        .sell = "Money.SellSwitches",
        .sellMany = "Money.SellMultipleSwitches",
        .showPanel = "Inventory.SellSwitchesCanvasShow",
        .hidePanel = "Inventory.SellSwitchesCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleSwitchesButtonShow",
        .autoSell = "Money.AutoSellSwitchesButton",
    },
    {
        .kind = ItemKind::ComputerChips,
        .name = "Computer Chips",
        .saveField = "computerChips",
        .baseValue = 5,
        .sellTime = SellTime::OneSecond,
        .fromScrapRun = true,
        .icon = "icon-chips",
        .stockText = "computerChipsText",
        .endingText = "chipsEndingText",
        .panel = "sellChipsCanvas",
        .panelStock = "chipsSellText",
        .valueText = "chipsValueText",
        .sellButton = "sellChipsButton",
        .sellManyButton = "sellMultipleChipsButton",
        .sellManyValueText = "multiChipsValueText",
        .autoButton = "chipsAutoButton",
        .soldText = "chipsSoldText",
        .bonusPicture = "chipsImage",
        .opener = "computerChipsIconButton",
        .sell = "Money.SellComputerChips",
        .sellMany = "Money.SellMultipleChips",
        .showPanel = "Inventory.SellChipsCanvasShow",
        .hidePanel = "Inventory.SellChipsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleChipsButtonShow",
        .autoSell = "Money.AutoSellChipsButton",
    },
    {
        .kind = ItemKind::MillberryCopper,
        .name = "Millberry Copper",
        .saveField = "millberryCopper",
        .baseValue = 0.25,
        .sellTime = SellTime::ProcessedItems,
        .fromScrapRun = false,
        .icon = "icon-copper",
        .stockText = "millberryCopperText",
        .endingText = "millberryEndingText",
        .panel = "sellMillberryCanvas",
        .panelStock = "millberrySellText",
        .valueText = "millberryValueText",
        .sellButton = "sellMillberryCopperButton",
        .sellManyButton = "sellMultipleMillberryButton",
        .sellManyValueText = "multiMillberryValueText",
        .autoButton = "millberryAutoButton",
        .soldText = "millberrySoldText",
        .bonusPicture = "millberryImage",
        .sell = "Money.SellMillberryCopper",
        .sellMany = "Money.SellMultipleMillberry",
        .showPanel = "Inventory.SellMillberryCanvasShow",
        .hidePanel = "Inventory.SellMillberryCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleMillberryButtonShow",
        .autoSell = "Money.AutoSellMillberryButton",
        .autoSellRoutine = "AutoSellMillberry",
    },
    {
        .kind = ItemKind::SilverNuggets,
        .name = "Silver Nuggets",
        .saveField = "silverNuggets",
        .baseValue = 1,
        .sellTime = SellTime::ProcessedItems,
        .fromScrapRun = false,
        .icon = "icon-nuggets",
        .stockText = "silverNuggetsText",
        .endingText = "nuggetsEndingText",
        .panel = "sellNuggetsCanvas",
        .panelStock = "nuggetsSellText",
        .valueText = "nuggetsValueText",
        .sellButton = "sellSilverNuggetsButton",
        .sellManyButton = "sellMultipleNuggetsButton",
        .sellManyValueText = "multiNuggetsValueText",
        .autoButton = "nuggetsAutoButton",
        .soldText = "nuggetsSoldText",
        .bonusPicture = "nuggetsImage",
        .sell = "Money.SellSilverNuggets",
        .sellMany = "Money.SellMultipleNuggets",
        .showPanel = "Inventory.SellNuggetsCanvasShow",
        .hidePanel = "Inventory.SellNuggetsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleNuggetsButtonShow",
        .autoSell = "Money.AutoSellNuggetsButton",
        .autoSellRoutine = "AutoSellNuggets",
    },
    {
        .kind = ItemKind::GoldPowder,
        .name = "Gold Powder",
        .saveField = "goldPowder",
        .baseValue = 4,
        .sellTime = SellTime::ProcessedItems,
        .fromScrapRun = false,
        .icon = "icon-powder",
        .stockText = "goldPowderText",
        .endingText = "powderEndingText",
        .panel = "sellPowderCanvas",
        .panelStock = "powderSellText",
        .valueText = "powderValueText",
        .sellButton = "sellGoldPowderButton",
        .sellManyButton = "sellMultiplePowderButton",
        .sellManyValueText = "multiPowderValueText",
        .autoButton = "powderAutoButton",
        .soldText = "powderSoldText",
        .bonusPicture = "powderImage",
        .sell = "Money.SellGoldPowder",
        .sellMany = "Money.SellMultiplePowder",
        .showPanel = "Inventory.SellPowderCanvasShow",
        .hidePanel = "Inventory.SellPowderCanvasHide",
        .setUpSellMany = "Inventory.SellMultiplePowderButtonShow",
        .autoSell = "Money.AutoSellPowderButton",
        .autoSellRoutine = "AutoSellPowder",
    },
    {
        .kind = ItemKind::CopperCoins,
        .name = "Copper Coins",
        .saveField = "copperCoins",
        .baseValue = 1.5,
        .sellTime = SellTime::Coins,
        .fromScrapRun = false,
        .icon = "icon-copper-coin",
        .stockText = "copperCoinText",
        .endingText = "copperCoinEndingText",
        .panel = "sellCopperCoinsCanvas",
        .panelStock = "copperCoinsSellText",
        .valueText = "copperCoinsValueText",
        .sellButton = "sellCopperCoinsButton",
        .sellManyButton = "sellMultipleCopperCoinsButton",
        .sellManyValueText = "multiCopperCoinsValueText",
        .autoButton = "copperCoinsAutoButton",
        .soldText = "copperCoinsSoldText",
        .bonusPicture = "copperCoinImage",
        .sell = "Money.SellCopperCoins",
        .sellMany = "Money.SellMultipleCopperCoins",
        .showPanel = "Inventory.SellCopperCoinsCanvasShow",
        .hidePanel = "Inventory.SellCopperCoinsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleCopperCoinsButtonShow",
        .autoSell = "Money.AutoSellCopperCoinsButton",
        .autoSellRoutine = "AutoSellCopperCoins",
    },
    {
        .kind = ItemKind::SilverCoins,
        .name = "Silver Coins",
        .saveField = "silverCoins",
        .baseValue = 20,
        .sellTime = SellTime::Coins,
        .fromScrapRun = false,
        .icon = "icon-silver-coin",
        .stockText = "silverCoinText",
        .endingText = "silverCoinEndingText",
        .panel = "sellSilverCoinsCanvas",
        .panelStock = "silverCoinsSellText",
        .valueText = "silverCoinsValueText",
        .sellButton = "sellSilverCoinsButton",
        .sellManyButton = "sellMultipleSilverCoinsButton",
        .sellManyValueText = "multiSilverCoinsValueText",
        .autoButton = "silverCoinsAutoButton",
        .soldText = "silverCoinsSoldText",
        .bonusPicture = "silverCoinImage",
        .sell = "Money.SellSilverCoins",
        .sellMany = "Money.SellMultipleSilverCoins",
        .showPanel = "Inventory.SellSilverCoinsCanvasShow",
        .hidePanel = "Inventory.SellSilverCoinsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleSilverCoinsButtonShow",
        .autoSell = "Money.AutoSellSilverCoinsButton",
        .autoSellRoutine = "AutoSellSilverCoins",
    },
    {
        .kind = ItemKind::GoldCoins,
        .name = "Gold Coins",
        .saveField = "goldCoins",
        .baseValue = 1500,
        .sellTime = SellTime::Coins,
        .fromScrapRun = false,
        .icon = "icon-gold-coin",
        .stockText = "goldCoinText",
        .endingText = "goldCoinEndingText",
        .panel = "sellGoldCoinsCanvas",
        .panelStock = "goldCoinsSellText",
        .valueText = "goldCoinsValueText",
        .sellButton = "sellGoldCoinsButton",
        .sellManyButton = "sellMultipleGoldCoinsButton",
        .sellManyValueText = "multiGoldCoinsValueText",
        .autoButton = "goldCoinsAutoButton",
        .soldText = "goldCoinsSoldText",
        .bonusPicture = "goldCoinImage",
        .sell = "Money.SellGoldCoins",
        .sellMany = "Money.SellMultipleGoldCoins",
        .showPanel = "Inventory.SellGoldCoinsCanvasShow",
        .hidePanel = "Inventory.SellGoldCoinsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleGoldCoinsButtonShow",
        .autoSell = "Money.AutoSellGoldCoinsButton",
        .autoSellRoutine = "AutoSellGoldCoins",
    },
    {
        .kind = ItemKind::CopperBars,
        .name = "Copper Bars",
        .saveField = "copperBars",
        .baseValue = 15,
        .sellTime = SellTime::Bars,
        .fromScrapRun = false,
        .icon = "icon-copper-bar",
        .stockText = "copperBarText",
        .endingText = "copperBarEndingText",
        .panel = "sellCopperBarsCanvas",
        .panelStock = "copperBarsSellText",
        .valueText = "copperBarsValueText",
        .sellButton = "sellCopperBarsButton",
        .sellManyButton = "sellMultipleCopperBarsButton",
        .sellManyValueText = "multiCopperBarsValueText",
        .autoButton = "copperBarsAutoButton",
        .soldText = "copperBarsSoldText",
        .bonusPicture = "copperBarImage",
        .sell = "Money.SellCopperBars",
        .sellMany = "Money.SellMultipleCopperBars",
        .showPanel = "Inventory.SellCopperBarsCanvasShow",
        .hidePanel = "Inventory.SellCopperBarsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleCopperBarsButtonShow",
        .autoSell = "Money.AutoSellCopperBarsButton",
        .autoSellRoutine = "AutoSellCopperBars",
    },
    {
        .kind = ItemKind::SilverBars,
        .name = "Silver Bars",
        .saveField = "silverBars",
        .baseValue = 200,
        .sellTime = SellTime::Bars,
        .fromScrapRun = false,
        .icon = "icon-silver-bar",
        .stockText = "silverBarText",
        .endingText = "silverBarEndingText",
        .panel = "sellSilverBarsCanvas",
        .panelStock = "silverBarsSellText",
        .valueText = "silverBarsValueText",
        .sellButton = "sellSilverBarsButton",
        .sellManyButton = "sellMultipleSilverBarsButton",
        .sellManyValueText = "multiSilverBarsValueText",
        .autoButton = "silverBarsAutoButton",
        .soldText = "silverBarsSoldText",
        .bonusPicture = "silverBarImage",
        .sell = "Money.SellSilverBars",
        .sellMany = "Money.SellMultipleSilverBars",
        .showPanel = "Inventory.SellSilverBarsCanvasShow",
        .hidePanel = "Inventory.SellSilverBarsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleSilverBarsButtonShow",
        .autoSell = "Money.AutoSellSilverBarsButton",
        .autoSellRoutine = "AutoSellSilverBars",
    },
    {
        .kind = ItemKind::GoldBars,
        .name = "Gold Bars",
        .saveField = "goldBars",
        .baseValue = 15000,
        .sellTime = SellTime::Bars,
        .fromScrapRun = false,
        .icon = "icon-gold-bar",
        .stockText = "goldBarText",
        .endingText = "goldBarEndingText",
        .panel = "sellGoldBarsCanvas",
        .panelStock = "goldBarsSellText",
        .valueText = "goldBarsValueText",
        .sellButton = "sellGoldBarsButton",
        .sellManyButton = "sellMultipleGoldBarsButton",
        .sellManyValueText = "multiGoldBarsValueText",
        .autoButton = "goldBarsAutoButton",
        .soldText = "goldBarsSoldText",
        .bonusPicture = "goldBarImage",
        .sell = "Money.SellGoldBars",
        .sellMany = "Money.SellMultipleGoldBars",
        .showPanel = "Inventory.SellGoldBarsCanvasShow",
        .hidePanel = "Inventory.SellGoldBarsCanvasHide",
        .setUpSellMany = "Inventory.SellMultipleGoldBarsButtonShow",
        .autoSell = "Money.AutoSellGoldBarsButton",
        .autoSellRoutine = "AutoSellGoldBars",
    },
};

// Returns a reference into the constant table, so it stays valid for the whole run and nothing is
// copied. The kind must be a real one: End would read past the last row, and no run-time check
// catches that. RowOf(ItemKind::SilverCoins) is kItemRows[7], the row with the base value 20.
constexpr const ItemRow& RowOf(ItemKind kind) {
  return kItemRows[Index(kind)];
}

// The name the game's texts use for the item.
constexpr std::string_view DisplayName(ItemKind kind) {
  // The view points at the row's literal, so callers may keep it. Building it needs a non-null
  // name, which the assertion on .name guarantees.
  return RowOf(kind).name;
}

// Scrap items come from the Scrap Run; the others are processed or smelted.
constexpr bool IsScrapItem(ItemKind kind) {
  // Reads the row's flag rather than comparing enumerator positions, so the answer does not depend
  // on where a kind stands in the order.
  return RowOf(kind).fromScrapRun;
}

// A kind sold each second has no sell bar; the others show theirs while sold automatically.
constexpr bool HasSellBar(ItemKind kind) {
  // Derived from sellTime instead of being stored, so the two cannot disagree. The last assertion
  // applies the same condition to autoSellRoutine: a kind for which this returns true has a
  // routine name. Gold Powder gives true, Switches gives false.
  return RowOf(kind).sellTime != SellTime::OneSecond;
}

// Lets callers walk the kinds with a range-based loop. The lambda is called on the spot and runs
// at compile time, filling the array from ElectricalWires to GoldBars; End is left out because the
// loop stops before the count.
inline constexpr std::array<ItemKind, kItemKindCount> kAllItemKinds = [] {
  std::array<ItemKind, kItemKindCount> kinds{};
  for (std::size_t i = 0; i < kItemKindCount; ++i) {
    // The cast from a counter works because the enumerators are consecutive from 0. Giving one of
    // them an explicit value would put numbers in this array that name no kind.
    kinds[i] = static_cast<ItemKind>(i);
  }
  return kinds;
}();

// --- What every row must hold ---

namespace item_rows {

// Every row names a string for `field` (a row left without it holds nullptr).
constexpr bool AllNamed(const char* ItemRow::*field) {
  // The parameter is a pointer to a member, so this one loop serves every text member; row.*field
  // reads the chosen one from each row.
  for (const ItemRow& row : kItemRows) {
    // The null test has to come first, since reading the first character through a null pointer is
    // not allowed in a constant expression. An empty text counts as missing too.
    if (row.*field == nullptr || (row.*field)[0] == '\0') {
      return false;
    }
  }
  return true;
}

// Compares each row's own kind with its position. With the first two rows swapped, position 0
// would hold Switches, whose index is 1, and the result is false. A repeated kind fails as well,
// because it can match one position at most.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(kItemRows); ++i) {
    if (Index(kItemRows[i].kind) != i) {
      return false;
    }
  }
  return true;
}

}  // namespace item_rows

// Together with the order check this gives exactly one row per kind, which RowOf relies on. A
// thirteenth enumerator without a row would compare 12 with 13 and stop the build here.
static_assert(std::size(kItemRows) == kItemKindCount,
              "kItemRows: every ItemKind needs one row (and every row one ItemKind)");
static_assert(item_rows::InKindOrder(), "kItemRows: the rows must follow the order of ItemKind");
// Each text member has an assertion of its own because the message is a fixed literal; a combined
// check could not say which member is missing. A new text member of ItemRow needs its own line
// here, otherwise a row without it still compiles.
static_assert(item_rows::AllNamed(&ItemRow::name), "kItemRows: a row has no .name");
static_assert(item_rows::AllNamed(&ItemRow::saveField), "kItemRows: a row has no .saveField");
static_assert(item_rows::AllNamed(&ItemRow::icon), "kItemRows: a row has no .icon");
static_assert(item_rows::AllNamed(&ItemRow::stockText), "kItemRows: a row has no .stockText");
static_assert(item_rows::AllNamed(&ItemRow::endingText), "kItemRows: a row has no .endingText");
// An empty panel name would also spoil the element names formed from it.
static_assert(item_rows::AllNamed(&ItemRow::panel), "kItemRows: a row has no .panel");
static_assert(item_rows::AllNamed(&ItemRow::panelStock), "kItemRows: a row has no .panelStock");
static_assert(item_rows::AllNamed(&ItemRow::valueText), "kItemRows: a row has no .valueText");
static_assert(item_rows::AllNamed(&ItemRow::sellButton), "kItemRows: a row has no .sellButton");
static_assert(item_rows::AllNamed(&ItemRow::sellManyButton),
              "kItemRows: a row has no .sellManyButton");
static_assert(item_rows::AllNamed(&ItemRow::sellManyValueText),
              "kItemRows: a row has no .sellManyValueText");
static_assert(item_rows::AllNamed(&ItemRow::autoButton), "kItemRows: a row has no .autoButton");
static_assert(item_rows::AllNamed(&ItemRow::soldText), "kItemRows: a row has no .soldText");
static_assert(item_rows::AllNamed(&ItemRow::bonusPicture), "kItemRows: a row has no .bonusPicture");
// The command names follow from here. The opener has no assertion because nullptr has a meaning
// there, and autoSellRoutine is covered by the last one.
static_assert(item_rows::AllNamed(&ItemRow::sell), "kItemRows: a row has no .sell command");
static_assert(item_rows::AllNamed(&ItemRow::sellMany), "kItemRows: a row has no .sellMany command");
static_assert(item_rows::AllNamed(&ItemRow::showPanel),
              "kItemRows: a row has no .showPanel command");
static_assert(item_rows::AllNamed(&ItemRow::hidePanel),
              "kItemRows: a row has no .hidePanel command");
static_assert(item_rows::AllNamed(&ItemRow::setUpSellMany),
              "kItemRows: a row has no .setUpSellMany command");
static_assert(item_rows::AllNamed(&ItemRow::autoSell), "kItemRows: a row has no .autoSell command");
// Checks the rules that involve values rather than single texts. The lambda is evaluated at
// compile time, and one bad row is enough to fail it.
static_assert(
    [] {
      // The comparison is written as !(baseValue > 0) so that a NaN is refused along with zero and
      // negative values. The second condition compares two yes-or-no answers and fails when they
      // differ: Millberry Copper has a bar and a routine, Switches has neither, and both pass; a
      // bar without a routine, or a routine without a bar, does not.
      for (const ItemRow& row : kItemRows) {
        // A kind with a sell bar runs its automatic sale as a named routine (the bar follows it).
        if (!(row.baseValue > 0) ||
            (row.sellTime != SellTime::OneSecond) != (row.autoSellRoutine != nullptr)) {
          return false;
        }
      }
      return true;
    }(),
    "kItemRows: a row needs a .baseValue above 0, and an .autoSellRoutine exactly when it has a "
    "sell bar (a .sellTime other than OneSecond)");

}  // namespace ss
