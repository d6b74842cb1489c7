// The club badge: the highest rank the cash balance has reached, shown one badge at a time.

#include <array>

#include "market/money.h"
#include "prestige/progress_steps.h"
#include "state/inventory.h"

namespace ss {

namespace {

// Rank 1 to 12 at index 0 to 11.
#define SS_CLUB_BADGE_FIELD(Stem, field) &Inventory::field,
constexpr std::array<Image * Inventory::*, kClubRankCount> kBadges{
    SS_CLUB_BADGES(SS_CLUB_BADGE_FIELD)};
#undef SS_CLUB_BADGE_FIELD

void ShowBadge(Inventory& inv, int rank, bool shown) {
  if (rank < 1 || rank > kClubRankCount) {
    return;
  }
  if (Image* badge = inv.*kBadges[rank - 1]) {
    badge->SetActive(shown);
  }
}

}  // namespace

void Inventory::SetNewClubRankInt() {
  newClubRank = ClubRankFor(money->balance);
}

void Inventory::SetClubRankImage() {
  if (currentClubRank >= newClubRank) {
    return;
  }
  // Every other badge is hidden, not only the one just below: a balance can jump several ranks
  // between two Scrap Runs, and the badge shown then is that of the rank before the jump.
  for (int rank = 1; rank <= kClubRankCount; ++rank) {
    if (rank != newClubRank) {
      ShowBadge(*this, rank, false);
    }
  }
  ShowBadge(*this, newClubRank, true);
  currentClubRank = newClubRank;
}

void Inventory::StartSetClubRankImage() {
  ShowBadge(*this, currentClubRank, true);
}

#define SS_CLUB_BADGE_COMMANDS(Stem, field) \
  void Inventory::Stem##Show() {            \
    if (field != nullptr) {                 \
      field->SetActive(true);               \
    }                                       \
  }                                         \
  void Inventory::Stem##Hide() {            \
    if (field != nullptr) {                 \
      field->SetActive(false);              \
    }                                       \
  }
SS_CLUB_BADGES(SS_CLUB_BADGE_COMMANDS)
#undef SS_CLUB_BADGE_COMMANDS

}  // namespace ss
