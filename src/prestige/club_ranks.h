#pragma once

// ClubRanks: the highest club the cash balance has reached, shown as one badge beside the cash.

#include <array>

#include "core/property.h"
#include "core/view_bindings.h"
#include "prestige/progress_steps.h"

namespace ss {

class Money;

// One badge, rank 1 to 12: its element and the stem of its show and hide commands.
struct ClubBadge {
  int rank;
  const char* element;  // "millionClubImage"
  const char* command;  // "MillionClubImage": MillionClubImageShow, MillionClubImageHide
};

inline constexpr std::array<ClubBadge, kClubRankCount> kClubBadges{{
    {.rank = 1, .element = "millionClubImage", .command = "MillionClubImage"},
    {.rank = 2, .element = "billionClubImage", .command = "BillionClubImage"},
    {.rank = 3, .element = "trillionClubImage", .command = "TrillionClubImage"},
    {.rank = 4, .element = "quadrillionClubImage", .command = "QuadrillionClubImage"},
    {.rank = 5, .element = "quintillionClubImage", .command = "QuintillionClubImage"},
    {.rank = 6, .element = "sextillionClubImage", .command = "SextillionClubImage"},
    {.rank = 7, .element = "septillionClubImage", .command = "SeptillionClubImage"},
    {.rank = 8, .element = "octillionClubImage", .command = "OctillionClubImage"},
    {.rank = 9, .element = "nonillionClubImage", .command = "NonillionClubImage"},
    {.rank = 10, .element = "decillionClubImage", .command = "DecillionClubImage"},
    {.rank = 11, .element = "undecillionClubImage", .command = "UndecillionClubImage"},
    {.rank = 12, .element = "winnerClubImage", .command = "WinnerClubImage"},
}};

consteval bool BadgesInRankOrder() {
  for (std::size_t i = 0; i < kClubBadges.size(); ++i) {
    if (kClubBadges[i].rank != static_cast<int>(i) + 1 || kClubBadges[i].element == nullptr ||
        kClubBadges[i].command == nullptr) {
      return false;
    }
  }
  return true;
}
static_assert(BadgesInRankOrder(), "kClubBadges: one complete row per rank, 1 to 12 in order");

class ClubRanks {
 public:
  explicit ClubRanks(const Money& money) : money_(money) {}

  // --- State ---
  int currentClubRank = 0;
  int newClubRank = 0;

  SS_PROPERTY(CurrentClubRank, currentClubRank)

  // --- Elements (from the scene): the badge of rank r at r - 1 ---
  std::array<Image*, kClubRankCount> badges{};

  // --- Commands ---
  // The rank the cash balance qualifies for (a balance that is not a number: none).
  void SetNewClubRankInt();
  // Moves the badge up to the new rank; a lower or equal rank changes nothing.
  void SetClubRankImage();
  // Shows the badge of the saved rank, and no other.
  void StartSetClubRankImage();
  // The badge of one rank shown or hidden (a rank outside 1..12: nothing).
  void ShowBadge(int rank, bool shown);

 private:
  const Money& money_;
};

}  // namespace ss
