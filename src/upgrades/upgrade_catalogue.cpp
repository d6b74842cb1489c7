#include "upgrades/upgrade_catalogue.h"

#include "state/inventory.h"
#include "upgrades/upgrades.h"

namespace ss {

namespace {

using L = UpgradeLine;
using U = Upgrades;

constexpr NameArray kTapNames = {"Double Tap", "Triple Tap", "Quadruple Tap", "Quintuple Tap",
                                 "Tapped Out!"};
constexpr NameArray kTapDescriptions = {
    "Your taps reduce the time by 2 seconds.", "Your taps reduce the time by 3 seconds.",
    "Your taps reduce the time by 4 seconds.", "Your taps reduce the time by 5 seconds.",
    "Your taps reduce the time by 5 seconds (Max level)."};
constexpr NameArray kWireFoundNames = {"Double Wires", "Triple Wires", "Quadruple Wires",
                                       "Quintuple Wires", "Wired In!"};
constexpr NameArray kSwitchesFoundNames = {"Double Switches", "Triple Switches",
                                           "Quadruple Switches", "Quintuple Switches",
                                           "Switched On!"};
constexpr NameArray kChipsFoundNames = {"Double Chips", "Triple Chips", "Quadruple Chips",
                                        "Quintuple Chips", "Chipped Off!"};

constexpr std::string_view kWillReceive = "You will receive ";
constexpr std::string_view kTimeSuffix = " seconds) by 0.1 seconds.";

UpgradeLineInfo Base(L line, std::string_view stem, UpgradeKind kind, int U::*level,
                     int U::*maxLevel) {
  UpgradeLineInfo info{};
  info.line = line;
  info.stem = stem;
  info.kind = kind;
  info.level = level;
  info.maxLevel = maxLevel;
  return info;
}

void Texts(UpgradeLineInfo& info, std::string_view name, std::string_view prefix,
           std::string_view suffix, std::string_view topText) {
  info.name = name;
  info.prefix = prefix;
  info.suffix = suffix;
  info.topText = topText;
}

UpgradeLineInfo Tap() {
  UpgradeLineInfo info =
      Base(L::Tap, "tap", UpgradeKind::Tap, &U::tapUpgradeLevel, &U::tapUpgradeMaxLevel);
  info.priceSource = PriceSource::FloatTable;
  info.floatTable = TapPrices();
  info.nameArray = &kTapNames;
  info.descriptions = &kTapDescriptions;
  return info;
}

// A line with its own price table whose description counts L + 1.
UpgradeLineInfo Plain(L line, std::string_view stem, int U::*level, int U::*maxLevel,
                      OwnPriceTable table, std::string_view name, std::string_view prefix,
                      std::string_view suffix, std::string_view topText) {
  UpgradeLineInfo info = Base(line, stem, UpgradeKind::Plain, level, maxLevel);
  info.priceSource = PriceSource::OwnTable;
  info.ownTable = table;
  Texts(info, name, prefix, suffix, topText);
  return info;
}

// An extra-yield line: "You will receive N extra <what>." / "You receive 50 extra <top>".
UpgradeLineInfo Extra(L line, std::string_view stem, int U::*level, int U::*maxLevel,
                      OwnPriceTable table, std::string_view name, std::string_view suffix,
                      std::string_view topText) {
  return Plain(line, stem, level, maxLevel, table, name, kWillReceive, suffix, topText);
}

UpgradeLineInfo Formula(UpgradeLineInfo info, Decimal U::*price, void (U::*setPrice)()) {
  info.priceSource = PriceSource::SinglePrice;
  info.singlePrice = price;
  info.setPrice = setPrice;
  return info;
}

UpgradeLineInfo Cost(L line, std::string_view stem, int U::*level, int U::*maxLevel,
                     std::string_view name, std::string_view prefix, std::string_view topText,
                     std::string_view baseCost, Decimal U::*reduction, int U::*percent) {
  UpgradeLineInfo info = Base(line, stem, UpgradeKind::Cost, level, maxLevel);
  info.priceSource = PriceSource::FloatTable;
  info.floatTable = CostPrices();
  Texts(info, name, prefix, "%", topText);
  info.baseCost = baseCost;
  info.costReduction = reduction;
  info.reductionPercent = percent;
  return info;
}

UpgradeLineInfo Time(L line, std::string_view stem, int U::*level, int U::*maxLevel,
                     std::string_view name, std::string_view prefix, std::string_view topText,
                     float* currentTime) {
  UpgradeLineInfo info = Base(line, stem, UpgradeKind::Time, level, maxLevel);
  info.priceSource = PriceSource::FloatTable;
  info.floatTable = TimePrices();
  Texts(info, name, prefix, kTimeSuffix, topText);
  info.currentTime = currentTime;
  return info;
}

UpgradeLineInfo Material(UpgradeLineInfo info, double Inventory::*stock,
                         Label* Inventory::*endingText, int metalPerBar) {
  info.kind = UpgradeKind::Material;
  info.stock = stock;
  info.endingText = endingText;
  info.metalPerBar = metalPerBar;
  return info;
}

UpgradeLineInfo Multiplier(L line, std::string_view stem, int U::*level, int U::*maxLevel,
                           OwnPriceTable table, const NameArray& names, std::string_view suffix,
                           std::string_view topText) {
  UpgradeLineInfo info = Base(line, stem, UpgradeKind::Multiplier, level, maxLevel);
  info.priceSource = PriceSource::OwnTable;
  info.ownTable = table;
  Texts(info, {}, kWillReceive, suffix, topText);
  info.nameArray = &names;
  return info;
}

UpgradeLineInfo Prestige() {
  UpgradeLineInfo info = Base(L::Prestige, "prestige", UpgradeKind::Prestige,
                              &U::prestigeUpgradeLevel, &U::prestigeUpgradeMaxLevel);
  info.priceSource = PriceSource::PrestigePrice;
  Texts(info, "More Prestigious!", "Each Soul Coin boosts earnings by an additional ",
        "%. (Permanently)",
        "Each Soul Coin boosts earnings by an additional 100% (Permanently)(Max level).");
  return info;
}

std::array<UpgradeLineInfo, kUpgradeLineCount> BuildCatalogue() {
  using T = OwnPriceTable;
  return {
      Tap(),
      Plain(L::Cooldown, "cooldown", &U::cooldownUpgradeLevel, &U::cooldownUpgradeMaxLevel,
            T::Cooldown, "Time Bender", "Your scrap cooldown time is reduced by ", " seconds.",
            "Your Scrap Run cooldown time is reduced by 50 seconds (Max level)."),
      Extra(L::Wire, "wire", &U::wireUpgradeLevel, &U::wireUpgradeMaxLevel, T::Wire, "Extra Wires",
            " extra Electrical Wires per Scrap Run.",
            "You receive 50 extra Electrical Wires per Scrap Run (Max level)."),
      Extra(L::Switches, "switches", &U::switchesUpgradeLevel, &U::switchesUpgradeMaxLevel,
            T::Switches, "Extra Switches", " extra Switches per Scrap Run.",
            "You receive 50 extra Switches per Scrap Run (Max level)."),
      Extra(L::Chips, "chips", &U::chipsUpgradeLevel, &U::chipsUpgradeMaxLevel, T::Chips,
            "Extra Computer Chips", " extra Computer Chips per Scrap Run.",
            "You receive 50 extra Computer Chips per Scrap Run (Max level)."),
      Cost(L::WireProcessCost, "wireProcessCost", &U::wireProcessCostUpgradeLevel,
           &U::wireProcessCostUpgradeMaxLevel, "Wires Process Cost",
           "Reduce Electrical Wires Processing cost by ",
           "Reduces Electrical Wires Processing cost by 100% (Max level).", "0.5",
           &U::wireProcessCostUpgradeCostReduction, &U::wireReductionPercent),
      Cost(L::SwitchesProcessCost, "switchesProcessCost", &U::switchesProcessCostUpgradeLevel,
           &U::switchesProcessCostUpgradeMaxLevel, "Switches Process Cost",
           "Reduce Switches Processing cost by ",
           "Reduces Switches Processing cost by 100% (Max level).", "1.00",
           &U::switchesProcessCostUpgradeCostReduction, &U::switchesReductionPercent),
      Cost(L::ChipsProcessCost, "chipsProcessCost", &U::chipsProcessCostUpgradeLevel,
           &U::chipsProcessCostUpgradeMaxLevel, "Chips Process Cost",
           "Reduce Computer Chips Processing cost by ",
           "Reduces Computer Chips Processing cost by 100% (Max level).", "2.0",
           &U::chipsProcessCostUpgradeCostReduction, &U::chipsReductionPercent),
      Time(L::WireProcessTime, "wireProcessTime", &U::wireProcessTimeUpgradeLevel,
           &U::wireProcessTimeUpgradeMaxLevel, "Wires Process Time",
           "Reduce Electrical Wires Auto Processing time (currently ",
           "Electrical Wires Auto Processing time (currently 0.5 seconds) has been reduced by 3 "
           "seconds (Max level).",
           &U::wireProcessTimeUpgradeCurrentTime),
      Time(L::SwitchesProcessTime, "switchesProcessTime", &U::switchesProcessTimeUpgradeLevel,
           &U::switchesProcessTimeUpgradeMaxLevel, "Switches Process Time",
           "Reduce Switches Auto Processing time (currently ",
           "Switches Auto Processing time (currently 0.5 seconds) has been reduced by 3 seconds "
           "(Max level).",
           &U::switchesProcessTimeUpgradeCurrentTime),
      Time(L::ChipsProcessTime, "chipsProcessTime", &U::chipsProcessTimeUpgradeLevel,
           &U::chipsProcessTimeUpgradeMaxLevel, "Chips Process Time",
           "Reduce Computer Chips Auto Processing time (currently ",
           "Computer Chips Auto Processing time (currently 0.5 seconds) has been reduced by 3 "
           "seconds (Max level).",
           &U::chipsProcessTimeUpgradeCurrentTime),
      Time(L::ProcessedSellTime, "processedSellTime", &U::processedSellTimeUpgradeLevel,
           &U::processedSellTimeUpgradeMaxLevel, "Processed Sell Time",
           "Reduce the Auto Sell time of all Processed items (currently ",
           "The Auto Sell time of all Processed items (currently 0.5 seconds) has been reduced by "
           "3 seconds (Max level).",
           &U::processedSellTimeUpgradeCurrentTime),
      Extra(L::Millberry, "millberry", &U::millberryUpgradeLevel, &U::millberryUpgradeMaxLevel,
            T::Millberry, "Extra Millberry", " extra Millberry Copper per Process.",
            "You receive 50 extra Millberry Copper per Process (Max level)."),
      Extra(L::Nuggets, "nuggets", &U::nuggetsUpgradeLevel, &U::nuggetsUpgradeMaxLevel, T::Nuggets,
            "Extra Nuggets", " extra Silver Nuggets per Process.",
            "You receive 50 extra Silver Nuggets per Process (Max level)."),
      Formula(Extra(L::Powder, "powder", &U::powderUpgradeLevel, &U::powderUpgradeMaxLevel, {},
                    "Extra Powder", " extra Gold Powder per Process.",
                    "You receive 350 extra Gold Powder per Process (Max level)."),
              &U::powderUpgradePrice, &U::PowderUpgradeSetPrice),
      Cost(L::MillberryCoinCost, "millberryCoinCost", &U::millberryCoinCostUpgradeLevel,
           &U::millberryCoinCostUpgradeMaxLevel, "Copper Coin Smelt Cost",
           "Reduce Copper Coins Smelting cost by ",
           "Reduces Copper Coins Smelting cost by 100% (Max level).", "0.6",
           &U::millberryCoinCostUpgradeCostReduction, &U::millberryCoinReductionPercent),
      Cost(L::NuggetsCoinCost, "nuggetsCoinCost", &U::nuggetsCoinCostUpgradeLevel,
           &U::nuggetsCoinCostUpgradeMaxLevel, "Silver Coin Smelt Cost",
           "Reduce Silver Coins Smelting cost by ",
           "Reduces Silver Coins Smelting cost by 100% (Max level).", "9",
           &U::nuggetsCoinCostUpgradeCostReduction, &U::nuggetsCoinReductionPercent),
      Cost(L::PowderCoinCost, "powderCoinCost", &U::powderCoinCostUpgradeLevel,
           &U::powderCoinCostUpgradeMaxLevel, "Gold Coin Smelt Cost",
           "Reduce Gold Coins Smelting cost by ",
           "Reduces Gold Coins Smelting cost by 100% (Max level).", "35.0",
           &U::powderCoinCostUpgradeCostReduction, &U::powderCoinReductionPercent),
      Time(L::MillberryCoinSmeltTime, "millberryCoinSmeltTime",
           &U::millberryCoinSmeltTimeUpgradeLevel, &U::millberryCoinSmeltTimeUpgradeMaxLevel,
           "Copper Coin Smelt Time", "Reduce Copper Coins Smelting time (currently ",
           "Copper Coins Smelting time (currently 0.5 seconds) has been reduced by 3 seconds "
           "(Max level).",
           &U::millberryCoinSmeltTimeUpgradeCurrentTime),
      Time(L::NuggetsCoinSmeltTime, "nuggetsCoinSmeltTime", &U::nuggetsCoinSmeltTimeUpgradeLevel,
           &U::nuggetsCoinSmeltTimeUpgradeMaxLevel, "Silver Coin Smelt Time",
           "Reduce Silver Coins Smelting time (currently ",
           "Silver Coins Smelting time (currently 0.5 seconds) has been reduced by 3 seconds "
           "(Max level).",
           &U::nuggetsCoinSmeltTimeUpgradeCurrentTime),
      Time(L::PowderCoinSmeltTime, "powderCoinSmeltTime", &U::powderCoinSmeltTimeUpgradeLevel,
           &U::powderCoinSmeltTimeUpgradeMaxLevel, "Gold Coin Smelt Time",
           "Reduce Gold Coins Smelting time (currently ",
           "Gold Coins Smelting time (currently 0.5 seconds) has been reduced by 3 seconds (Max "
           "level).",
           &U::powderCoinSmeltTimeUpgradeCurrentTime),
      Time(L::CoinsSellTime, "coinsSellTime", &U::coinsSellTimeUpgradeLevel,
           &U::coinsSellTimeUpgradeMaxLevel, "Coins Sell Time",
           "Reduce the Auto Sell time of all Coins (currently ",
           "The Auto Sell time of all Coins (currently 0.5 seconds) has been reduced by 3 seconds "
           "(Max level).",
           &U::coinsSellTimeUpgradeCurrentTime),
      Extra(L::CopperCoin, "copperCoin", &U::copperCoinUpgradeLevel, &U::copperCoinUpgradeMaxLevel,
            T::CopperCoin, "Extra Copper Coins", " extra Copper Coins per Smelt.",
            "You receive 50 extra Copper Coins per Smelt (Max level)."),
      Extra(L::SilverCoin, "silverCoin", &U::silverCoinUpgradeLevel, &U::silverCoinUpgradeMaxLevel,
            T::SilverCoin, "Extra Silver Coins", " extra Silver Coins per Smelt.",
            "You receive 50 extra Silver Coins per Smelt (Max level)."),
      Extra(L::GoldCoin, "goldCoin", &U::goldCoinUpgradeLevel, &U::goldCoinUpgradeMaxLevel,
            T::GoldCoin, "Extra Gold Coins", " extra Gold Coins per Smelt.",
            "You receive 50 extra Gold Coins per Smelt (Max level)."),
      Cost(L::MillberryBarCost, "millberryBarCost", &U::millberryBarCostUpgradeLevel,
           &U::millberryBarCostUpgradeMaxLevel, "Copper Bar Smelt Cost",
           "Reduce Copper Bars Smelting cost by ",
           "Reduces Copper Bars Smelting cost by 100% (Max level).", "4.8",
           &U::millberryBarCostUpgradeCostReduction, &U::millberryBarReductionPercent),
      Cost(L::NuggetsBarCost, "nuggetsBarCost", &U::nuggetsBarCostUpgradeLevel,
           &U::nuggetsBarCostUpgradeMaxLevel, "Silver Bar Smelt Cost",
           "Reduce Silver Bars Smelting cost by ",
           "Reduces Silver Bars Smelting cost by 100% (Max level).", "72.0",
           &U::nuggetsBarCostUpgradeCostReduction, &U::nuggetsBarReductionPercent),
      Cost(L::PowderBarCost, "powderBarCost", &U::powderBarCostUpgradeLevel,
           &U::powderBarCostUpgradeMaxLevel, "Gold Bar Smelt Cost",
           "Reduce Gold Bars Smelting cost by ",
           "Reduces Gold Bars Smelting cost by 100% (Max level).", "280.0",
           &U::powderBarCostUpgradeCostReduction, &U::powderBarReductionPercent),
      Time(L::MillberryBarSmeltTime, "millberryBarSmeltTime", &U::millberryBarSmeltTimeUpgradeLevel,
           &U::millberryBarSmeltTimeUpgradeMaxLevel, "Copper Bar Smelt Time",
           "Reduce Copper Bars Smelting time (currently ",
           "Copper Bars Smelting time (currently 0.5 seconds) has been reduced by 3 seconds (Max "
           "level).",
           &U::millberryBarSmeltTimeUpgradeCurrentTime),
      Time(L::NuggetsBarSmeltTime, "nuggetsBarSmeltTime", &U::nuggetsBarSmeltTimeUpgradeLevel,
           &U::nuggetsBarSmeltTimeUpgradeMaxLevel, "Silver Bar Smelt Time",
           "Reduce Silver Bars Smelting time (currently ",
           "Silver Bars Smelting time (currently 0.5 seconds) has been reduced by 3 seconds (Max "
           "level).",
           &U::nuggetsBarSmeltTimeUpgradeCurrentTime),
      Time(L::PowderBarSmeltTime, "powderBarSmeltTime", &U::powderBarSmeltTimeUpgradeLevel,
           &U::powderBarSmeltTimeUpgradeMaxLevel, "Gold Bar Smelt Time",
           "Reduce Gold Bars Smelting time (currently ",
           "Gold Bars Smelting time (currently 0.5 seconds) has been reduced by 3 seconds (Max "
           "level).",
           &U::powderBarSmeltTimeUpgradeCurrentTime),
      Time(L::BarsSellTime, "barsSellTime", &U::barsSellTimeUpgradeLevel,
           &U::barsSellTimeUpgradeMaxLevel, "Bars Sell Time",
           "Reduce the Auto Sell time of all Bars (currently ",
           "The Auto Sell time of all Bars (currently 0.5 seconds) has been reduced by 3 seconds "
           "(Max level).",
           &U::barsSellTimeUpgradeCurrentTime),
      Extra(L::CopperBar, "copperBar", &U::copperBarUpgradeLevel, &U::copperBarUpgradeMaxLevel,
            T::CopperBar, "Extra Copper Bars", " extra Copper Bars per Smelt.",
            "You receive 50 extra Copper Bars per Smelt (Max level)."),
      Extra(L::SilverBar, "silverBar", &U::silverBarUpgradeLevel, &U::silverBarUpgradeMaxLevel,
            T::SilverBar, "Extra Silver Bars", " extra Silver Bars per Smelt.",
            "You receive 50 extra Silver Bars per Smelt (Max level)."),
      Extra(L::GoldBar, "goldBar", &U::goldBarUpgradeLevel, &U::goldBarUpgradeMaxLevel, T::GoldBar,
            "Extra Gold Bars", " extra Gold Bars per Smelt.",
            "You receive 50 extra Gold Bars per Smelt (Max level)."),
      Material(
          Plain(L::CopperBarMaterial, "copperBarMaterial", &U::copperBarMaterialUpgradeLevel,
                &U::copperBarMaterialUpgradeMaxLevel, T::CopperBarMaterial, "Cheaper Copper Bars",
                "Copper Bars will require ", " less Millberry Copper per Smelt.",
                "Copper Bars require 29 less Millberry Copper per Smelt (Max level)."),
          &Inventory::millberryCopper, &Inventory::millberryEndingText, 30),
      Material(
          Plain(L::SilverBarMaterial, "silverBarMaterial", &U::silverBarMaterialUpgradeLevel,
                &U::silverBarMaterialUpgradeMaxLevel, T::SilverBarMaterial, "Cheaper Silver Bars",
                "Silver Bars will require ", " less Silver Nuggets per Smelt.",
                "Silver Bars require 99 less Silver Nuggets per Smelt (Max level)."),
          &Inventory::silverNuggets, &Inventory::nuggetsEndingText, 100),
      Material(Formula(Plain(L::GoldBarMaterial, "goldBarMaterial", &U::goldBarMaterialUpgradeLevel,
                             &U::goldBarMaterialUpgradeMaxLevel, {}, "Cheaper Gold Bars",
                             "Gold Bars will require ", " less Gold Powder per Smelt.",
                             "Gold Bars require 3499 less Gold Powder per Smelt (Max level)."),
                       &U::goldBarMaterialUpgradePrice, &U::GoldBarMaterialUpgradeSetPrice),
               &Inventory::goldPowder, &Inventory::powderEndingText, 3500),
      Multiplier(L::WireFound, "wireFound", &U::wireFoundUpgradeLevel, &U::wireFoundUpgradeMaxLevel,
                 T::WireFound, kWireFoundNames, " X Electrical Wires per Scrap Run.",
                 "You receive 5 X Electrical Wires per Scrap Run (Max level)."),
      Multiplier(L::SwitchesFound, "switchesFound", &U::switchesFoundUpgradeLevel,
                 &U::switchesFoundUpgradeMaxLevel, T::SwitchesFound, kSwitchesFoundNames,
                 " X Switches per Scrap Run.",
                 "You receive 5 X Switches per Scrap Run (Max level)."),
      Multiplier(L::ChipsFound, "chipsFound", &U::chipsFoundUpgradeLevel,
                 &U::chipsFoundUpgradeMaxLevel, T::ChipsFound, kChipsFoundNames,
                 " X Computer Chips per Scrap Run.",
                 "You receive 5 X Computer Chips per Scrap Run (Max level)."),
      Prestige(),
  };
}

}  // namespace

std::span<const UpgradeLineInfo, kUpgradeLineCount> UpgradeCatalogue() {
  static const std::array<UpgradeLineInfo, kUpgradeLineCount> catalogue = BuildCatalogue();
  return catalogue;
}

int MetalPerBar(const Upgrades& upgrades, UpgradeLine materialLine) {
  const int64_t perBar = int64_t{LineInfo(materialLine).metalPerBar} - upgrades.Level(materialLine);
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(perBar)));
}

}  // namespace ss
