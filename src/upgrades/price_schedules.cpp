/*
 * Expands the level ranges of a schedule into one price per level, and turns a price printed with
 * commas into the same number type.
 */
#include "upgrades/price_schedules.h"

#include <string>

namespace ss {

std::vector<Decimal> BuildPriceTable(std::span<const PriceSegment> segments) {
  std::vector<Decimal> prices(1);
  for (const PriceSegment& s : segments) {
    // Segments have to come in rising order: a smaller `last` would cut off entries already
    // filled.
    prices.resize(static_cast<std::size_t>(s.last) + 1);
    Decimal price = Decimal::FromInt(s.start);
    for (int k = s.first; k <= s.last; ++k) {
      if (k > s.first) {
        switch (s.step) {
          case PriceStep::Doubling:
            price = price * Decimal::FromInt(2);
            break;
          case PriceStep::Tripling:
            price = price * Decimal::FromInt(3);
            break;
          case PriceStep::Adding:
            price = price + Decimal::FromInt(s.delta);
            break;
          case PriceStep::Single:
            break;
        }
      }
      prices[static_cast<std::size_t>(k)] = price;
    }
  }
  if (prices.size() > 1) {
    prices[0] = prices[1];
  }
  return prices;
}

Decimal ParsePrintedPrice(std::string_view printed) {
  std::string digits;
  for (char c : printed) {
    if (c != ',') {
      digits.push_back(c);
    }
  }
  // Text that does not parse gives a default Decimal, not an error.
  return Decimal::Parse(digits).value_or(Decimal{});
}

}  // namespace ss
