#include "prestige/club_ranks.h"

#include "market/money.h"

namespace ss {

void ClubRanks::ShowBadge(int rank, bool shown) {
  if (rank < 1 || rank > kClubRankCount) {
    return;
  }
  SetActiveIfPresent(badges[static_cast<std::size_t>(rank - 1)], shown);
}

void ClubRanks::SetNewClubRankInt() {
  newClubRank = ClubRankFor(money_.balance);
}

void ClubRanks::SetClubRankImage() {
  if (currentClubRank >= newClubRank) {
    return;
  }
  // Every other badge is hidden, not only the one just below: a balance can jump several ranks
  // between two Scrap Runs, and the badge shown then is that of the rank before the jump.
  for (int rank = 1; rank <= kClubRankCount; ++rank) {
    if (rank != newClubRank) {
      ShowBadge(rank, false);
    }
  }
  ShowBadge(newClubRank, true);
  currentClubRank = newClubRank;
}

void ClubRanks::StartSetClubRankImage() {
  // Also after a restore, whose game may stand at a lower rank than the badge on show.
  for (int rank = 1; rank <= kClubRankCount; ++rank) {
    ShowBadge(rank, rank == currentClubRank);
  }
}

}  // namespace ss
