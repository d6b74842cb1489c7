#pragma once

// OfflineAllowance: the minutes of time away that still pay (at most 720), topped up by 240 for a
// watched video; its labels, and the payout labels of the welcome panel.

#include <string>

#include "bonus/play_ad.h"
#include "core/property.h"
#include "core/view_bindings.h"

namespace ss {

class ScrollingScore;

class OfflineAllowance final : public OfflineHoursTopUp {
 public:
  explicit OfflineAllowance(ScrollingScore& score) : score_(score) {}

  // --- State ---
  int offlineMinutes = 0;
  int offlineMinutesMax = 720;
  std::string offlineHoursMaxedOut = "Max Hours Reached!";

  SS_PROPERTY(OfflineMinutes, offlineMinutes)
  SS_PROPERTY(OfflineMinutesMax, offlineMinutesMax)

  // --- Elements (from the scene) ---
  // The allowance labels, the payout labels of the welcome panel, the allowance panel and the
  // spot the allowance refusal floats from.
  Label* offlineHoursText = nullptr;
  Label* offlineHoursInsideText = nullptr;
  Label* wiresAddedText = nullptr;
  Label* switchesAddedText = nullptr;
  Label* chipsAddedText = nullptr;
  Label* cashAddedText = nullptr;
  Canvas* offlineEarningsCanvas = nullptr;
  Canvas* offlineEarningsLoginCanvas = nullptr;  // the welcome panel
  Element* offlineHoursWatchButtonTransform = nullptr;

  // --- Rules ---
  // The minutes `elapsed` pay: at most the allowance, and nothing for a negative one.
  int PaidMinutes(int elapsed) const;
  // Takes the paid minutes off a positive allowance.
  void Spend(int minutes);

  // --- Commands ---
  // True while the allowance is below its maximum; otherwise "Max Hours Reached!" floats from
  // the watch control.
  bool OfferTopUp() override;
  // The reward of a finished offline-hours video: top-up, labels, allowance panel hidden.
  void OfflineEarningsButton() override;
  // +240 minutes, at most up to 720; the labels are not refreshed.
  void AddOfflineEarningTime();
  // Both allowance labels show the whole hours, red at 0, white below 720, green at 720.
  void UpdateOfflineEarningsText();

 private:
  ScrollingScore& score_;
};

}  // namespace ss
