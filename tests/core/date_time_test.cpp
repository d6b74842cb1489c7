/*
 * Checks the date type from calendar fields to tick counts, raw bits, text and arithmetic, and
 * then the conversion from Unix seconds to local wall-clock time. Ticks are 100-nanosecond steps
 * counted from the start of year 1, and most expected values are written in them or in the text
 * they print as. Impossible input to the civil, parsing and offset functions gives an empty
 * optional, while building from ticks clamps to the valid range. The local-time tests change the
 * time zone of the whole process, so their fixture saves it before each test and restores it
 * afterwards.
 */
#include "core/date_time.h"
#include "hosts/headless/local_time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <random>
#include <string>

namespace ss {
namespace {

TEST(DateTimeCivil, KnownInstants) {
  struct Case {
    int y, mo, d, h, mi, s;
    // The 1970 row is 719,162 days of 864,000,000,000 ticks each. The last row is 9,999,999 below
    // the maximum because the civil fields name the start of a second, while the maximum is that
    // second's final tick.
    int64_t ticks;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0},
      {1, 1, 2, 0, 0, 1, DateTime::kTicksPerDay + DateTime::kTicksPerSecond},
      {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
      {2000, 2, 29, 12, 0, 0, 630'874'224'000'000'000},
      {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9'999'999},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> t =
        DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Local);
    ASSERT_TRUE(t) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(t->Ticks(), c.ticks);
    CivilDateTime back = t->ToCivil();
    EXPECT_EQ(back.year, c.y);
    EXPECT_EQ(back.month, c.mo);
    EXPECT_EQ(back.day, c.d);
    EXPECT_EQ(back.hour, c.h);
    EXPECT_EQ(back.minute, c.mi);
    EXPECT_EQ(back.second, c.s);
  }
}

// The padding the date texts use must write what printf's "%0<width>d" wrote before it.
TEST(DateTimeText, ZeroPaddingWritesWhatPrintfWrites) {
  // The sign counts towards the width, so -7 at width 4 gives -007, and a longer number is never
  // cut: 12345 at width 4 stays whole. The smallest int64 is included because its magnitude does
  // not fit in an int64, so plain negation would overflow.
  const int64_t values[] = {0,
                            7,
                            -7,
                            42,
                            -42,
                            2024,
                            9'999'999,
                            12'345,
                            -12'345,
                            10'000,
                            std::numeric_limits<int64_t>::max(),
                            std::numeric_limits<int64_t>::min()};
  for (int64_t value : values) {
    for (int width : {1, 2, 4, 7}) {
      char expected[32];
      std::snprintf(expected, sizeof expected, "%0*lld", width, static_cast<long long>(value));
      // Starting from a non-empty string shows that the padding appends and leaves earlier text
      // alone.
      std::string text = "x";
      AppendZeroPadded(text, value, width);
      EXPECT_EQ(text, std::string("x") + expected) << value << " width " << width;
    }
  }
  const DateTime t = *DateTime::FromCivil(987, 6, 5, 4, 3, 2, DateTimeKind::Local);
  EXPECT_EQ(t.ToString(), "0987-06-05T04:03:02");
  // One ten-millionth of a second is exactly one tick. The fraction then prints with all seven
  // digits, whereas a whole second prints none.
  EXPECT_EQ(t.AddSeconds(0.0000001)->ToString(), "0987-06-05T04:03:02.0000001");
  EXPECT_EQ(FileStamp(t), "09870605-040302");
}

TEST(DateTimeCivil, RejectsDatesThatDoNotExist) {
  EXPECT_TRUE(DateTime::FromCivil(2024, 2, 29, 0, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(DateTime::FromCivil(2023, 2, 29, 0, 0, 0, DateTimeKind::Local));
  // 1900 divides by 100 but not by 400, so it is no leap year, unlike 2000 in the known instants.
  EXPECT_FALSE(DateTime::FromCivil(1900, 2, 29, 0, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(DateTime::FromCivil(2024, 4, 31, 0, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(DateTime::FromCivil(2024, 13, 1, 0, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(DateTime::FromCivil(0, 1, 1, 0, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(DateTime::FromCivil(10000, 1, 1, 0, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 24, 0, 0, DateTimeKind::Local));
  EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 0, 60, 0, DateTimeKind::Local));
  // Second 60 is refused, so a leap second cannot be represented.
  EXPECT_FALSE(DateTime::FromCivil(2024, 1, 1, 0, 0, 60, DateTimeKind::Local));
}

TEST(DateTimeCivil, TicksRoundTripThroughCivilFields) {
  // The fixed seed gives the same tick counts on each run, so a failure can be repeated.
  std::mt19937_64 rng(2024);
  for (int i = 0; i < 20'000; ++i) {
    // The remainder by the maximum plus one covers the whole valid range, both ends included.
    int64_t ticks = static_cast<int64_t>(rng() % static_cast<uint64_t>(DateTime::kMaxTicks + 1));
    DateTime t = DateTime::FromTicks(ticks, DateTimeKind::Utc);
    CivilDateTime c = t.ToCivil();
    std::optional<DateTime> back =
        DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, DateTimeKind::Utc);
    ASSERT_TRUE(back) << ticks;
    // FromCivil takes whole seconds only, so the ticks below a second are added back before
    // comparing.
    EXPECT_EQ(back->Ticks() + c.subSecondTicks, ticks);
  }
}

TEST(DateTimeBits, KindInTopTwoBits) {
  DateTime t = DateTime::FromTicks(638'000'000'000'000'000, DateTimeKind::LocalAmbiguousDst);
  // The ambiguous kind has the value 3, which fills both top bits; the tick count sits in the 62
  // bits beneath.
  EXPECT_EQ(t.Raw(), (uint64_t{3} << 62) | 638'000'000'000'000'000u);
  EXPECT_EQ(t.Kind(), DateTimeKind::LocalAmbiguousDst);
  // A reader takes the ticks whatever the kind bits hold.
  DateTime fromFile = DateTime::FromRaw(t.Raw());
  EXPECT_EQ(fromFile.Ticks(), DateTime::FromTicks(t.Ticks(), DateTimeKind::Local).Ticks());
  // Only the kind bits are set here, so the ticks must read as 0 and not as a huge number.
  EXPECT_EQ(DateTime::FromRaw(uint64_t{2} << 62).Ticks(), 0);
  // Tick counts the 62 bits can hold beyond year 9999 are not valid dates.
  EXPECT_FALSE(DateTime::FromRaw(DateTime::kTicksMask).IsValid());
  EXPECT_TRUE(DateTime::FromRaw(static_cast<uint64_t>(DateTime::kMaxTicks)).IsValid());
  EXPECT_TRUE(DateTime::IsValidTicks(0));
  EXPECT_FALSE(DateTime::IsValidTicks(-1));
  EXPECT_FALSE(DateTime::IsValidTicks(DateTime::kMaxTicks + 1));
  // FromTicks pulls a value outside the range to the nearer end instead of failing: -5 becomes 0,
  // and the largest int64 becomes the maximum.
  EXPECT_EQ(DateTime::FromTicks(-5, DateTimeKind::Local).Ticks(), 0);
  EXPECT_EQ(DateTime::FromTicks(std::numeric_limits<int64_t>::max(), DateTimeKind::Local).Ticks(),
            DateTime::kMaxTicks);
}

TEST(DateTimeText, ParseAndPrint) {
  // The text carries no zone, so the kind comes from the argument.
  std::optional<DateTime> t = DateTime::Parse("2024-03-05T07:08:09", DateTimeKind::Local);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Kind(), DateTimeKind::Local);
  EXPECT_EQ(t->ToString(), "2024-03-05T07:08:09");
  EXPECT_EQ(t->AddSeconds(0.25)->ToString(), "2024-03-05T07:08:09.2500000");
  // Parsing is strict about layout as well as values: one-digit months, a space for the T, a
  // trailing Z, missing seconds and a signed year all fail, as do February 30 and hour 24.
  for (const char* bad :
       {"2024-3-05T07:08:09", "2024-03-05 07:08:09", "2024-02-30T00:00:00", "2024-03-05T07:08:09Z",
        "2024-03-05T07:08", "+024-03-05T07:08:09", "2024-03-05T24:00:00", ""}) {
    EXPECT_FALSE(DateTime::Parse(bad, DateTimeKind::Local)) << bad;
  }
}

TEST(DateTimeArithmetic, DifferencesAndOffsets) {
  DateTime a = *DateTime::Parse("2024-01-01T00:00:00", DateTimeKind::Local);
  // The two dates differ in kind on purpose: the difference must come from the ticks alone, since
  // kind bits leaking in would swamp the 12 hours.
  DateTime b = *DateTime::Parse("2024-01-01T12:00:00", DateTimeKind::LocalAmbiguousDst);
  EXPECT_EQ(SecondsBetween(b, a), 43'200.0);
  EXPECT_EQ(SecondsBetween(a, b), -43'200.0);
  EXPECT_EQ(MinutesBetween(b, a), 720.0);
  DateTime c = DateTime::FromTicks(a.Ticks() + 1, DateTimeKind::Local);
  EXPECT_EQ(SecondsBetween(c, a), 1e-7);

  EXPECT_EQ(a.AddSeconds(43'200.0)->Ticks(), b.Ticks());
  // Going back a second and a half from midnight on New Year's Day borrows through the day, month
  // and year.
  EXPECT_EQ(a.AddSeconds(-1.5)->ToString(), "2023-12-31T23:59:58.5000000");
  EXPECT_EQ(a.AddSeconds(1.5)->Kind(), DateTimeKind::Local);
  // A default date sits at tick 0, so nothing lies before it. Unlike FromTicks, AddSeconds reports
  // leaving the range instead of clamping.
  EXPECT_FALSE(DateTime().AddSeconds(-1.0));
  // 1e30 seconds is 1e37 ticks, far beyond an int64, so the range has to be checked before
  // converting from double.
  EXPECT_FALSE(a.AddSeconds(1e30));
  EXPECT_FALSE(a.AddSeconds(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(a.AddSeconds(std::numeric_limits<double>::infinity()));
}

// Sets the process time zone for one test and puts the previous one back.
class LocalTimeTest : public ::testing::Test {
 protected:
  void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    // The C library may keep using the old zone until tzset reads TZ again.
    tzset();
  }
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) {
      // The text is copied because a later setenv may invalidate the pointer getenv returned.
      oldZone_ = old;
    }
  }
  // Runs even when an assertion ends the test early. An unset TZ is unset again, not set to an
  // empty value, because the two can mean different zones.
  void TearDown() override {
    if (hadZone_) {
      setenv("TZ", oldZone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(LocalTimeTest, UtcWallClock) {
  SetZone("UTC0");
  DateTime t = LocalDateTimeFromUnix(1'700'000'000);  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(t.ToString(), "2023-11-14T22:13:20");
  EXPECT_EQ(t.Kind(), DateTimeKind::Local);
  // The Unix epoch must land on the same tick count as the 1970 row of the known instants.
  EXPECT_EQ(LocalDateTimeFromUnix(0).Ticks(), 621'355'968'000'000'000);
}

TEST_F(LocalTimeTest, RepeatedHourWhenDaylightSavingEnds) {
  // US Eastern: on 2023-11-05 clocks go from 02:00 EDT back to 01:00 EST.
  SetZone("EST5EDT,M3.2.0,M11.1.0");
  struct Case {
    int64_t unixSeconds;
    const char* wall;
    DateTimeKind kind;
  } cases[] = {
      {1'699'158'600, "2023-11-05T00:30:00", DateTimeKind::Local},              // 04:30 UTC
      {1'699'162'200, "2023-11-05T01:30:00", DateTimeKind::LocalAmbiguousDst},  // first, EDT
      {1'699'165'800, "2023-11-05T01:30:00", DateTimeKind::LocalAmbiguousDst},  // again, EST
      {1'699'169'400, "2023-11-05T02:30:00", DateTimeKind::Local},
      {1'678'606'200, "2023-03-12T03:30:00", DateTimeKind::Local},  // the skipped hour's end
      {1'689'000'000, "2023-07-10T10:40:00", DateTimeKind::Local},  // summer
  };
  for (const Case& c : cases) {
    // The second and third rows are an hour apart yet read the same: 05:30 UTC less four hours and
    // 06:30 UTC less five are both 01:30. The text cannot tell them apart, so both must be marked
    // ambiguous, while the hours on either side stay plain local.
    DateTime t = LocalDateTimeFromUnix(c.unixSeconds);
    EXPECT_EQ(t.ToString(), c.wall) << c.unixSeconds;
    EXPECT_EQ(t.Kind(), c.kind) << c.unixSeconds;
  }
}

TEST_F(LocalTimeTest, InstantsOutsideTheCalendarStayInRange) {
  SetZone("UTC0");
  // These instants lie hundreds of billions of years away, beyond what the C calendar structure's
  // int year can hold. Only validity is checked, not which date comes back.
  EXPECT_TRUE(LocalDateTimeFromUnix(std::numeric_limits<int64_t>::max()).IsValid());
  EXPECT_TRUE(LocalDateTimeFromUnix(std::numeric_limits<int64_t>::min()).IsValid());
}

}  // namespace
}  // namespace ss
