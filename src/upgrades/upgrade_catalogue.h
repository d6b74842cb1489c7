/*
 * Keeps the facts of the upgrade lines as constexpr data, so that code can look a line up instead
 * of having a branch for each. Small factories pair a price source with the data it needs, and the
 * rows combine these with texts and pointers to members of Upgrades. Compile-time checks then walk
 * through all rows. At run time LineInfo goes straight to a row by the line's index, which works
 * because the checks tie each row's position to its line. LinePrices and MetalPerBar start from
 * the same rows.
 */
#pragma once

// The catalogue: one complete row per upgrade line, in catalogue order. A row holds every fact of
// its line: the stem its element names start with, its picture, its two command names, its level
// fields, its price table, its texts and its effect. The purchase, the row refresh, the scene part,
// the Prestige reset and the record's repair read only these rows. The checks at the end stop the
// build when a row is missing or lacks a piece its kind needs, naming the piece.
//
// A line's save fields are written in the save record's field list (persistence/player_data.h),
// each naming its line; that list is checked against these rows as well.

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "core/decimal.h"
#include "core/view_bindings.h"
#include "state/inventory.h"
#include "upgrades/price_schedules.h"
#include "upgrades/upgrade_lines.h"
#include "upgrades/upgrades.h"

namespace ss {

// What a level does decides the side effect of a purchase and the shape of the row's texts.
enum class UpgradeKind : uint8_t {
  // The price table, the names and the descriptions each have five entries, for levels 0 to 4, so
  // a new maxLevel has to change all three.
  Tap,         // names and descriptions from arrays indexed by the level
  // L + 1 is the level on offer: the wire row at level 0 reads "You will receive 1 extra
  // Electrical Wires per Scrap Run.", at level 49 it names 50, and at level 50 its topText takes
  // over.
  Plain,       // extra yields, Scrap Run length: "prefix (L + 1) suffix"
  // These rows share one price table: the next level costs 10 at level 0 and 200 from level 38 on.
  // Their topText states 100% at level 50.
  Cost,        // cost reduction and percent; a cost label on a production panel
  // The text shows 3.5 at level 0 and 0.6 at level 29. The 0.5 left at level 30 is written into
  // each row's topText, so a change of the step or of maxLevel has to be carried over there.
  Time,        // class-wide current time; "prefix (3.5 − 0.1 L) suffix"
  // In each of these rows maxLevel is one less than metalPerBar, so a bar still takes one unit of
  // metal at the top: 30 − 29, 100 − 99 and 3500 − 3499. A higher maxLevel alone would bring that
  // to zero or below.
  Material,    // metal per bar; a stock label on the bar-smelting panel
  // With maxLevel 3 the top level is 4. Level 0 offers 2 X, level 3 offers 5 X, and level 4 shows
  // the topText, which names the 5 X now reached. The schedule therefore needs four levels and the
  // name array five entries.
  Multiplier,  // top level = max level + 1; names from an array; "prefix (L + 2) suffix"
  // The price is a stored value and not a table entry, so the row's maxLevel of 100 is not tied to
  // the length of a table.
  Prestige,    // growing double price; the refresh recomputes the sale values first
};

// Tells which members of UpgradePrices hold data. It does not follow from the kind: Powder is a
// Plain line and GoldBarMaterial a Material line, yet both use SinglePrice where the other rows of
// their kinds have an own table.
enum class PriceSource : uint8_t {
  // The default, so that a row which leaves out its prices is stopped by the price check.
  None,           // a row that names no price
  // At wire level 0 entry 1 gives 100, and at level 49 entry 50 gives 800,000,000,000,000. There
  // is no entry 51, so the top level has to be ruled out before such a lookup.
  OwnTable,       // own schedule, generated once as Decimals; entry L + 1
  // The shared tables hold whole numbers of at most 2,700, which a float represents exactly, so
  // the widening brings in no rounding error.
  FloatTable,     // shared float table, entry L + 1, widened to double
  // Used by the two lines with the most levels, 350 and 3499: one price is held at a time, and it
  // has to be recomputed when the level changes.
  SinglePrice,    // a stored Decimal price recomputed by the line's formula
  // The row carries no pointer or table for this source, so the source alone satisfies the price
  // check.
  PrestigePrice,  // the stored double prestige price
};

// Where the price of a line's next level comes from.
struct UpgradePrices {
  // Decides which of the members below may be read. The factories set only those that belong to
  // their source; the others stay empty or null.
  PriceSource source = PriceSource::None;
  // A view and not a copy, so the segments must live as long as the program, as the constants in
  // price_schedules.h do.
  std::span<const PriceSegment> schedule = {};  // OwnTable
  // Several rows view the same table, so a changed entry changes the price of each line that names
  // it.
  std::span<const float> floatTable = {};       // FloatTable
  // A pointer to member: the row names the field without an object, and a reader applies it to an
  // Upgrades instance.
  Decimal Upgrades::*singlePrice = nullptr;     // SinglePrice
  // Has to recompute the very field that singlePrice names. The checks ask only that both are set,
  // not that they belong together.
  void (Upgrades::*setPrice)() = nullptr;       // SinglePrice: recomputes the price, first step
                                                // of a refresh
};

// Only stores the view of the rules; LinePrices expands them into Decimals on its first call.
constexpr UpgradePrices OwnPrices(std::span<const PriceSegment> schedule) {
  return {.source = PriceSource::OwnTable, .schedule = schedule};
}
// The span carries the table's length along: 5 entries for taps, 51 for cost lines and 31 for time
// lines, in each case one more than the maxLevel of the rows that use it.
constexpr UpgradePrices SharedPrices(std::span<const float> table) {
  return {.source = PriceSource::FloatTable, .floatTable = table};
}
// Takes both pointers at once, since a stored price without the method that recomputes it would
// stay behind as the level rises.
constexpr UpgradePrices FormulaPrice(Decimal Upgrades::*price, void (Upgrades::*setPrice)()) {
  return {.source = PriceSource::SinglePrice, .singlePrice = price, .setPrice = setPrice};
}
constexpr UpgradePrices GrowingPrestigePrice() {
  return {.source = PriceSource::PrestigePrice};
}

using NameArray = std::array<std::string_view, 5>;

// Empty, null and zero defaults mark a piece as not given, and the checks look for them where the
// kind needs that piece. The rows use designated initializers, which C++ accepts only in
// declaration order, so moving a member here means moving it in the rows as well.
struct UpgradeLineInfo {
  // Has to match the row's position in the array, or LineInfo would return the facts of a
  // different line.
  UpgradeLine line = UpgradeLine::Count;
  // Element names start with it: "<stem>UpgradeLevelText", "<stem>CanvasText", ...
  std::string_view stem = {};
  // Rows may share a picture, as the Wire and WireProcessCost rows do, so the search for
  // duplicates leaves it out.
  std::string_view icon = {};            // the picture class of the row ("icon-wires")
  // Written in full because it cannot be derived from the other names: the cooldown row has
  // "BuyCoolDownUpgrade" here but "CooldownUpgradeSetText" as its text command.
  std::string_view buyCommand = {};      // "Upgrades.BuyWireUpgrade"
  // Has to begin with "Upgrades." and to differ from that of each other row; the build stops
  // otherwise.
  std::string_view setTextCommand = {};  // "Upgrades.WireUpgradeSetText"
  // A row that leaves this out counts as Plain, and the extra checks for Cost, Time and Material
  // rows then do not apply to it.
  UpgradeKind kind = UpgradeKind::Plain;
  // Its level is Upgrades::Line(line).level; the top level is the max level (+ 1 for a
  // multiplier line).
  int maxLevel = 0;
  // A table named here has to reach the line's top level. The checks ask only that it is not
  // empty, so its length and maxLevel must be kept in step by hand.
  UpgradePrices prices;

  std::string_view name = {};               // when nameArray is null
  // Points to a constant with one name per level, starting at level 0. A row sets either this or
  // `name`, and the checks are content with one of them.
  const NameArray* nameArray = nullptr;     // tap and multiplier lines
  // Stands in for prefix, suffix and topText, which the tap row leaves empty.
  const NameArray* descriptions = nullptr;  // tap line: the description at every level
  // Description below the top level: prefix + number + suffix; topText at the top level.
  std::string_view prefix = {};
  // Begins with what must follow the number directly, a space or a percent sign, while the prefix
  // ends with the space before it.
  std::string_view suffix = {};
  // A whole sentence with its number typed in, such as the 50 of the wire row, so it has to be
  // edited whenever maxLevel changes.
  std::string_view topText = {};

  // Cost lines.
  // The base cost as a decimal ("0.5", "1.00", "280.0"); the reduction and percent are
  // Upgrades::Line(line).costReduction and .reductionPercent.
  std::string_view baseCost = {};
  // Time lines: the class-wide current time.
  float* currentTime = nullptr;
  // Material lines: the metal stock, its ending label and the metal per bar at level 0.
  ItemKind metalStock = ItemKind::End;  // its ending label is the stock's own
  // MetalPerBar subtracts the level from this: the silver row's 100 leaves 60 at level 40.
  int metalPerBar = 0;
};

// Entry L names what is on offer at level L: "Double Tap" at level 0, "Quintuple Tap" at level 3.
// The last entry is for level 4, where nothing is left to buy.
inline constexpr NameArray kTapNames = {"Double Tap", "Triple Tap", "Quadruple Tap",
                                        "Quintuple Tap", "Tapped Out!"};
// Entries 3 and 4 both say 5 seconds: at level 3 the text announces what the last purchase will
// give, and at level 4 it states what has been reached.
inline constexpr NameArray kTapDescriptions = {
    "Your taps reduce the time by 2 seconds.", "Your taps reduce the time by 3 seconds.",
    "Your taps reduce the time by 4 seconds.", "Your taps reduce the time by 5 seconds.",
    "Your taps reduce the time by 5 seconds (Max level)."};
// Runs in step with the L + 2 of the row's text: at level 1 "Triple Wires" goes with "You will
// receive 3 X Electrical Wires per Scrap Run."
inline constexpr NameArray kWireFoundNames = {"Double Wires", "Triple Wires", "Quadruple Wires",
                                              "Quintuple Wires", "Wired In!"};
// Five names are needed although the row's maxLevel is 3, because a multiplier line goes on to
// level 4 and shows the last name there.
inline constexpr NameArray kSwitchesFoundNames = {"Double Switches", "Triple Switches",
                                                  "Quadruple Switches", "Quintuple Switches",
                                                  "Switched On!"};
// NameArray has five places whatever is listed: a sixth name would not compile, while a left-out
// one would become an empty name, which the checks do not look into.
inline constexpr NameArray kChipsFoundNames = {"Double Chips", "Triple Chips", "Quadruple Chips",
                                               "Quintuple Chips", "Chipped Off!"};

// Shared by the extra-yield rows and the multiplier rows, so a new wording has to fit before both
// "1 extra" and "2 X". The space at the end keeps the number apart.
inline constexpr std::string_view kWillReceive = "You will receive ";
// Closes the bracket that the prefix of each time row opens with "(currently ". At level 0 the two
// make "(currently 3.5 seconds) by 0.1 seconds."
inline constexpr std::string_view kTimeSuffix = " seconds) by 0.1 seconds.";

// All lines, indexed by Index(UpgradeLine).
inline constexpr std::array<UpgradeLineInfo, kUpgradeLineCount> kUpgradeCatalogue = {{
    {
        .line = UpgradeLine::Tap,
        .stem = "tap",
        .icon = "icon-upgrade",
        .buyCommand = "Upgrades.BuyTapUpgrade",
        .setTextCommand = "Upgrades.TapUpgradeSetText",
        .kind = UpgradeKind::Tap,
        .maxLevel = 4,
        .prices = SharedPrices(kTapPrices),
        .nameArray = &kTapNames,
        .descriptions = &kTapDescriptions,
    },
    {
        .line = UpgradeLine::Cooldown,
        .stem = "cooldown",
        .icon = "icon-upgrade",
        .buyCommand = "Upgrades.BuyCoolDownUpgrade",
        .setTextCommand = "Upgrades.CooldownUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kCooldownPrices),
        .name = "Time Bender",
        .prefix = "Your scrap cooldown time is reduced by ",
        .suffix = " seconds.",
        .topText = "Your Scrap Run cooldown time is reduced by 50 seconds (Max level).",
    },
    {
        .line = UpgradeLine::Wire,
        .stem = "wire",
        .icon = "icon-wires",
        .buyCommand = "Upgrades.BuyWireUpgrade",
        .setTextCommand = "Upgrades.WireUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kWirePrices),
        .name = "Extra Wires",
        .prefix = kWillReceive,
        .suffix = " extra Electrical Wires per Scrap Run.",
        .topText = "You receive 50 extra Electrical Wires per Scrap Run (Max level).",
    },
    {
        .line = UpgradeLine::Switches,
        .stem = "switches",
        .icon = "icon-switches",
        .buyCommand = "Upgrades.BuySwitchesUpgrade",
        .setTextCommand = "Upgrades.SwitchesUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kSwitchesPrices),
        .name = "Extra Switches",
        .prefix = kWillReceive,
        .suffix = " extra Switches per Scrap Run.",
        .topText = "You receive 50 extra Switches per Scrap Run (Max level).",
    },
    {
        .line = UpgradeLine::Chips,
        .stem = "chips",
        .icon = "icon-chips",
        .buyCommand = "Upgrades.BuyChipsUpgrade",
        .setTextCommand = "Upgrades.ChipsUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kChipsPrices),
        .name = "Extra Computer Chips",
        .prefix = kWillReceive,
        .suffix = " extra Computer Chips per Scrap Run.",
        .topText = "You receive 50 extra Computer Chips per Scrap Run (Max level).",
    },
    {
        .line = UpgradeLine::WireProcessCost,
        .stem = "wireProcessCost",
        .icon = "icon-wires",
        .buyCommand = "Upgrades.BuyWireProcessCostUpgrade",
        .setTextCommand = "Upgrades.WireProcessCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Wires Process Cost",
        .prefix = "Reduce Electrical Wires Processing cost by ",
        .suffix = "%",
        .topText = "Reduces Electrical Wires Processing cost by 100% (Max level).",
        .baseCost = "0.5",
    },
    {
        .line = UpgradeLine::SwitchesProcessCost,
        .stem = "switchesProcessCost",
        .icon = "icon-switches",
        .buyCommand = "Upgrades.BuySwitchesProcessCostUpgrade",
        .setTextCommand = "Upgrades.SwitchesProcessCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Switches Process Cost",
        .prefix = "Reduce Switches Processing cost by ",
        .suffix = "%",
        .topText = "Reduces Switches Processing cost by 100% (Max level).",
        .baseCost = "1.00",
    },
    {
        .line = UpgradeLine::ChipsProcessCost,
        .stem = "chipsProcessCost",
        .icon = "icon-chips",
        .buyCommand = "Upgrades.BuyChipsProcessCostUpgrade",
        .setTextCommand = "Upgrades.ChipsProcessCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Chips Process Cost",
        .prefix = "Reduce Computer Chips Processing cost by ",
        .suffix = "%",
        .topText = "Reduces Computer Chips Processing cost by 100% (Max level).",
        .baseCost = "2.0",
    },
    {
        .line = UpgradeLine::WireProcessTime,
        .stem = "wireProcessTime",
        .icon = "icon-wires",
        .buyCommand = "Upgrades.BuyWireProcessTimeUpgrade",
        .setTextCommand = "Upgrades.WireProcessTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Wires Process Time",
        .prefix = "Reduce Electrical Wires Auto Processing time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Electrical Wires Auto Processing time (currently 0.5 seconds) has been reduced "
                   "by 3 seconds (Max level).",
        .currentTime = &Upgrades::wireProcessTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::SwitchesProcessTime,
        .stem = "switchesProcessTime",
        .icon = "icon-switches",
        .buyCommand = "Upgrades.BuySwitchesProcessTimeUpgrade",
        .setTextCommand = "Upgrades.SwitchesProcessTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Switches Process Time",
        .prefix = "Reduce Switches Auto Processing time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Switches Auto Processing time (currently 0.5 seconds) has been reduced by 3 "
                   "seconds (Max level).",
        .currentTime = &Upgrades::switchesProcessTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::ChipsProcessTime,
        .stem = "chipsProcessTime",
        .icon = "icon-chips",
        .buyCommand = "Upgrades.BuyChipsProcessTimeUpgrade",
        .setTextCommand = "Upgrades.ChipsProcessTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Chips Process Time",
        .prefix = "Reduce Computer Chips Auto Processing time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Computer Chips Auto Processing time (currently 0.5 seconds) has been reduced "
                   "by 3 seconds (Max level).",
        .currentTime = &Upgrades::chipsProcessTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::ProcessedSellTime,
        .stem = "processedSellTime",
        .icon = "icon-auto",
        .buyCommand = "Upgrades.BuyProcessedSellTimeUpgrade",
        .setTextCommand = "Upgrades.ProcessedSellTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Processed Sell Time",
        .prefix = "Reduce the Auto Sell time of all Processed items (currently ",
        .suffix = kTimeSuffix,
        .topText = "The Auto Sell time of all Processed items (currently 0.5 seconds) has been "
                   "reduced by 3 seconds (Max level).",
        .currentTime = &Upgrades::processedSellTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::Millberry,
        .stem = "millberry",
        .icon = "icon-copper",
        .buyCommand = "Upgrades.BuyMillberryUpgrade",
        .setTextCommand = "Upgrades.MillberryUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kMillberryPrices),
        .name = "Extra Millberry",
        .prefix = kWillReceive,
        .suffix = " extra Millberry Copper per Process.",
        .topText = "You receive 50 extra Millberry Copper per Process (Max level).",
    },
    {
        .line = UpgradeLine::Nuggets,
        .stem = "nuggets",
        .icon = "icon-nuggets",
        .buyCommand = "Upgrades.BuyNuggetsUpgrade",
        .setTextCommand = "Upgrades.NuggetsUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kNuggetsPrices),
        .name = "Extra Nuggets",
        .prefix = kWillReceive,
        .suffix = " extra Silver Nuggets per Process.",
        .topText = "You receive 50 extra Silver Nuggets per Process (Max level).",
    },
    {
        .line = UpgradeLine::Powder,
        .stem = "powder",
        .icon = "icon-powder",
        .buyCommand = "Upgrades.BuyPowderUpgrade",
        .setTextCommand = "Upgrades.PowderUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 350,
        .prices = FormulaPrice(&Upgrades::powderUpgradePrice, &Upgrades::PowderUpgradeSetPrice),
        .name = "Extra Powder",
        .prefix = kWillReceive,
        .suffix = " extra Gold Powder per Process.",
        .topText = "You receive 350 extra Gold Powder per Process (Max level).",
    },
    {
        .line = UpgradeLine::MillberryCoinCost,
        .stem = "millberryCoinCost",
        .icon = "icon-copper-coin",
        .buyCommand = "Upgrades.BuyMillberryCoinCostUpgrade",
        .setTextCommand = "Upgrades.MillberryCoinCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Copper Coin Smelt Cost",
        .prefix = "Reduce Copper Coins Smelting cost by ",
        .suffix = "%",
        .topText = "Reduces Copper Coins Smelting cost by 100% (Max level).",
        .baseCost = "0.6",
    },
    {
        .line = UpgradeLine::NuggetsCoinCost,
        .stem = "nuggetsCoinCost",
        .icon = "icon-silver-coin",
        .buyCommand = "Upgrades.BuyNuggetsCoinCostUpgrade",
        .setTextCommand = "Upgrades.NuggetsCoinCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Silver Coin Smelt Cost",
        .prefix = "Reduce Silver Coins Smelting cost by ",
        .suffix = "%",
        .topText = "Reduces Silver Coins Smelting cost by 100% (Max level).",
        .baseCost = "9",
    },
    {
        .line = UpgradeLine::PowderCoinCost,
        .stem = "powderCoinCost",
        .icon = "icon-gold-coin",
        .buyCommand = "Upgrades.BuyPowderCoinCostUpgrade",
        .setTextCommand = "Upgrades.PowderCoinCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Gold Coin Smelt Cost",
        .prefix = "Reduce Gold Coins Smelting cost by ",
        .suffix = "%",
        .topText = "Reduces Gold Coins Smelting cost by 100% (Max level).",
        .baseCost = "35.0",
    },
    {
        .line = UpgradeLine::MillberryCoinSmeltTime,
        .stem = "millberryCoinSmeltTime",
        .icon = "icon-copper-coin",
        .buyCommand = "Upgrades.BuyMillberryCoinSmeltTimeUpgrade",
        .setTextCommand = "Upgrades.MillberryCoinSmeltTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Copper Coin Smelt Time",
        .prefix = "Reduce Copper Coins Smelting time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Copper Coins Smelting time (currently 0.5 seconds) has been reduced by 3 "
                   "seconds (Max level).",
        .currentTime = &Upgrades::millberryCoinSmeltTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::NuggetsCoinSmeltTime,
        .stem = "nuggetsCoinSmeltTime",
        .icon = "icon-silver-coin",
        .buyCommand = "Upgrades.BuyNuggetsCoinSmeltTimeUpgrade",
        .setTextCommand = "Upgrades.NuggetsCoinSmeltTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Silver Coin Smelt Time",
        .prefix = "Reduce Silver Coins Smelting time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Silver Coins Smelting time (currently 0.5 seconds) has been reduced by 3 "
                   "seconds (Max level).",
        .currentTime = &Upgrades::nuggetsCoinSmeltTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::PowderCoinSmeltTime,
        .stem = "powderCoinSmeltTime",
        .icon = "icon-gold-coin",
        .buyCommand = "Upgrades.BuyPowderCoinSmeltTimeUpgrade",
        .setTextCommand = "Upgrades.PowderCoinSmeltTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Gold Coin Smelt Time",
        .prefix = "Reduce Gold Coins Smelting time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Gold Coins Smelting time (currently 0.5 seconds) has been reduced by 3 seconds "
                   "(Max level).",
        .currentTime = &Upgrades::powderCoinSmeltTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::CoinsSellTime,
        .stem = "coinsSellTime",
        .icon = "icon-auto",
        .buyCommand = "Upgrades.BuyCoinsSellTimeUpgrade",
        .setTextCommand = "Upgrades.CoinsSellTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Coins Sell Time",
        .prefix = "Reduce the Auto Sell time of all Coins (currently ",
        .suffix = kTimeSuffix,
        .topText = "The Auto Sell time of all Coins (currently 0.5 seconds) has been reduced by 3 "
                   "seconds (Max level).",
        .currentTime = &Upgrades::coinsSellTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::CopperCoin,
        .stem = "copperCoin",
        .icon = "icon-copper-coin",
        .buyCommand = "Upgrades.BuyCopperCoinUpgrade",
        .setTextCommand = "Upgrades.CopperCoinUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kCopperCoinPrices),
        .name = "Extra Copper Coins",
        .prefix = kWillReceive,
        .suffix = " extra Copper Coins per Smelt.",
        .topText = "You receive 50 extra Copper Coins per Smelt (Max level).",
    },
    {
        .line = UpgradeLine::SilverCoin,
        .stem = "silverCoin",
        .icon = "icon-silver-coin",
        .buyCommand = "Upgrades.BuySilverCoinUpgrade",
        .setTextCommand = "Upgrades.SilverCoinUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kSilverCoinPrices),
        .name = "Extra Silver Coins",
        .prefix = kWillReceive,
        .suffix = " extra Silver Coins per Smelt.",
        .topText = "You receive 50 extra Silver Coins per Smelt (Max level).",
    },
    {
        .line = UpgradeLine::GoldCoin,
        .stem = "goldCoin",
        .icon = "icon-gold-coin",
        .buyCommand = "Upgrades.BuyGoldCoinUpgrade",
        .setTextCommand = "Upgrades.GoldCoinUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kGoldCoinPrices),
        .name = "Extra Gold Coins",
        .prefix = kWillReceive,
        .suffix = " extra Gold Coins per Smelt.",
        .topText = "You receive 50 extra Gold Coins per Smelt (Max level).",
    },
    {
        .line = UpgradeLine::MillberryBarCost,
        .stem = "millberryBarCost",
        .icon = "icon-copper-bar",
        .buyCommand = "Upgrades.BuyMillberryBarCostUpgrade",
        .setTextCommand = "Upgrades.MillberryBarCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Copper Bar Smelt Cost",
        .prefix = "Reduce Copper Bars Smelting cost by ",
        .suffix = "%",
        .topText = "Reduces Copper Bars Smelting cost by 100% (Max level).",
        .baseCost = "4.8",
    },
    {
        .line = UpgradeLine::NuggetsBarCost,
        .stem = "nuggetsBarCost",
        .icon = "icon-silver-bar",
        .buyCommand = "Upgrades.BuyNuggetsBarCostUpgrade",
        .setTextCommand = "Upgrades.NuggetsBarCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Silver Bar Smelt Cost",
        .prefix = "Reduce Silver Bars Smelting cost by ",
        .suffix = "%",
        .topText = "Reduces Silver Bars Smelting cost by 100% (Max level).",
        .baseCost = "72.0",
    },
    {
        .line = UpgradeLine::PowderBarCost,
        .stem = "powderBarCost",
        .icon = "icon-gold-bar",
        .buyCommand = "Upgrades.BuyPowderBarCostUpgrade",
        .setTextCommand = "Upgrades.PowderBarCostUpgradeSetText",
        .kind = UpgradeKind::Cost,
        .maxLevel = 50,
        .prices = SharedPrices(kCostLinePrices),
        .name = "Gold Bar Smelt Cost",
        .prefix = "Reduce Gold Bars Smelting cost by ",
        .suffix = "%",
        .topText = "Reduces Gold Bars Smelting cost by 100% (Max level).",
        .baseCost = "280.0",
    },
    {
        .line = UpgradeLine::MillberryBarSmeltTime,
        .stem = "millberryBarSmeltTime",
        .icon = "icon-copper-bar",
        .buyCommand = "Upgrades.BuyMillberryBarSmeltTimeUpgrade",
        .setTextCommand = "Upgrades.MillberryBarSmeltTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Copper Bar Smelt Time",
        .prefix = "Reduce Copper Bars Smelting time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Copper Bars Smelting time (currently 0.5 seconds) has been reduced by 3 "
                   "seconds (Max level).",
        .currentTime = &Upgrades::millberryBarSmeltTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::NuggetsBarSmeltTime,
        .stem = "nuggetsBarSmeltTime",
        .icon = "icon-silver-bar",
        .buyCommand = "Upgrades.BuyNuggetsBarSmeltTimeUpgrade",
        .setTextCommand = "Upgrades.NuggetsBarSmeltTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Silver Bar Smelt Time",
        .prefix = "Reduce Silver Bars Smelting time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Silver Bars Smelting time (currently 0.5 seconds) has been reduced by 3 "
                   "seconds (Max level).",
        .currentTime = &Upgrades::nuggetsBarSmeltTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::PowderBarSmeltTime,
        .stem = "powderBarSmeltTime",
        .icon = "icon-gold-bar",
        .buyCommand = "Upgrades.BuyPowderBarSmeltTimeUpgrade",
        .setTextCommand = "Upgrades.PowderBarSmeltTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Gold Bar Smelt Time",
        .prefix = "Reduce Gold Bars Smelting time (currently ",
        .suffix = kTimeSuffix,
        .topText = "Gold Bars Smelting time (currently 0.5 seconds) has been reduced by 3 seconds "
                   "(Max level).",
        .currentTime = &Upgrades::powderBarSmeltTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::BarsSellTime,
        .stem = "barsSellTime",
        .icon = "icon-auto",
        .buyCommand = "Upgrades.BuyBarsSellTimeUpgrade",
        .setTextCommand = "Upgrades.BarsSellTimeUpgradeSetText",
        .kind = UpgradeKind::Time,
        .maxLevel = 30,
        .prices = SharedPrices(kTimeLinePrices),
        .name = "Bars Sell Time",
        .prefix = "Reduce the Auto Sell time of all Bars (currently ",
        .suffix = kTimeSuffix,
        .topText = "The Auto Sell time of all Bars (currently 0.5 seconds) has been reduced by 3 "
                   "seconds (Max level).",
        .currentTime = &Upgrades::barsSellTimeUpgradeCurrentTime,
    },
    {
        .line = UpgradeLine::CopperBar,
        .stem = "copperBar",
        .icon = "icon-copper-bar",
        .buyCommand = "Upgrades.BuyCopperBarUpgrade",
        .setTextCommand = "Upgrades.CopperBarUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kCopperBarPrices),
        .name = "Extra Copper Bars",
        .prefix = kWillReceive,
        .suffix = " extra Copper Bars per Smelt.",
        .topText = "You receive 50 extra Copper Bars per Smelt (Max level).",
    },
    {
        .line = UpgradeLine::SilverBar,
        .stem = "silverBar",
        .icon = "icon-silver-bar",
        .buyCommand = "Upgrades.BuySilverBarUpgrade",
        .setTextCommand = "Upgrades.SilverBarUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kSilverBarPrices),
        .name = "Extra Silver Bars",
        .prefix = kWillReceive,
        .suffix = " extra Silver Bars per Smelt.",
        .topText = "You receive 50 extra Silver Bars per Smelt (Max level).",
    },
    {
        .line = UpgradeLine::GoldBar,
        .stem = "goldBar",
        .icon = "icon-gold-bar",
        .buyCommand = "Upgrades.BuyGoldBarUpgrade",
        .setTextCommand = "Upgrades.GoldBarUpgradeSetText",
        .kind = UpgradeKind::Plain,
        .maxLevel = 50,
        .prices = OwnPrices(kGoldBarPrices),
        .name = "Extra Gold Bars",
        .prefix = kWillReceive,
        .suffix = " extra Gold Bars per Smelt.",
        .topText = "You receive 50 extra Gold Bars per Smelt (Max level).",
    },
    {
        .line = UpgradeLine::CopperBarMaterial,
        .stem = "copperBarMaterial",
        .icon = "icon-copper",
        .buyCommand = "Upgrades.BuyCopperBarMaterialUpgrade",
        .setTextCommand = "Upgrades.CopperBarMaterialUpgradeSetText",
        .kind = UpgradeKind::Material,
        .maxLevel = 29,
        .prices = OwnPrices(kCopperBarMaterialPrices),
        .name = "Cheaper Copper Bars",
        .prefix = "Copper Bars will require ",
        .suffix = " less Millberry Copper per Smelt.",
        .topText = "Copper Bars require 29 less Millberry Copper per Smelt (Max level).",
        .metalStock = ItemKind::MillberryCopper,
        .metalPerBar = 30,
    },
    {
        .line = UpgradeLine::SilverBarMaterial,
        .stem = "silverBarMaterial",
        .icon = "icon-nuggets",
        .buyCommand = "Upgrades.BuySilverBarMaterialUpgrade",
        .setTextCommand = "Upgrades.SilverBarMaterialUpgradeSetText",
        .kind = UpgradeKind::Material,
        .maxLevel = 99,
        .prices = OwnPrices(kSilverBarMaterialPrices),
        .name = "Cheaper Silver Bars",
        .prefix = "Silver Bars will require ",
        .suffix = " less Silver Nuggets per Smelt.",
        .topText = "Silver Bars require 99 less Silver Nuggets per Smelt (Max level).",
        .metalStock = ItemKind::SilverNuggets,
        .metalPerBar = 100,
    },
    {
        .line = UpgradeLine::GoldBarMaterial,
        .stem = "goldBarMaterial",
        .icon = "icon-powder",
        .buyCommand = "Upgrades.BuyGoldBarMaterialUpgrade",
        .setTextCommand = "Upgrades.GoldBarMaterialUpgradeSetText",
        .kind = UpgradeKind::Material,
        .maxLevel = 3499,
        .prices = FormulaPrice(&Upgrades::goldBarMaterialUpgradePrice,
                               &Upgrades::GoldBarMaterialUpgradeSetPrice),
        .name = "Cheaper Gold Bars",
        .prefix = "Gold Bars will require ",
        .suffix = " less Gold Powder per Smelt.",
        .topText = "Gold Bars require 3499 less Gold Powder per Smelt (Max level).",
        .metalStock = ItemKind::GoldPowder,
        .metalPerBar = 3500,
    },
    {
        .line = UpgradeLine::WireFound,
        .stem = "wireFound",
        .icon = "icon-wires",
        .buyCommand = "Upgrades.BuyWireFoundUpgrade",
        .setTextCommand = "Upgrades.WireFoundUpgradeSetText",
        .kind = UpgradeKind::Multiplier,
        .maxLevel = 3,
        .prices = OwnPrices(kWireFoundPrices),
        .nameArray = &kWireFoundNames,
        .prefix = kWillReceive,
        .suffix = " X Electrical Wires per Scrap Run.",
        .topText = "You receive 5 X Electrical Wires per Scrap Run (Max level).",
    },
    {
        .line = UpgradeLine::SwitchesFound,
        .stem = "switchesFound",
        .icon = "icon-switches",
        .buyCommand = "Upgrades.BuySwitchesFoundUpgrade",
        .setTextCommand = "Upgrades.SwitchesFoundUpgradeSetText",
        .kind = UpgradeKind::Multiplier,
        .maxLevel = 3,
        .prices = OwnPrices(kSwitchesFoundPrices),
        .nameArray = &kSwitchesFoundNames,
        .prefix = kWillReceive,
        .suffix = " X Switches per Scrap Run.",
        .topText = "You receive 5 X Switches per Scrap Run (Max level).",
    },
    {
        .line = UpgradeLine::ChipsFound,
        .stem = "chipsFound",
        .icon = "icon-chips",
        .buyCommand = "Upgrades.BuyChipsFoundUpgrade",
        .setTextCommand = "Upgrades.ChipsFoundUpgradeSetText",
        .kind = UpgradeKind::Multiplier,
        .maxLevel = 3,
        .prices = OwnPrices(kChipsFoundPrices),
        .nameArray = &kChipsFoundNames,
        .prefix = kWillReceive,
        .suffix = " X Computer Chips per Scrap Run.",
        .topText = "You receive 5 X Computer Chips per Scrap Run (Max level).",
    },
    {
        .line = UpgradeLine::Prestige,
        .stem = "prestige",
        .icon = "icon-prestige",
        .buyCommand = "Upgrades.BuyPrestigeUpgrade",
        .setTextCommand = "Upgrades.PrestigeUpgradeSetText",
        .kind = UpgradeKind::Prestige,
        .maxLevel = 100,
        .prices = GrowingPrestigePrice(),
        .name = "More Prestigious!",
        .prefix = "Each Soul Coin boosts earnings by an additional ",
        .suffix = "%. (Permanently)",
        .topText = "Each Soul Coin boosts earnings by an additional 100% (Permanently)(Max level).",
    },
}};

// --- The checks ---
// Each function below names a piece a row lacks. None has a compile-time body, so the check's call
// of one stops the build with its name, in the expansion of RowIsComplete<position>().
void UpgradeLineHasNoRowInTheCatalogueOrIsOutOfOrder();
// Without a stem the element names built from it would lose the part that tells one line from
// another.
void UpgradeRowHasNoStem();
// Raised for an empty class only; whether a picture of that name exists is not tested here.
void UpgradeRowHasNoIcon();
// Also raised for a command that is given but does not begin with "Upgrades.Buy".
void UpgradeRowHasNoBuyCommand();
// Looks at the "Upgrades." prefix only, so a buy command put here by mistake would get past this
// test.
void UpgradeRowHasNoSetTextCommand();
// Raised for zero, which is the default, and for negative numbers.
void UpgradeRowHasNoMaxLevel();
// Raised for the source None, and also for a source whose data is empty or null, such as OwnTable
// with an empty schedule.
void UpgradeRowHasNoPriceTable();
// Raised only when both `name` and `nameArray` are missing.
void UpgradeRowHasNoName();
// A row passes with a descriptions array, or else with both a prefix and a topText. An empty
// suffix does not raise it.
void UpgradeRowHasNoDescription();
// Concerns Cost rows only, so rows of other kinds may leave baseCost empty.
void CostUpgradeRowHasNoBaseCost();
// Concerns Time rows only. What they must give is the address of a static member of Upgrades,
// which is a compile-time constant even though the value stored there can change.
void TimeUpgradeRowHasNoCurrentTime();
// One message for two pieces: a metalStock left at End, or a metalPerBar of zero or less.
void MaterialUpgradeRowHasNoMetalStockOrMetalPerBar();
// The position shown in the error is that of the later of the two rows, since each row is compared
// with those before it.
void TwoUpgradeRowsShareAStemOrACommand();

namespace catalogue_checks {

// substr stops at the end of a shorter text, so "Up" is simply unequal to "Upgrades." and nothing
// is read past its end. An empty command fails for the same reason.
constexpr bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The position is a template argument so that the compiler's message tells which row failed. A
// call to one of the functions above does no harm in a branch that is not taken; once taken, the
// evaluation is no longer constant and the build stops.
template <std::size_t I>
consteval bool RowIsComplete() {
  const UpgradeLineInfo& r = kUpgradeCatalogue[I];
  // This is what lets LineInfo index without a search. Too few rows are noticed as well: the
  // places left over hold default rows, which fail here or at the empty stem below.
  if (Index(r.line) != I)
    UpgradeLineHasNoRowInTheCatalogueOrIsOutOfOrder();
  if (r.stem.empty())
    UpgradeRowHasNoStem();
  if (r.icon.empty())
    UpgradeRowHasNoIcon();
  if (!StartsWith(r.buyCommand, "Upgrades.Buy"))
    UpgradeRowHasNoBuyCommand();
  if (!StartsWith(r.setTextCommand, "Upgrades."))
    UpgradeRowHasNoSetTextCommand();
  if (r.maxLevel <= 0)
    UpgradeRowHasNoMaxLevel();
  const UpgradePrices& p = r.prices;
  // Each source counts only together with its own data, so FloatTable with nothing but a schedule
  // is still unpriced. PrestigePrice passes by itself, as its price is not in the row.
  const bool priced =
      (p.source == PriceSource::OwnTable && !p.schedule.empty()) ||
      (p.source == PriceSource::FloatTable && !p.floatTable.empty()) ||
      (p.source == PriceSource::SinglePrice && p.singlePrice != nullptr && p.setPrice != nullptr) ||
      p.source == PriceSource::PrestigePrice;
  if (!priced)
    UpgradeRowHasNoPriceTable();
  if (r.name.empty() && r.nameArray == nullptr)
    UpgradeRowHasNoName();
  // The tap row gets through by its descriptions array; the other rows need both texts, one for
  // the levels below the top and one for the top itself.
  if (r.descriptions == nullptr && (r.prefix.empty() || r.topText.empty())) {
    UpgradeRowHasNoDescription();
  }
  if (r.kind == UpgradeKind::Cost && r.baseCost.empty())
    CostUpgradeRowHasNoBaseCost();
  if (r.kind == UpgradeKind::Time && r.currentTime == nullptr)
    TimeUpgradeRowHasNoCurrentTime();
  // End is the default and stands for "no stock given", so it cannot be used as a real metal here.
  if (r.kind == UpgradeKind::Material && (r.metalStock == ItemKind::End || r.metalPerBar <= 0)) {
    MaterialUpgradeRowHasNoMetalStockOrMetalPerBar();
  }
  // Looks at earlier rows only, so each pair is compared once and row 0 has nothing to compare.
  for (std::size_t j = 0; j < I; ++j) {
    const UpgradeLineInfo& o = kUpgradeCatalogue[j];
    // One shared value is enough to fail: equal stems would give two rows the same element names,
    // and an equal command would no longer tell which of two lines is meant.
    if (o.stem == r.stem || o.buyCommand == r.buyCommand || o.setTextCommand == r.setTextCommand) {
      TwoUpgradeRowsShareAStemOrACommand();
    }
  }
  // The result is never false: a bad row shows up as a build error inside this function, and the
  // value only lets the calls be joined with &&.
  return true;
}

template <std::size_t... I>
consteval bool RowsAreComplete(std::index_sequence<I...>) {
  // The fold makes one call per position: for the indices 0, 1 and 2 it becomes RowIsComplete<0>()
  // && (RowIsComplete<1>() && RowIsComplete<2>()).
  return (RowIsComplete<I>() && ...);
}

}  // namespace catalogue_checks

// Evaluated wherever this header is included. The sequence is as long as the array itself, so a
// new line is checked without a change here.
static_assert(catalogue_checks::RowsAreComplete(std::make_index_sequence<kUpgradeLineCount>()));

// --- Reading the rows ---
inline std::span<const UpgradeLineInfo, kUpgradeLineCount> UpgradeCatalogue() {
  // The span refers to the constexpr array and copies no rows, so it stays valid for the whole
  // run. Its fixed extent lets the compiler know the number of rows.
  return kUpgradeCatalogue;
}
// Index(line) has to be below kUpgradeLineCount, as the array access does not test its range. The
// reference is to the row itself, so it may be kept.
constexpr const UpgradeLineInfo& LineInfo(UpgradeLine line) {
  return kUpgradeCatalogue[Index(line)];
}

// The generated own table of a line (empty for a line without one): entry k is the price of
// reaching level k.
std::span<const Decimal> LinePrices(UpgradeLine line);

// Metal a bar takes now: the material line's metal per bar less its level, wrapping like the
// 32-bit value it is (a damaged save can hold any level).
int MetalPerBar(const Upgrades& upgrades, UpgradeLine materialLine);

}  // namespace ss
