#pragma once

// Milestones: four pictures per coin and bar kind on the shelf under the scrap stocks, filled as
// the kind's stock grows; brought up to date only at the end of a Scrap Run, after Prestige and at
// start-up.

#include <array>

#include "core/item_kind.h"
#include "core/view_bindings.h"
#include "prestige/progress_steps.h"

namespace ss {

class Inventory;

// One family of the shelf: its stock, the names of its elements and commands, and its picture.
struct MilestoneFamily {
  ItemKind kind;
  // The elements are `<element>Step1Image` … `<element>Step4Image` ("copperCoinStep1Image").
  const char* element;
  // The commands are `SetNew<command>Step`, `Set<command>Image`, `HideAll<command>Images` and
  // `<command>Step<k>ImageShow` / `Hide` ("CopperCoin").
  const char* command;
  const char* icon;
};

inline constexpr std::size_t kMilestoneFamilyCount = 6;

// In update order.
inline constexpr std::array<MilestoneFamily, kMilestoneFamilyCount> kMilestoneFamilies{{
    {.kind = ItemKind::CopperCoins,
     .element = "copperCoin",
     .command = "CopperCoin",
     .icon = "icon-copper-coin"},
    {.kind = ItemKind::SilverCoins,
     .element = "silverCoin",
     .command = "SilverCoin",
     .icon = "icon-silver-coin"},
    {.kind = ItemKind::GoldCoins,
     .element = "goldCoin",
     .command = "GoldCoin",
     .icon = "icon-gold-coin"},
    {.kind = ItemKind::CopperBars,
     .element = "copperBar",
     .command = "CopperBar",
     .icon = "icon-copper-bar"},
    {.kind = ItemKind::SilverBars,
     .element = "silverBar",
     .command = "SilverBar",
     .icon = "icon-silver-bar"},
    {.kind = ItemKind::GoldBars,
     .element = "goldBar",
     .command = "GoldBar",
     .icon = "icon-gold-bar"},
}};

consteval bool MilestoneRowsComplete() {
  for (const MilestoneFamily& f : kMilestoneFamilies) {
    if (f.element == nullptr || f.command == nullptr || f.icon == nullptr) {
      return false;
    }
  }
  return true;
}
static_assert(MilestoneRowsComplete(), "kMilestoneFamilies: a row without its names or icon");

class Milestones {
 public:
  // `stock`: the item stock the steps are read from.
  explicit Milestones(const Inventory& stock) : stock_(stock) {}

  struct Shelf {
    int currentStep = 0;
    int newStep = 0;
    std::array<Image*, kMilestoneStepCount> images{};  // from the scene
  };
  // One per row of kMilestoneFamilies, in its order.
  std::array<Shelf, kMilestoneFamilyCount> shelves{};

  // --- One family (an index into kMilestoneFamilies) ---
  // The new step from the stock (a stock between 0 and 1, negative or not a number: kept).
  void SetNewStep(std::size_t family);
  // Shows the picture of the new step, unless it shows already.
  void SetImage(std::size_t family);
  void HideAll(std::size_t family);
  void ShowStep(std::size_t family, int step, bool shown);

  // --- Commands ---
  // The new step of every family from its stock, then every family's pictures.
  void SetAllNewImageSteps();
  void SetAllImages();
  void UpdateAllFillsteps();
  void HideAllImages();

 private:
  const Inventory& stock_;
};

}  // namespace ss
