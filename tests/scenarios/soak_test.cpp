// A day of play in one go: every automatic toggle on, the stock topped up every game hour, and at
// every game hour no stock, cash or coin count negative or not finite, and no growth in elements,
// routines or memory.
//
// Frames come twice a game second (every two seconds under the sanitizers), not sixty, so a day
// fits in the test run; every routine still wakes at its own times (those shorter than a frame
// once per frame). The saves go to a folder in
// memory where there is one, as 2,880 autosaves flushed to disk would take most of the run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "market/money.h"
#include "persistence/live_state.h"
#include "production/workarea.h"
#include "support/test_scene.h"

#ifndef __has_feature
#define __has_feature(x) 0
#endif

namespace ss {
namespace {

using testing::TestScene;

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
constexpr double kFrameSeconds = 2.0;  // the sanitizers make every frame some three times dearer
#else
constexpr double kFrameSeconds = 0.5;
#endif
constexpr int kHours = 24;
constexpr double kRefillTo = 5000;

// Resident memory in KiB.
long ResidentKiB() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) {
    return 0;
  }
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
    resident = 0;
  }
  std::fclose(statm);
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Every count of the record: finite and not negative; every current time a positive number.
void ExpectSound(const PlayerData& data, int hour) {
  for (const PlayerDataField& field : PlayerDataFields()) {
    VisitField(field, data, [&](const auto& value) {
      using T = std::remove_cvref_t<decltype(value)>;
      if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        EXPECT_TRUE(std::isfinite(value) && value >= 0)
            << "hour " << hour << ": " << field.name << " = " << value;
      } else if constexpr (std::is_same_v<T, int32_t>) {
        EXPECT_GE(value, 0) << "hour " << hour << ": " << field.name;
      }
    });
  }
}

std::filesystem::path SoakFolder() {
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const std::filesystem::path base =
      std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  return base / ("scrapsmith-soak-" + std::to_string(::getpid()));
}

TEST(Soak, ADayWithEveryAutomaticToggleOnStaysSoundAndFlat) {
  const std::filesystem::path folder = SoakFolder();
  std::filesystem::create_directories(folder);
  struct Cleanup {
    std::filesystem::path path;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } cleanup{folder};
  TestScene t(1, folder);
  t.RunFrames(1);
  Scene& scene = t.scene();
  // Every automatic toggle, pressed as a player would.
  const char* kToggles[] = {
      "wiresAutoButton",
      "switchesAutoButton",
      "chipsAutoButton",
      "millberryAutoButton",
      "nuggetsAutoButton",
      "powderAutoButton",
      "copperCoinsAutoButton",
      "silverCoinsAutoButton",
      "goldCoinsAutoButton",
      "copperBarsAutoButton",
      "silverBarsAutoButton",
      "goldBarsAutoButton",
      "autoProcessWiresButton",
      "autoProcessSwitchesButton",
      "autoProcessChipsButton",
      "autoSmeltMillberryCoinButton",
      "autoSmeltNuggetsCoinButton",
      "autoSmeltPowderCoinButton",
      "autoSmeltMillberryBarButton",
      "autoSmeltNuggetsBarButton",
      "autoSmeltPowderBarButton",
  };
  for (const ItemRow& f : kItemRows) {
    scene.inventory.stock[f.kind] = kRefillTo;  // something to process and sell from the start
  }
  for (const char* name : kToggles) {
    t.element(name).Click();
  }
  for (int r = 0; r < kRecipeCount; ++r) {
    EXPECT_TRUE(scene.workarea.AutoFlag(static_cast<Recipe>(r))) << r;
  }
  EXPECT_TRUE(scene.money.AutoSelling(ItemKind::ElectricalWires) &&
              scene.money.AutoSelling(ItemKind::GoldBars));

  auto refill = [&] {
    for (const ItemRow& f : kItemRows) {
      double& stock = scene.inventory.stock[f.kind];
      stock = std::max(stock, kRefillTo);
    }
  };
  auto elements = [&] {
    size_t count = 0;
    scene.view.ForEach([&](Element&) { ++count; });
    return count;
  };

  refill();
  const int framesPerHour = static_cast<int>(3600 / kFrameSeconds);
  double time = t.Now();
  std::vector<long> memory;
  size_t firstElements = 0;
  size_t firstRoutines = 0;
  for (int hour = 1; hour <= kHours; ++hour) {
    for (int i = 0; i < framesPerHour; ++i) {
      time += kFrameSeconds;
      t.game().Frame(static_cast<float>(time));
      t.ads.DeliverPending();
    }
    ExpectSound(CollectPlayerData(scene.live), hour);
    for (const ItemRow& f : kItemRows) {
      EXPECT_TRUE(std::isfinite(scene.money.Value(f.kind))) << "hour " << hour;
    }
    if (hour == 1) {
      firstElements = elements();
      firstRoutines = scene.routines.RunningCount();
    } else {
      // Floating texts come and go; nothing piles up.
      EXPECT_LE(elements(), firstElements + 64) << "hour " << hour;
      EXPECT_LE(scene.routines.RunningCount(), firstRoutines + 4) << "hour " << hour;
    }
    // What the test harness records of the game (log lines, floating texts) is not the game's.
    t.log.Take();
    t.floating.clear();
    t.floating.shrink_to_fit();
    memory.push_back(ResidentKiB());
    refill();
    if (HasFailure()) {
      return;
    }
  }
  EXPECT_GT(scene.money.Balance(), 0) << "the automatic sales ran";
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
  // From the second hour on (the first warms the caches) resident memory stays within 4 MiB.
  EXPECT_LE(memory.back(), memory[1] + 4096) << "KiB at hour 2: " << memory[1];
#endif
}

}  // namespace
}  // namespace ss
