#include "upgrades/price_schedules.h"

#include <array>
#include <string>

namespace ss {

namespace {

using S = PriceStep;

// Written as the price list reads: levels, first price, rule, named last price.
constexpr PriceSegment kCooldown[] = {
    {1, 1, S::Single, 100, 0, "100"},
    {2, 10, S::Doubling, 500, 0, "128,000"},
    {11, 13, S::Doubling, 500'000, 0, "2,000,000"},
    {14, 20, S::Adding, 3'000'000, 1'000'000, "9,000,000"},
    {21, 30, S::Adding, 25'000'000, 25'000'000, "250,000,000"},
    {31, 40, S::Adding, 1'000'000'000, 1'000'000'000, "10,000,000,000"},
    {41, 50, S::Adding, 100'000'000'000, 100'000'000'000, "1,000,000,000,000"},
};
constexpr PriceSegment kWire[] = {
    {1, 1, S::Single, 100, 0, "100"},
    {2, 8, S::Doubling, 300, 0, "19,200"},
    {9, 16, S::Adding, 30'000, 10'000, "100,000"},
    {17, 17, S::Single, 150'000, 0, "150,000"},
    {18, 26, S::Doubling, 200'000, 0, "51,200,000"},
    {27, 36, S::Doubling, 100'000'000, 0, "51,200,000,000"},
    {37, 46, S::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {47, 50, S::Doubling, 100'000'000'000'000, 0, "800,000,000,000,000"},
};
constexpr PriceSegment kSwitches[] = {
    {1, 1, S::Single, 200, 0, "200"},
    {2, 7, S::Doubling, 600, 0, "19,200"},
    {8, 11, S::Adding, 30'000, 10'000, "60,000"},
    {12, 15, S::Doubling, 120'000, 0, "960,000"},
    {16, 24, S::Doubling, 2'000'000, 0, "512,000,000"},
    {25, 34, S::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {35, 44, S::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {45, 50, S::Doubling, 1'000'000'000'000'000, 0, "32,000,000,000,000,000"},
};
constexpr PriceSegment kChips[] = {
    {1, 1, S::Single, 1'500, 0, "1,500"},
    {2, 8, S::Doubling, 4'500, 0, "288,000"},
    {9, 9, S::Single, 500'000, 0, "500,000"},
    {10, 10, S::Single, 1'000'000, 0, "1,000,000"},
    {11, 18, S::Doubling, 4'000'000, 0, "512,000,000"},
    {19, 19, S::Single, 1'000'000'000, 0, "1,000,000,000"},
    {20, 20, S::Single, 2'000'000'000, 0, "2,000,000,000"},
    {21, 27, S::Doubling, 8'000'000'000, 0, "512,000,000,000"},
    {28, 37, S::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {38, 47, S::Doubling, 1'000'000'000'000'000, 0, "512,000,000,000,000,000"},
    {48, 50, S::Doubling, 1'000'000'000'000'000'000, 0, "4,000,000,000,000,000,000"},
};
constexpr PriceSegment kMillberry[] = {
    {1, 1, S::Single, 200, 0, "200"},
    {2, 7, S::Doubling, 600, 0, "19,200"},
    {8, 15, S::Adding, 30'000, 10'000, "100,000"},
    {16, 16, S::Single, 150'000, 0, "150,000"},
    {17, 25, S::Doubling, 200'000, 0, "51,200,000"},
    {26, 35, S::Doubling, 100'000'000, 0, "51,200,000,000"},
    {36, 45, S::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {46, 50, S::Doubling, 100'000'000'000'000, 0, "1,600,000,000,000,000"},
};
constexpr PriceSegment kNuggets[] = {
    {1, 1, S::Single, 400, 0, "400"},
    {2, 6, S::Doubling, 1'200, 0, "19,200"},
    {7, 10, S::Adding, 30'000, 10'000, "60,000"},
    {11, 14, S::Doubling, 120'000, 0, "960,000"},
    {15, 23, S::Doubling, 2'000'000, 0, "512,000,000"},
    {24, 33, S::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {34, 43, S::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {44, 50, S::Doubling, 1'000'000'000'000'000, 0, "64,000,000,000,000,000"},
};
constexpr PriceSegment kCopperCoin[] = {
    {1, 1, S::Single, 400, 0, "400"},
    {2, 6, S::Doubling, 1'200, 0, "19,200"},
    {7, 14, S::Adding, 30'000, 10'000, "100,000"},
    {15, 15, S::Single, 150'000, 0, "150,000"},
    {16, 24, S::Doubling, 200'000, 0, "51,200,000"},
    {25, 34, S::Doubling, 100'000'000, 0, "51,200,000,000"},
    {35, 44, S::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {45, 50, S::Doubling, 100'000'000'000'000, 0, "3,200,000,000,000,000"},
};
constexpr PriceSegment kSilverCoin[] = {
    {1, 1, S::Single, 800, 0, "800"},
    {2, 5, S::Doubling, 2'400, 0, "19,200"},
    {6, 9, S::Adding, 30'000, 10'000, "60,000"},
    {10, 13, S::Doubling, 120'000, 0, "960,000"},
    {14, 22, S::Doubling, 2'000'000, 0, "512,000,000"},
    {23, 32, S::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {33, 42, S::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {43, 50, S::Doubling, 1'000'000'000'000'000, 0, "128,000,000,000,000,000"},
};
constexpr PriceSegment kGoldCoin[] = {
    {1, 1, S::Single, 6'000, 0, "6,000"},
    {2, 7, S::Doubling, 18'000, 0, "576,000"},
    {8, 8, S::Single, 1'000'000, 0, "1,000,000"},
    {9, 16, S::Doubling, 4'000'000, 0, "512,000,000"},
    {17, 17, S::Single, 1'000'000'000, 0, "1,000,000,000"},
    {18, 18, S::Single, 2'000'000'000, 0, "2,000,000,000"},
    {19, 25, S::Doubling, 8'000'000'000, 0, "512,000,000,000"},
    {26, 35, S::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {36, 45, S::Doubling, 1'000'000'000'000'000, 0, "512,000,000,000,000,000"},
    {46, 50, S::Doubling, 1'000'000'000'000'000'000, 0, "16,000,000,000,000,000,000"},
};
constexpr PriceSegment kCopperBar[] = {
    {1, 1, S::Single, 800, 0, "800"},
    {2, 5, S::Doubling, 2'400, 0, "19,200"},
    {6, 13, S::Adding, 30'000, 10'000, "100,000"},
    {14, 14, S::Single, 150'000, 0, "150,000"},
    {15, 23, S::Doubling, 200'000, 0, "51,200,000"},
    {24, 33, S::Doubling, 100'000'000, 0, "51,200,000,000"},
    {34, 43, S::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {44, 50, S::Doubling, 100'000'000'000'000, 0, "6,400,000,000,000,000"},
};
constexpr PriceSegment kSilverBar[] = {
    {1, 1, S::Single, 1'600, 0, "1,600"},
    {2, 4, S::Doubling, 4'800, 0, "19,200"},
    {5, 8, S::Adding, 30'000, 10'000, "60,000"},
    {9, 12, S::Doubling, 120'000, 0, "960,000"},
    {13, 21, S::Doubling, 2'000'000, 0, "512,000,000"},
    {22, 31, S::Doubling, 1'000'000'000, 0, "512,000,000,000"},
    {32, 41, S::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {42, 50, S::Doubling, 1'000'000'000'000'000, 0, "256,000,000,000,000,000"},
};
constexpr PriceSegment kGoldBar[] = {
    {1, 1, S::Single, 12'000, 0, "12,000"},
    {2, 6, S::Doubling, 36'000, 0, "576,000"},
    {7, 7, S::Single, 1'000'000, 0, "1,000,000"},
    {8, 15, S::Doubling, 4'000'000, 0, "512,000,000"},
    {16, 16, S::Single, 1'000'000'000, 0, "1,000,000,000"},
    {17, 17, S::Single, 2'000'000'000, 0, "2,000,000,000"},
    {18, 24, S::Doubling, 8'000'000'000, 0, "512,000,000,000"},
    {25, 34, S::Doubling, 1'000'000'000'000, 0, "512,000,000,000,000"},
    {35, 44, S::Doubling, 1'000'000'000'000'000, 0, "512,000,000,000,000,000"},
    {45, 50, S::Doubling, 1'000'000'000'000'000'000, 0, "32,000,000,000,000,000,000"},
};
constexpr PriceSegment kCopperBarMaterial[] = {
    {1, 6, S::Tripling, 10'000, 0, "2,430,000"},
    {7, 17, S::Doubling, 5'000'000, 0, "5,120,000,000"},
    {18, 27, S::Doubling, 10'000'000'000, 0, "5,120,000,000,000"},
    {28, 28, S::Single, 10'000'000'000'000, 0, "10,000,000,000,000"},
    {29, 29, S::Single, 20'000'000'000'000, 0, "20,000,000,000,000"},
};
constexpr PriceSegment kSilverBarMaterial[] = {
    {1, 5, S::Tripling, 20'000, 0, "1,620,000"},
    {6, 6, S::Single, 3'000'000, 0, "3,000,000"},
    {7, 20, S::Adding, 5'000'000, 5'000'000, "70,000,000"},
    {21, 30, S::Doubling, 100'000'000, 0, "51,200,000,000"},
    {31, 40, S::Doubling, 100'000'000'000, 0, "51,200,000,000,000"},
    {41, 50, S::Doubling, 100'000'000'000'000, 0, "51,200,000,000,000,000"},
    {51, 99, S::Adding, 100'000'000'000'000'000, 100'000'000'000'000'000,
     "4,900,000,000,000,000,000"},
};
constexpr PriceSegment kWireFound[] = {{1, 4, S::Tripling, 100'000, 0, "2,700,000"}};
constexpr PriceSegment kSwitchesFound[] = {{1, 4, S::Tripling, 200'000, 0, "5,400,000"}};
constexpr PriceSegment kChipsFound[] = {{1, 4, S::Tripling, 1'500'000, 0, "40,500,000"}};

constexpr std::array<std::span<const PriceSegment>, kOwnPriceTableCount> kSchedules = {
    kCooldown,          kWire,
    kSwitches,          kChips,
    kMillberry,         kNuggets,
    kCopperCoin,        kSilverCoin,
    kGoldCoin,          kCopperBar,
    kSilverBar,         kGoldBar,
    kCopperBarMaterial, kSilverBarMaterial,
    kWireFound,         kSwitchesFound,
    kChipsFound,
};

template <std::size_t N, typename F>
std::array<float, N> FloatTable(F entry) {
  std::array<float, N> table{};
  for (std::size_t k = 1; k < N; ++k) {
    table[k] = entry(static_cast<int>(k));
  }
  table[0] = table[1];
  return table;
}

}  // namespace

std::span<const PriceSegment> PriceSchedule(OwnPriceTable table) {
  return kSchedules[static_cast<std::size_t>(table)];
}

std::vector<Decimal> BuildPriceTable(std::span<const PriceSegment> segments) {
  std::vector<Decimal> prices(1);
  for (const PriceSegment& s : segments) {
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

std::span<const Decimal> OwnPrices(OwnPriceTable table) {
  // Built on first use and never changed afterwards.
  static const std::array<std::vector<Decimal>, kOwnPriceTableCount> tables = [] {
    std::array<std::vector<Decimal>, kOwnPriceTableCount> built;
    for (std::size_t i = 0; i < kOwnPriceTableCount; ++i) {
      built[i] = BuildPriceTable(kSchedules[i]);
    }
    return built;
  }();
  return tables[static_cast<std::size_t>(table)];
}

Decimal ParsePrintedPrice(std::string_view printed) {
  std::string digits;
  for (char c : printed) {
    if (c != ',') {
      digits.push_back(c);
    }
  }
  return Decimal::Parse(digits).value_or(Decimal{});
}

std::span<const float> TapPrices() {
  // 100 × 3^(k − 1): 100, 300, 900, 2700.
  static const auto table = FloatTable<5>([](int k) {
    float price = 100.0f;
    for (int i = 1; i < k; ++i) {
      price *= 3.0f;
    }
    return price;
  });
  return table;
}

std::span<const float> CostPrices() {
  static const auto table =
      FloatTable<51>([](int k) { return k <= 39 ? static_cast<float>(5 * k + 5) : 200.0f; });
  return table;
}

std::span<const float> TimePrices() {
  static const auto table = FloatTable<31>([](int k) { return static_cast<float>(10 * k); });
  return table;
}

}  // namespace ss
