/*
 * Turns each family's stock into a step from 0 to 4 and shows at most one picture for it.
 * Calculating and drawing are separate passes joined by newStep, so a family's step has to be set
 * before its image. currentStep remembers what was last drawn, which lets SetImage skip an
 * unchanged family.
 */
#include "prestige/milestones.h"

#include <optional>

#include "state/inventory.h"

namespace ss {

void Milestones::HideAll(std::size_t family) {
  for (Image* image : shelves[family].images) {
    SetActiveIfPresent(image, false);
  }
}

void Milestones::ShowStep(std::size_t family, int step, bool shown) {
  if (step >= 1 && step <= kMilestoneStepCount) {
    SetActiveIfPresent(shelves[family].images[static_cast<std::size_t>(step - 1)], shown);
  }
}

void Milestones::SetNewStep(std::size_t family) {
  if (const std::optional<int> step =
          MilestoneStepFor(stock_.Stock(kMilestoneFamilies[family].kind))) {
    shelves[family].newStep = *step;
  }
}

void Milestones::SetImage(std::size_t family) {
  Shelf& shelf = shelves[family];
  const int step = shelf.newStep;
  if (shelf.currentStep == step || step < 0 || step > kMilestoneStepCount) {
    return;
  }
  // Step 0 gets this far too: everything is hidden and ShowStep ignores the 0, leaving the family
  // without a picture.
  HideAll(family);
  ShowStep(family, step, true);
  shelf.currentStep = step;
}

void Milestones::SetAllNewImageSteps() {
  for (std::size_t f = 0; f < kMilestoneFamilyCount; ++f) {
    SetNewStep(f);
  }
}

void Milestones::SetAllImages() {
  for (std::size_t f = 0; f < kMilestoneFamilyCount; ++f) {
    SetImage(f);
  }
}

void Milestones::UpdateAllFillsteps() {
  SetAllNewImageSteps();
  SetAllImages();
}

void Milestones::HideAllImages() {
  for (std::size_t f = 0; f < kMilestoneFamilyCount; ++f) {
    HideAll(f);
  }
}

}  // namespace ss
