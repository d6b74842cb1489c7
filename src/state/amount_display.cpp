/*
 * Turns amounts into display text: a number, divided by thousands when large, and an ending picked
 * from the caller's table. AppendScaledAmount does the central work, appending the number to the
 * caller's string and returning the index of its ending; the Append functions place prefixes,
 * spaces and endings around it. The string-returning functions run these on an empty string,
 * except the Decimal price, which is scaled in Decimal and joined from parts.
 */
#include "state/amount_display.h"

#include <cmath>

#include "core/number_format.h"

namespace ss {
namespace {

constexpr std::size_t kLastEnding = kEndingCount - 1;

// Divides step by step (not by a power of 1000 at once) so that the result matches the
// repeated division bit for bit; the suffix index stops at the last entry, the division does not.
template <typename Number>
std::size_t DivideByThousands(Number& x, const Number& thousand) {
  std::size_t count = 0;
  // Needs a finite `x`: infinity divided by a thousand stays infinity and the loop would not end.
  // 1,234,567 goes round twice, leaving 1.234567 in `x` and a count of 2.
  while (x >= thousand) {
    x = x / thousand;
    ++count;
  }
  return count < kLastEnding ? count : kLastEnding;
}

// Cuts toward zero instead of rounding, so a scaled value cannot reach 1000 under the lower
// ending: 999.96 with one decimal gives 9999.6, then 9999, then 999.9.
double TruncateDecimals(double x, int decimals) {
  double factor = 1.0;
  for (int i = 0; i < decimals; ++i) {
    factor *= 10.0;
  }
  return std::trunc(x * factor) / factor;
}

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) {
    text += part;
  }
  return text;
}

// In order: the amount above which scaling starts, the decimals kept by truncation (negative means
// the N2 format instead), and the format used up to the threshold. With kMultiValueStyle 9999 is
// written unscaled, while 10,000 becomes 10 with ending index 1.
constexpr AmountStyle kLongStyle{10'000'000.0, 3, SmallFormat::N2};
constexpr AmountStyle kMultiValueStyle{9999.0, 1, SmallFormat::N2};
constexpr AmountStyle kPrestigeStyle{999.0, 1, SmallFormat::N0};
constexpr AmountStyle kUpgradeStyle{999'999.0, -1, SmallFormat::N2};
constexpr AmountStyle kSellStyle{999'999.0, 1, SmallFormat::N0};

}  // namespace

// Copies the characters, so the table does not depend on the source views afterwards.
std::array<std::string, kEndingCount> MakeEndingTable(
    const std::array<std::string_view, kEndingCount>& source) {
  std::array<std::string, kEndingCount> table;
  for (std::size_t i = 0; i < kEndingCount; ++i) {
    table[i] = std::string(source[i]);
  }
  return table;
}

// Appends only the number; the caller must add the ending at the returned index. Unscaled amounts
// return 0. With kSellStyle, 1,234,567 appends 1.2 and returns 2.
std::size_t AppendScaledAmount(std::string& out, double amount, const AmountStyle& style) {
  // NaN is never greater than the threshold and -Infinity never either: both take the small
  // format, which shows them in full.
  if (!(amount > style.threshold)) {
    if (style.smallFormat == SmallFormat::N0) {
      AppendN0(out, amount);
    } else {
      AppendN2(out, amount);
    }
    return 0;
  }
  // Division never brings +Infinity below 1000.
  if (std::isinf(amount)) {
    AppendGeneral(out, amount);
    return kLastEnding;
  }
  double x = amount;
  const std::size_t index = DivideByThousands(x, 1000.0);
  if (style.truncatedDecimals < 0) {
    AppendN2(out, x);
  } else {
    AppendGeneral(out, TruncateDecimals(x, style.truncatedDecimals));
  }
  return index;
}

AmountText ScaleAmount(double amount, const AmountStyle& style, EndingTable endings) {
  AmountText t;
  // The call fills `t.number` and its result picks the suffix, so both come from the same scaling.
  t.suffix = endings[AppendScaledAmount(t.number, amount, style)];
  return t;
}

// Uses the same 999,999 threshold as kUpgradeStyle, so keep the two in step. The value is
// converted to double only after the division: 1,500,000 becomes 1.5 with ending index 2.
AmountText ScaleUpgradeAmount(const Decimal& amount, EndingTable endings) {
  static const Decimal kThreshold = Decimal::FromInt(999'999);
  static const Decimal kThousand = Decimal::FromInt(1000);
  if (!(amount > kThreshold)) {
    return {FormatN2(amount), endings[0]};
  }
  Decimal x = amount;
  std::size_t index = DivideByThousands(x, kThousand);
  return {FormatN2(x.ToDouble()), endings[index]};
}

AmountText ItemAmountText(double amount, EndingTable endings) {
  return ScaleAmount(amount, kItemAmountStyle, endings);
}

void AppendShortItemAmountText(std::string& out, double amount, std::string_view amountNeeded,
                               EndingTable endings) {
  // The index is worked out before += runs, so the number is already in `out` when the ending
  // follows it. `amountNeeded` must not point into `out`, whose buffer may move as it grows.
  out += endings[AppendScaledAmount(out, amount, kItemAmountStyle)];
  out += amountNeeded;
}

namespace {

// "<prefix><scaled amount> <ending>".
void AppendPrefixedAmount(std::string& out, std::string_view prefix, double amount,
                          const AmountStyle& style, EndingTable endings) {
  out += prefix;
  const std::size_t index = AppendScaledAmount(out, amount, style);
  // Written for unscaled amounts too, ahead of the ending at index 0.
  out += ' ';
  out += endings[index];
}

}  // namespace

void AppendLongItemAmountText(std::string& out, std::string_view prefix, double amount,
                              EndingTable endings) {
  AppendPrefixedAmount(out, prefix, amount, kLongStyle, endings);
}

void AppendMultiValueItemAmountText(std::string& out, std::string_view prefix, double amount,
                                    EndingTable endings) {
  AppendPrefixedAmount(out, prefix, amount, kMultiValueStyle, endings);
}

void AppendPrestigeProcentItemAmountText(std::string& out, std::string_view prefix, double amount,
                                         std::string_view suffix2, EndingTable endings) {
  out += prefix;
  // Number and ending stand together here, without the space AppendPrefixedAmount puts between
  // them.
  out += endings[AppendScaledAmount(out, amount, kItemAmountStyle)];
  out += suffix2;
}

void AppendPrestigeItemAmountText(std::string& out, double amount, EndingTable endings) {
  out += endings[AppendScaledAmount(out, amount, kPrestigeStyle)];
}

void AppendUpgradeItemAmountText(std::string& out, double amount, EndingTable endings) {
  AppendPrefixedAmount(out, "Price: $", amount, kUpgradeStyle, endings);
}

void AppendSellItemAmountText(std::string& out, double amount, EndingTable endings) {
  out += "x  ";
  // The index is kept because the size tag has to come between number and ending: 2,500,000 gives
  // "x  2.5 <size=15>", then the ending at index 2 and the closing tag.
  const std::size_t index = AppendScaledAmount(out, amount, kSellStyle);
  out += " <size=15>";
  out += endings[index];
  out += "</size>";
}

std::string ShortItemAmountText(double amount, std::string_view amountNeeded, EndingTable endings) {
  std::string text;
  AppendShortItemAmountText(text, amount, amountNeeded, endings);
  return text;
}

std::string LongItemAmountText(std::string_view prefix, double amount, EndingTable endings) {
  std::string text;
  AppendLongItemAmountText(text, prefix, amount, endings);
  return text;
}

std::string MultiValueItemAmountText(std::string_view prefix, double amount, EndingTable endings) {
  std::string text;
  AppendMultiValueItemAmountText(text, prefix, amount, endings);
  return text;
}

std::string PrestigeProcentItemAmountText(std::string_view prefix, double amount,
                                          std::string_view suffix2, EndingTable endings) {
  std::string text;
  AppendPrestigeProcentItemAmountText(text, prefix, amount, suffix2, endings);
  return text;
}

std::string PrestigeItemAmountText(double amount, EndingTable endings) {
  std::string text;
  AppendPrestigeItemAmountText(text, amount, endings);
  return text;
}

// Repeats the layout of the double version by hand, so a change to the prefix or spacing belongs
// in both.
std::string UpgradeItemAmountText(const Decimal& amount, EndingTable endings) {
  AmountText t = ScaleUpgradeAmount(amount, endings);
  return Join({"Price: $", t.number, " ", t.suffix});
}

std::string UpgradeItemAmountText(double amount, EndingTable endings) {
  std::string text;
  AppendUpgradeItemAmountText(text, amount, endings);
  return text;
}

std::string SellItemAmountText(double amount, EndingTable endings) {
  std::string text;
  AppendSellItemAmountText(text, amount, endings);
  return text;
}

void AppendShortAmount(std::string& out, double amount) {
  // Built on the first call and reused by later ones.
  static const std::array<std::string, kEndingCount> endings = MakeEndingTable(kShortEndings);
  AppendShortItemAmountText(out, amount, "", endings);
}

}  // namespace ss
