// Amount display: the texts through which every stock, price and cash amount is shown.
//
// Amounts up to a threshold are shown in full; larger ones are divided by 1000 until below 1000
// and shown as a short number plus the suffix of the division count ("12.3 Million", "12.3M").
// The functions compute texts only; Inventory wraps them and sets its labels.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/decimal.h"

namespace ss {

inline constexpr std::size_t kEndingCount = 14;
using EndingTable = std::span<const std::string, kEndingCount>;

// Suffix by number of divisions by 1000; entry 13 is used for 13 or more divisions.
inline constexpr std::array<std::string_view, kEndingCount> kLongEndings = {
    "",           "Thousand",   "Million",   "Billion",   "Trillion",  "Quadrillion", "Quintillion",
    "Sextillion", "Septillion", "Octillion", "Nonillion", "Decillion", "Undecillion", "MAX"};
inline constexpr std::array<std::string_view, kEndingCount> kShortEndings = {
    "", "K", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "D", "U", "MAX"};

// A modifiable copy of one of the tables above (Inventory holds two as public fields).
std::array<std::string, kEndingCount> MakeEndingTable(
    const std::array<std::string_view, kEndingCount>& source);

struct AmountText {
  std::string number;
  std::string suffix;
};

// How a variant shows amounts.
enum class SmallFormat { N0, N2 };
struct AmountStyle {
  double threshold;       // amounts strictly greater are scaled
  int truncatedDecimals;  // decimals kept when scaled (cut, not rounded); -1: N2, rounded
  SmallFormat smallFormat;
};
// The stock labels' style: threshold 9999, 1 decimal, small N0.
inline constexpr AmountStyle kItemAmountStyle{9999.0, 1, SmallFormat::N0};

// The one procedure behind every variant. +Infinity shows its general text with entry 13;
// NaN and -Infinity are shown by the small format with entry 0.
AmountText ScaleAmount(double amount, const AmountStyle& style, EndingTable endings);
// Decimal flavour: compares and divides in Decimal, formats the scaled value as a double with
// N2, a small value as the Decimal itself with N2 (threshold 999,999).
AmountText ScaleUpgradeAmount(const Decimal& amount, EndingTable endings);

// Appends the number text of `amount` shown in `style` and returns its suffix's index.
std::size_t AppendScaledAmount(std::string& out, double amount, const AmountStyle& style);

// Threshold 9999, 1 decimal, small N0: number and suffix separately.
AmountText ItemAmountText(double amount, EndingTable endings);
// number + suffix + amountNeeded ("12.3K / 3").
std::string ShortItemAmountText(double amount, std::string_view amountNeeded, EndingTable endings);
// Threshold 10,000,000, 3 decimals, small N2: prefix + number + " " + suffix.
std::string LongItemAmountText(std::string_view prefix, double amount, EndingTable endings);
// Threshold 9999, 1 decimal, small N2: prefix + number + " " + suffix.
std::string MultiValueItemAmountText(std::string_view prefix, double amount, EndingTable endings);
// Threshold 9999, 1 decimal, small N0: prefix + number + suffix + suffix2.
std::string PrestigeProcentItemAmountText(std::string_view prefix, double amount,
                                          std::string_view suffix2, EndingTable endings);
// Threshold 999, 1 decimal, small N0: number + suffix.
std::string PrestigeItemAmountText(double amount, EndingTable endings);
// Threshold 999,999, N2: "Price: $" + number + " " + suffix.
std::string UpgradeItemAmountText(const Decimal& amount, EndingTable endings);
std::string UpgradeItemAmountText(double amount, EndingTable endings);
// Threshold 999,999, 1 decimal, small N0: "x  " + number + " <size=15>" + suffix + "</size>".
std::string SellItemAmountText(double amount, EndingTable endings);

// The texts above appended to `out`, which the label-writing operations reuse; in the common
// case (see number_format.h) they allocate nothing beyond `out`'s capacity.
void AppendShortItemAmountText(std::string& out, double amount, std::string_view amountNeeded,
                               EndingTable endings);
void AppendLongItemAmountText(std::string& out, std::string_view prefix, double amount,
                              EndingTable endings);
void AppendMultiValueItemAmountText(std::string& out, std::string_view prefix, double amount,
                                    EndingTable endings);
void AppendPrestigeProcentItemAmountText(std::string& out, std::string_view prefix, double amount,
                                         std::string_view suffix2, EndingTable endings);
void AppendPrestigeItemAmountText(std::string& out, double amount, EndingTable endings);
void AppendUpgradeItemAmountText(std::string& out, double amount, EndingTable endings);
void AppendSellItemAmountText(std::string& out, double amount, EndingTable endings);

// AppendShortItemAmountText with no amount needed and the short endings as they ship ("950",
// "12.3K", "4.5M"): the amounts of the views that do not follow Inventory's modifiable tables.
void AppendShortAmount(std::string& out, double amount);

}  // namespace ss
