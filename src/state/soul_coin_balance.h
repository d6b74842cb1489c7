#pragma once

// The soul coins as the folders below the prestige folder see them: the sale values read the
// bonus, the statistics sample the count, the prestige upgrade asks for the bonus again and the
// test fill sets the active coins. The scene hands them the soul coins behind this.

namespace ss {

class SoulCoinBalance {
 public:
  virtual double InactiveSoulCoins() const = 0;
  virtual double ActiveSoulCoins() const = 0;
  virtual void ActiveSoulCoins(double value) = 0;
  // Inactive plus active.
  virtual double TotalSoulCoins() const = 0;
  // The percent every sale value gains, as last computed.
  virtual double SoulCoinsTotalBonusPercent() const = 0;
  // Computes that percent again from the active coins and the prestige upgrade's level.
  virtual void SetSoulCoinsTotalBonusPercent() = 0;

 protected:
  ~SoulCoinBalance() = default;
};

}  // namespace ss
