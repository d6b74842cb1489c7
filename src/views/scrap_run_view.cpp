/*
 * Polls the run's rule once a frame and turns its answer into labels, floating gains and counts. A
 * countdown that ends and a direct collect share one step, which counts the run and then refreshes
 * what is shown. Taps go to the same rule, and the seconds it returns float up.
 */
#include "views/scrap_run_view.h"

#include <cmath>
#include <string>

#include "market/money.h"
#include "presentation/scrolling_score.h"
#include "prestige/club_ranks.h"
#include "prestige/milestones.h"
#include "production/scrap_run.h"
#include "state/inventory.h"
#include "stats/settings.h"
#include "stats/statistics.h"

namespace ss {

void ScrapRunView::Update() {
  const ScrapRunTick tick = run->Tick();
  if (tick.remaining) {
    // Cut, not rounded: 4.9 seconds left shows 4.
    cooldownText->SetText(std::to_string(static_cast<long long>(std::trunc(*tick.remaining))));
    return;
  }
  // Neither counting nor just ended: the label stays as it is.
  if (!tick.ended) {
    return;
  }
  ShowCollected(*tick.ended);
  cooldownText->SetText("");
  scrollingScore->runAnimation(tick.ended->wires, wiresTextTransform);
  scrollingScore->runAnimation(tick.ended->switches, switchesTextTransform);
  scrollingScore->runAnimation(tick.ended->chips, chipsTextTransform);
}

void ScrapRunView::CollectScrap() {
  ShowCollected(run->AddScrap());
}

void ScrapRunView::ShowCollected(const ScrapYields& /*yields*/) {
  if (statistics != nullptr) {
    statistics->CountScrapRun();
  }
  if (settings != nullptr) {
    settings->OnScrapRunEnded();
  }
  inventory->UpdateInventoryText();
  money->UpdateBalanceText();
  milestones->SetAllNewImageSteps();
  milestones->SetAllImages();
  clubRanks->SetNewClubRankInt();
  clubRanks->SetClubRankImage();
}

void ScrapRunView::OnTap() {
  const float seconds = run->Tap();
  if (statistics != nullptr) {
    statistics->CountTap();
  }
  scrollingScore->runTapAnimation(seconds, floatTextLocationTransform);
}

}  // namespace ss
