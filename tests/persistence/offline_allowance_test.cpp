// The offline allowance as rules: the minutes a time away is paid for, what paying takes off,
// and the top-up a watched video gives.

#include <gtest/gtest.h>

#include "persistence/offline_allowance.h"
#include "presentation/scrolling_score.h"
#include "support/bare_services.h"

namespace ss {
namespace {

struct Allowance {
  testing::BareServices bare;
  ScrollingScore score{bare.services};
  OfflineAllowance allowance{score};
};

TEST(OfflineAllowanceRules, PaysAtMostTheAllowanceAndSpendsIt) {
  struct Case {
    int allowance, away;
    int paid, after;
  };
  const Case cases[] = {
      {720, 90, 90, 630}, {60, 90, 60, 0}, {0, 90, 0, 0},
      {-30, 90, 0, -30},  // a damaged allowance pays nothing and is left as it is
      {240, 0, 0, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.allowance << " left, " << c.away << " away");
    Allowance a;
    a.allowance.OfflineMinutes(c.allowance);
    const int paid = a.allowance.PaidMinutes(c.away);
    a.allowance.Spend(paid);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(a.allowance.OfflineMinutes(), c.after);
  }
}

TEST(OfflineAllowanceRules, AVideoAddsFourHoursUpToTwelveAndAFullOneIsRefused) {
  struct Case {
    int before, after;
    bool offered;
  };
  const Case cases[] = {{0, 240, true}, {480, 720, true}, {481, 720, true}, {720, 720, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Allowance a;
    a.allowance.OfflineMinutes(c.before);
    EXPECT_EQ(a.allowance.OfferTopUp(), c.offered);
    a.allowance.AddOfflineEarningTime();
    EXPECT_EQ(a.allowance.OfflineMinutes(), c.after);
  }
}

}  // namespace
}  // namespace ss
