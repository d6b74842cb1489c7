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
  while (x >= thousand) {
    x = x / thousand;
    ++count;
  }
  return count < kLastEnding ? count : kLastEnding;
}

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

constexpr AmountStyle kItemStyle{9999.0, 1, SmallFormat::N0};
constexpr AmountStyle kLongStyle{10'000'000.0, 3, SmallFormat::N2};
constexpr AmountStyle kMultiValueStyle{9999.0, 1, SmallFormat::N2};
constexpr AmountStyle kPrestigeStyle{999.0, 1, SmallFormat::N0};
constexpr AmountStyle kUpgradeStyle{999'999.0, -1, SmallFormat::N2};
constexpr AmountStyle kSellStyle{999'999.0, 1, SmallFormat::N0};

}  // namespace

std::array<std::string, kEndingCount> MakeEndingTable(
    const std::array<std::string_view, kEndingCount>& source) {
  std::array<std::string, kEndingCount> table;
  for (std::size_t i = 0; i < kEndingCount; ++i) {
    table[i] = std::string(source[i]);
  }
  return table;
}

AmountText ScaleAmount(double amount, const AmountStyle& style, EndingTable endings) {
  // NaN is never greater than the threshold and -Infinity never either: both take the small
  // format, which shows them in full.
  if (!(amount > style.threshold)) {
    std::string number = style.smallFormat == SmallFormat::N0 ? FormatN0(amount) : FormatN2(amount);
    return {std::move(number), endings[0]};
  }
  // Division never brings +Infinity below 1000.
  if (std::isinf(amount)) {
    return {FormatGeneral(amount), endings[kLastEnding]};
  }
  double x = amount;
  std::size_t index = DivideByThousands(x, 1000.0);
  std::string number = style.truncatedDecimals < 0
                           ? FormatN2(x)
                           : FormatGeneral(TruncateDecimals(x, style.truncatedDecimals));
  return {std::move(number), endings[index]};
}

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
  return ScaleAmount(amount, kItemStyle, endings);
}

std::string ShortItemAmountText(double amount, std::string_view amountNeeded, EndingTable endings) {
  AmountText t = ScaleAmount(amount, kItemStyle, endings);
  return Join({t.number, t.suffix, amountNeeded});
}

std::string LongItemAmountText(std::string_view prefix, double amount, EndingTable endings) {
  AmountText t = ScaleAmount(amount, kLongStyle, endings);
  return Join({prefix, t.number, " ", t.suffix});
}

std::string MultiValueItemAmountText(std::string_view prefix, double amount, EndingTable endings) {
  AmountText t = ScaleAmount(amount, kMultiValueStyle, endings);
  return Join({prefix, t.number, " ", t.suffix});
}

std::string PrestigeProcentItemAmountText(std::string_view prefix, double amount,
                                          std::string_view suffix2, EndingTable endings) {
  AmountText t = ScaleAmount(amount, kItemStyle, endings);
  return Join({prefix, t.number, t.suffix, suffix2});
}

std::string PrestigeItemAmountText(double amount, EndingTable endings) {
  AmountText t = ScaleAmount(amount, kPrestigeStyle, endings);
  return Join({t.number, t.suffix});
}

std::string UpgradeItemAmountText(const Decimal& amount, EndingTable endings) {
  AmountText t = ScaleUpgradeAmount(amount, endings);
  return Join({"Price: $", t.number, " ", t.suffix});
}

std::string UpgradeItemAmountText(double amount, EndingTable endings) {
  AmountText t = ScaleAmount(amount, kUpgradeStyle, endings);
  return Join({"Price: $", t.number, " ", t.suffix});
}

std::string SellItemAmountText(double amount, EndingTable endings) {
  AmountText t = ScaleAmount(amount, kSellStyle, endings);
  return Join({"x  ", t.number, " <size=15>", t.suffix, "</size>"});
}

}  // namespace ss
