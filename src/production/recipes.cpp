// The recipe table. Gains and needs are small functions of the levels, so every run sees the
// levels of that moment.

#include "production/recipes.h"

#include <string_view>

#include "upgrades/upgrade_catalogue.h"

namespace ss {

namespace {

// The need of the three processing recipes, which also set `needsAnyStock`. The unused parameter
// keeps the signature of the `need` pointer, so callers can ask any recipe with r.need(upgrades)
// whether or not its need depends on levels.
int One(const Upgrades&) {
  return 1;
}

// Gains and needs are 32-bit integer arithmetic on levels, and a level read from a damaged save
// can be anywhere in the int range: sums and products wrap like 32-bit arithmetic
// instead of overflowing into undefined behaviour.
constexpr int Wrap(int64_t value) {
  // Narrowing keeps the low 32 bits, so the result is the value modulo 2^32 brought back into the
  // int range: 2147483648 becomes -2147483648, and a value already in range is unchanged.
  return static_cast<int32_t>(value);
}
// Widening `a` first makes the whole addition 64-bit, where two ints cannot overflow; Wrap then
// cuts the sum down. A level of 2147483647 plus 8 is 2147483655, which comes back as -2147483641.
// Adding as int and wrapping afterwards would be too late.
constexpr int Plus(int a, int b) {
  return Wrap(static_cast<int64_t>(a) + b);
}
// The product of two ints has a magnitude of at most 2^62, so it is exact in 64 bits before Wrap.
// For example, 65536 times 65536 is 4294967296, whose low 32 bits are 0.
constexpr int Times(int a, int b) {
  return Wrap(static_cast<int64_t>(a) * static_cast<int64_t>(b));
}

using W = Workarea;
using I = ProductionCards;

// One row per recipe, found by position, so a new row must take the place its Recipe value gives
// it. Members of Workarea, ProductionCards and Upgrades are stored as pointers to members, so the
// table holds no live object and the user supplies one. A fee is digits with a decimal scale: 5
// with scale 1 is 0.5. In a recipe with two outputs, `output` repeats the last one, the one whose
// row this is. The refusal anchor is shared by a panel's three recipes, and
// `buttonIsRefusalAnchor` marks the one whose own button it is.
constexpr std::array<RecipeData, kRecipeCount> kRecipes{{
    {.recipe = Recipe::ProcessWires,
     .command = "Workarea.ProcessWires",
     .toggleCommand = "Workarea.AutoProcessWiresButton",
     .routineName = "AutoProcessWires",
     .run = &W::ProcessWires,
     .toggle = &W::AutoProcessWiresButton,
     .input = ItemKind::ElectricalWires,
     .need = One,
     .needsAnyStock = true,
     .baseFeeDigits = 5,
     .baseFeeScale = 1,
     .reduction = UpgradeLine::WireProcessCost,
     .outputCount = 1,
     .outputs = {{{.stock = ItemKind::MillberryCopper,
                   .gain = [](const Upgrades& u,
                              int) { return Plus(u.MillberryUpgradeLevel(), 8); },
                   .anchor = &W::millberryCopperTextTransform,
                   .anchorName = "millberryCopperTextTransform"}}},
     .refusalAnchor = &W::processWiresButton,
     .autoFlag = &W::autoProcessWiresBool,
     .bar = BarRow::Millberry,
     .interval = &Upgrades::WireProcessTimeUpgradeCurrentTime,
     .output = ItemKind::MillberryCopper,
     .card = {.panel = &I::processingCanvas,
              .title = "Electrical Wires",
              .inputIcon = "icon-wires",
              .outputIcon = "icon-copper",
              .needLabel = &I::processWiresText,
              .needName = "processWiresText",
              .button = "processWiresButton",
              .autoButton = "autoProcessWiresButton",
              .sellOpener = "sellMillberryButton",
              .buttonIsRefusalAnchor = true}},
    {.recipe = Recipe::ProcessSwitches,
     .command = "Workarea.ProcessSwitches",
     .toggleCommand = "Workarea.AutoProcessSwitchesButton",
     .routineName = "AutoProcessSwitches",
     .run = &W::ProcessSwitches,
     .toggle = &W::AutoProcessSwitchesButton,
     .input = ItemKind::Switches,
     .need = One,
     .needsAnyStock = true,
     .baseFeeDigits = 1,
     .baseFeeScale = 0,
     .reduction = UpgradeLine::SwitchesProcessCost,
     .outputCount = 2,
     .outputs = {{{.stock = ItemKind::MillberryCopper,
                   .gain = [](const Upgrades& u,
                              int) { return Plus(u.MillberryUpgradeLevel(), 4); },
                   .anchor = &W::secondaryMillberryLocationText,
                   .anchorName = "secondaryMillberryLocationText"},
                  {.stock = ItemKind::SilverNuggets,
                   .gain = [](const Upgrades& u, int) { return Plus(u.NuggetsUpgradeLevel(), 3); },
                   .anchor = &W::silverNuggetsTextTransform,
                   .anchorName = "silverNuggetsTextTransform"}}},
     .refusalAnchor = &W::processWiresButton,
     .autoFlag = &W::autoProcessSwitchesBool,
     .bar = BarRow::Nuggets,
     .interval = &Upgrades::SwitchesProcessTimeUpgradeCurrentTime,
     .output = ItemKind::SilverNuggets,
     .card = {.panel = &I::processingCanvas,
              .title = "Switches",
              .inputIcon = "icon-switches",
              .outputIcon = "icon-nuggets",
              .needLabel = &I::processSwitchesText,
              .needName = "processSwitchesText",
              .button = "processSwitchesButton",
              .autoButton = "autoProcessSwitchesButton",
              .sellOpener = "sellNuggetsButton",
              .buttonIsRefusalAnchor = false}},
    {.recipe = Recipe::ProcessChips,
     .command = "Workarea.ProcessChips",
     .toggleCommand = "Workarea.AutoProcessChipsButton",
     .routineName = "AutoProcessChips",
     .run = &W::ProcessChips,
     .toggle = &W::AutoProcessChipsButton,
     .input = ItemKind::ComputerChips,
     .need = One,
     .needsAnyStock = true,
     .baseFeeDigits = 2,
     .baseFeeScale = 0,
     .reduction = UpgradeLine::ChipsProcessCost,
     .outputCount = 2,
     .outputs = {{{.stock = ItemKind::SilverNuggets,
                   .gain = [](const Upgrades& u, int) { return Plus(u.NuggetsUpgradeLevel(), 3); },
                   .anchor = &W::secondaryNuggetsLocationText,
                   .anchorName = "secondaryNuggetsLocationText"},
                  {.stock = ItemKind::GoldPowder,
                   .gain = [](const Upgrades& u, int) { return Plus(u.PowderUpgradeLevel(), 1); },
                   .anchor = &W::goldPowderTextTransform,
                   .anchorName = "goldPowderTextTransform"}}},
     .refusalAnchor = &W::processWiresButton,
     .autoFlag = &W::autoProcessChipsBool,
     .bar = BarRow::Powder,
     .interval = &Upgrades::ChipsProcessTimeUpgradeCurrentTime,
     .output = ItemKind::GoldPowder,
     .card = {.panel = &I::processingCanvas,
              .title = "Computer Chips",
              .inputIcon = "icon-chips",
              .outputIcon = "icon-powder",
              .needLabel = &I::processChipsText,
              .needName = "processChipsText",
              .button = "processChipsButton",
              .autoButton = "autoProcessChipsButton",
              .sellOpener = "sellPowderButton",
              .buttonIsRefusalAnchor = false}},
    {.recipe = Recipe::SmeltMillberryCoin,
     .command = "Workarea.SmeltMillberryCoin",
     .toggleCommand = "Workarea.AutoSmeltMillberryCoinButton",
     .routineName = "AutoSmeltMillberryCoin",
     .run = &W::SmeltMillberryCoin,
     .toggle = &W::AutoSmeltMillberryCoinButton,
     .input = ItemKind::MillberryCopper,
     .need = [](const Upgrades&) { return 3; },
     .needsAnyStock = false,
     .baseFeeDigits = 6,
     .baseFeeScale = 1,
     .reduction = UpgradeLine::MillberryCoinCost,
     .outputCount = 1,
     .outputs = {{{.stock = ItemKind::CopperCoins,
                   .gain =
                       [](const Upgrades& u, int coins) {
                         // The coin recipes scale the second argument, which the processing and
                         // bar gains ignore. Adding 1 to the level makes level 0 yield the coins
                         // unchanged instead of nothing; 5 coins at level 2 give 5 * 3 = 15.
                         return Times(coins, Plus(u.CopperCoinUpgradeLevel(), 1));
                       },
                   .anchor = &W::copperCoinTextTransform,
                   .anchorName = "copperCoinTextTransform"}}},
     .refusalAnchor = &W::smeltCopperCoinButton,
     .autoFlag = &W::autoSmeltMillberryCoinBool,
     .bar = BarRow::MillberryCoin,
     .interval = &Upgrades::MillberryCoinSmeltTimeUpgradeCurrentTime,
     .output = ItemKind::CopperCoins,
     .card = {.panel = &I::smeltingCoinsCanvas,
              .title = "Millberry Copper",
              .inputIcon = "icon-copper",
              .outputIcon = "icon-copper-coin",
              .needLabel = &I::smeltMillberryCoinText,
              .needName = "smeltMillberryCoinText",
              .button = "smeltCopperCoinButton",
              .autoButton = "autoSmeltMillberryCoinButton",
              .sellOpener = "sellCopperCoinsPanelButton",
              .buttonIsRefusalAnchor = true}},
    {.recipe = Recipe::SmeltNuggetsCoin,
     .command = "Workarea.SmeltNuggetsCoin",
     .toggleCommand = "Workarea.AutoSmeltNuggetsCoinButton",
     .routineName = "AutoSmeltNuggetsCoin",
     .run = &W::SmeltNuggetsCoin,
     .toggle = &W::AutoSmeltNuggetsCoinButton,
     .input = ItemKind::SilverNuggets,
     .need = [](const Upgrades&) { return 10; },
     .needsAnyStock = false,
     .baseFeeDigits = 9,
     .baseFeeScale = 0,
     .reduction = UpgradeLine::NuggetsCoinCost,
     .outputCount = 1,
     .outputs = {{{.stock = ItemKind::SilverCoins,
                   .gain =
                       [](const Upgrades& u, int coins) {
                         // The same product on the silver coin level: 4 coins at level 3 give 4 *
                         // 4 = 16. Both steps go through the wrapping helpers, since either may
                         // leave the int range.
                         return Times(coins, Plus(u.SilverCoinUpgradeLevel(), 1));
                       },
                   .anchor = &W::silverCoinTextTransform,
                   .anchorName = "silverCoinTextTransform"}}},
     .refusalAnchor = &W::smeltCopperCoinButton,
     .autoFlag = &W::autoSmeltNuggetsCoinBool,
     .bar = BarRow::NuggetsCoin,
     .interval = &Upgrades::NuggetsCoinSmeltTimeUpgradeCurrentTime,
     .output = ItemKind::SilverCoins,
     .card = {.panel = &I::smeltingCoinsCanvas,
              .title = "Silver Nuggets",
              .inputIcon = "icon-nuggets",
              .outputIcon = "icon-silver-coin",
              .needLabel = &I::smeltNuggetsCoinText,
              .needName = "smeltNuggetsCoinText",
              .button = "smeltSilverCoinButton",
              .autoButton = "autoSmeltNuggetsCoinButton",
              .sellOpener = "sellSilverCoinsPanelButton",
              .buttonIsRefusalAnchor = false}},
    {.recipe = Recipe::SmeltPowderCoin,
     .command = "Workarea.SmeltPowderCoin",
     .toggleCommand = "Workarea.AutoSmeltPowderCoinButton",
     .routineName = "AutoSmeltPowderCoin",
     .run = &W::SmeltPowderCoin,
     .toggle = &W::AutoSmeltPowderCoinButton,
     .input = ItemKind::GoldPowder,
     .need = [](const Upgrades&) { return 350; },
     .needsAnyStock = false,
     .baseFeeDigits = 35,
     .baseFeeScale = 0,
     .reduction = UpgradeLine::PowderCoinCost,
     .outputCount = 1,
     .outputs = {{{.stock = ItemKind::GoldCoins,
                   .gain =
                       [](const Upgrades& u, int coins) {
                         // Wrapping can happen at both steps: at level 2147483647 the sum becomes
                         // -2147483648, and times 2 coins the product -4294967296 wraps to 0. The
                         // result is therefore defined for every level, but it may be zero or
                         // negative.
                         return Times(coins, Plus(u.GoldCoinUpgradeLevel(), 1));
                       },
                   .anchor = &W::goldCoinTextTransform,
                   .anchorName = "goldCoinTextTransform"}}},
     .refusalAnchor = &W::smeltCopperCoinButton,
     .autoFlag = &W::autoSmeltPowderCoinBool,
     .bar = BarRow::PowderCoin,
     .interval = &Upgrades::PowderCoinSmeltTimeUpgradeCurrentTime,
     .output = ItemKind::GoldCoins,
     .card = {.panel = &I::smeltingCoinsCanvas,
              .title = "Gold Powder",
              .inputIcon = "icon-powder",
              .outputIcon = "icon-gold-coin",
              .needLabel = &I::smeltPowderCoinText,
              .needName = "smeltPowderCoinText",
              .button = "smeltGoldCoinButton",
              .autoButton = "autoSmeltPowderCoinButton",
              .sellOpener = "sellGoldCoinsPanelButton",
              .buttonIsRefusalAnchor = false}},
    {.recipe = Recipe::SmeltMillberryBar,
     .command = "Workarea.SmeltMillberryBar",
     .toggleCommand = "Workarea.AutoSmeltMillberryBarButton",
     .routineName = "AutoSmeltMillberryBar",
     .run = &W::SmeltMillberryBar,
     .toggle = &W::AutoSmeltMillberryBarButton,
     .input = ItemKind::MillberryCopper,
     .need = [](const Upgrades& u) { return MetalPerBar(u, UpgradeLine::CopperBarMaterial); },
     .needsAnyStock = false,
     .baseFeeDigits = 48,
     .baseFeeScale = 1,
     .reduction = UpgradeLine::MillberryBarCost,
     .outputCount = 1,
     .outputs = {{{.stock = ItemKind::CopperBars,
                   .gain = [](const Upgrades& u,
                              int) { return Plus(u.CopperBarUpgradeLevel(), 1); },
                   .anchor = &W::copperBarTextTransform,
                   .anchorName = "copperBarTextTransform"}}},
     .refusalAnchor = &W::smeltCopperBarButton,
     .autoFlag = &W::autoSmeltMillberryBarBool,
     .bar = BarRow::MillberryBar,
     .interval = &Upgrades::MillberryBarSmeltTimeUpgradeCurrentTime,
     .output = ItemKind::CopperBars,
     .card = {.panel = &I::smeltingBarsCanvas,
              .title = "Millberry Copper",
              .inputIcon = "icon-copper",
              .outputIcon = "icon-copper-bar",
              .needLabel = &I::smeltMillberryBarText,
              .needName = "smeltMillberryBarText",
              .button = "smeltCopperBarButton",
              .autoButton = "autoSmeltMillberryBarButton",
              .sellOpener = "sellCopperBarsPanelButton",
              .buttonIsRefusalAnchor = true}},
    {.recipe = Recipe::SmeltNuggetsBar,
     .command = "Workarea.SmeltNuggetsBar",
     .toggleCommand = "Workarea.AutoSmeltNuggetsBarButton",
     .routineName = "AutoSmeltNuggetsBar",
     .run = &W::SmeltNuggetsBar,
     .toggle = &W::AutoSmeltNuggetsBarButton,
     .input = ItemKind::SilverNuggets,
     .need = [](const Upgrades& u) { return MetalPerBar(u, UpgradeLine::SilverBarMaterial); },
     .needsAnyStock = false,
     .baseFeeDigits = 72,
     .baseFeeScale = 0,
     .reduction = UpgradeLine::NuggetsBarCost,
     .outputCount = 1,
     .outputs = {{{.stock = ItemKind::SilverBars,
                   .gain = [](const Upgrades& u,
                              int) { return Plus(u.SilverBarUpgradeLevel(), 1); },
                   .anchor = &W::silverBarTextTransform,
                   .anchorName = "silverBarTextTransform"}}},
     .refusalAnchor = &W::smeltCopperBarButton,
     .autoFlag = &W::autoSmeltNuggetsBarBool,
     .bar = BarRow::NuggetsBar,
     .interval = &Upgrades::NuggetsBarSmeltTimeUpgradeCurrentTime,
     .output = ItemKind::SilverBars,
     .card = {.panel = &I::smeltingBarsCanvas,
              .title = "Silver Nuggets",
              .inputIcon = "icon-nuggets",
              .outputIcon = "icon-silver-bar",
              .needLabel = &I::smeltNuggetsBarText,
              .needName = "smeltNuggetsBarText",
              .button = "smeltSilverBarButton",
              .autoButton = "autoSmeltNuggetsBarButton",
              .sellOpener = "sellSilverBarsPanelButton",
              .buttonIsRefusalAnchor = false}},
    {.recipe = Recipe::SmeltPowderBar,
     .command = "Workarea.SmeltPowderBar",
     .toggleCommand = "Workarea.AutoSmeltPowderBarButton",
     .routineName = "AutoSmeltPowderBar",
     .run = &W::SmeltPowderBar,
     .toggle = &W::AutoSmeltPowderBarButton,
     .input = ItemKind::GoldPowder,
     .need = [](const Upgrades& u) { return MetalPerBar(u, UpgradeLine::GoldBarMaterial); },
     .needsAnyStock = false,
     .baseFeeDigits = 280,
     .baseFeeScale = 0,
     .reduction = UpgradeLine::PowderBarCost,
     .outputCount = 1,
     .outputs = {{{.stock = ItemKind::GoldBars,
                   .gain = [](const Upgrades& u, int) { return Plus(u.GoldBarUpgradeLevel(), 1); },
                   .anchor = &W::goldBarTextTransform,
                   .anchorName = "goldBarTextTransform"}}},
     .refusalAnchor = &W::smeltCopperBarButton,
     .autoFlag = &W::autoSmeltPowderBarBool,
     .bar = BarRow::PowderBar,
     .interval = &Upgrades::PowderBarSmeltTimeUpgradeCurrentTime,
     .output = ItemKind::GoldBars,
     .card = {.panel = &I::smeltingBarsCanvas,
              .title = "Gold Powder",
              .inputIcon = "icon-powder",
              .outputIcon = "icon-gold-bar",
              .needLabel = &I::smeltPowderBarText,
              .needName = "smeltPowderBarText",
              .button = "smeltGoldBarButton",
              .autoButton = "autoSmeltPowderBarButton",
              .sellOpener = "sellGoldBarsPanelButton",
              .buttonIsRefusalAnchor = false}},
}};

// A row that is missing a piece, or sits out of order, does not compile.
constexpr bool Complete(const RecipeData& r) {
  // The count is tested before any entry is read. With a count of 3 this is false, the loop below
  // does not start, and no index past the second output is used.
  bool outputs = r.outputCount >= 1 && r.outputCount <= 2;
  // Each pass overwrites `outputs`, so the condition must also stop at the first bad entry;
  // otherwise a good second output would hide an incomplete first one. With a count of 1 the
  // second entry is not looked at.
  for (int k = 0; k < r.outputCount && outputs; ++k) {
    const RecipeOutput& o = r.outputs[k];
    // An item kind has no null, so ItemKind::End stands for a kind that was not set, as it does
    // for the recipe's input below.
    outputs = o.stock != ItemKind::End && o.gain != nullptr && o.anchor != nullptr &&
              o.anchorName != nullptr;
  }
  const RecipeCard& c = r.card;
  // Fields without a null are compared with a value no finished row may have: End for the input,
  // Count for the reduction line, 0 for the fee digits, so a recipe without a base fee is
  // rejected. `needsAnyStock`, `baseFeeScale` and `buttonIsRefusalAnchor` are left out because
  // false and 0 are proper values there. `bar` and `output` are covered by RowsInOrder. A new
  // pointer field that every row must fill belongs in this list.
  return outputs && r.command != nullptr && r.toggleCommand != nullptr &&
         r.routineName != nullptr && r.run != nullptr && r.toggle != nullptr &&
         r.input != ItemKind::End && r.need != nullptr && r.baseFeeDigits != 0 &&
         r.reduction != UpgradeLine::Count && r.refusalAnchor != nullptr && r.autoFlag != nullptr &&
         r.interval != nullptr && c.panel != nullptr && c.title != nullptr &&
         c.inputIcon != nullptr && c.outputIcon != nullptr && c.needLabel != nullptr &&
         c.needName != nullptr && c.button != nullptr && c.autoButton != nullptr &&
         c.sellOpener != nullptr;
}

// The command, toggle and routine names agree: "Workarea.X", "Workarea.AutoXButton", "AutoX".
constexpr bool NamesAgree(const RecipeData& r) {
  // Views compare text, where == on the raw pointers would compare addresses. Building one from a
  // null pointer is undefined, so the names must be set, which Complete tests.
  const std::string_view command = r.command;
  const std::string_view toggle = r.toggleCommand;
  const std::string_view routine = r.routineName;
  constexpr std::string_view kPrefix = "Workarea.";
  // Tested before the prefix is cut off: substr throws when its start lies past the end, and
  // returning false lets the static_assert report the row with its own message.
  if (!command.starts_with(kPrefix)) {
    return false;
  }
  // What is left is the name shared by all three: "Workarea.ProcessWires" gives "ProcessWires".
  const std::string_view stem = command.substr(kPrefix.size());
  // 13 is the length of "Workarea.Auto", 6 that of "Button" and 4 that of "Auto".
  // "Workarea.AutoProcessWiresButton" has 31 characters, so 31 - 13 - 6 = 12 are taken from
  // position 13: "ProcessWires". The start and end tests must come first: they guarantee at least
  // 19 characters, so the unsigned subtraction cannot wrap and substr cannot throw.
  return toggle.starts_with("Workarea.Auto") && toggle.ends_with("Button") &&
         toggle.substr(13, toggle.size() - 13 - 6) == stem && routine.starts_with("Auto") &&
         routine.substr(4) == stem;
}

// Ties the table to the two lookups that work by position. RecipeOfBar uses the bar row as the
// table index, and SoldKindOf adds 3 to the row to find the item kind, so a row out of place would
// pair a bar with another recipe's interval and flag, or with the sale of another item.
constexpr bool RowsInOrder() {
  for (int i = 0; i < kRecipeCount; ++i) {
    const RecipeData& r = kRecipes[i];
    // All three numberings must agree with the position. The last row, at 8, needs Recipe and
    // BarRow values of 8 and an output kind of 8 + 3 = 11. The 3 is the same offset as in
    // bar_rows.cpp and has to change together with it.
    if (Index(r.recipe) != i || Index(r.bar) != i ||
        Index(r.output) != static_cast<std::size_t>(i) + 3) {
      return false;
    }
  }
  return true;
}

// The index is a template parameter because static_assert needs a constant, which a function
// parameter is not. Each row also gets its own instantiation, so a failed assertion can be traced
// to the row by the `i` in the compiler's message.
template <int i>
constexpr bool CheckRow() {
  // Completeness is asserted first, as NamesAgree reads the three name pointers without testing
  // them.
  static_assert(Complete(kRecipes[i]), "a recipe row misses a piece (see the row's index)");
  static_assert(NamesAgree(kRecipes[i]), "a recipe row's command, toggle and routine disagree");
  return true;
}
// The unnamed argument serves to deduce the indices; the fold then names CheckRow once for each of
// them. The returned true carries no finding of its own, since a bad row already fails inside
// CheckRow.
template <int... i>
constexpr bool CheckRows(std::integer_sequence<int, i...>) {
  return (CheckRow<i>() && ...);
}
// Using the result here is what instantiates the checks; templates nobody uses would leave the
// rows untested. The sequence runs from 0 to kRecipeCount - 1, so the checks grow with the table.
static_assert(CheckRows(std::make_integer_sequence<int, kRecipeCount>{}));
// Kept apart from the row checks because it concerns where a row stands, not what it contains.
static_assert(RowsInOrder(),
              "recipe rows go in Recipe order, each on its own bar row and making the kind of "
              "its row (Millberry Copper onwards)");

}  // namespace

// The table has static storage and is constant, so a reference to it or to a row stays valid for
// the whole run. ProgressBars::Bar relies on this when it holds a row across its waits. Callers
// may also rely on the order, as ShowRecipeStocks does when it counts slots.
const std::array<RecipeData, kRecipeCount>& Recipes() {
  return kRecipes;
}

// A direct index without a search or a range check, so `row` must be one of the nine BarRow
// values. BarRow::Powder, index 2, gives ProcessChips.
const RecipeData& RecipeOfBar(BarRow row) {
  // Every row has its recipe, at its own index (RowsInOrder).
  return kRecipes[Index(row)];
}

// The fee before the recipe's `reduction` line, which is not applied here. The digits fill the
// lowest part of the number and the scale counts its decimal places: 48 with scale 1 is 4.8, 35
// with scale 0 is 35. Integer parts keep such fees exact, which a binary fraction could not do for
// 4.8. FromParts returns an optional, and value_or unwraps it without a throwing path.
Decimal BaseFee(const RecipeData& recipe) {
  // Digits and scale come from the table above and are always valid.
  return Decimal::FromParts(recipe.baseFeeDigits, 0, 0, false, recipe.baseFeeScale)
      .value_or(Decimal{});
}

}  // namespace ss
