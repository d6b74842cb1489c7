// The milestone pictures: four steps per coin and bar kind, filled as its stock grows, brought up
// to date only at the end of a Scrap Run, after Prestige and at start-up.

#include <array>

#include "prestige/progress_steps.h"
#include "state/inventory.h"

namespace ss {

namespace {

struct Milestone {
  double Inventory::*stock;
  int Inventory::*currentStep;
  int Inventory::*newStep;
  std::array<Image * Inventory::*, kMilestoneStepCount> images;
};

#define SS_MILESTONE_DATA(Stem, stem)                                    \
  Milestone{&Inventory::stem##s,                                         \
            &Inventory::current##Stem##Step,                             \
            &Inventory::new##Stem##Step,                                 \
            {&Inventory::stem##Step1Image, &Inventory::stem##Step2Image, \
             &Inventory::stem##Step3Image, &Inventory::stem##Step4Image}},
const std::array<Milestone, 6> kMilestones{{SS_MILESTONES(SS_MILESTONE_DATA)}};
#undef SS_MILESTONE_DATA

enum MilestoneIndex : int {
#define SS_MILESTONE_INDEX(Stem, stem) k##Stem,
  SS_MILESTONES(SS_MILESTONE_INDEX)
#undef SS_MILESTONE_INDEX
};

void HideAll(Inventory& inv, const Milestone& m) {
  for (Image* Inventory::*image : m.images) {
    SetActiveIfPresent(inv.*image, false);
  }
}

void SetNewStep(Inventory& inv, const Milestone& m) {
  if (const std::optional<int> step = MilestoneStepFor(inv.*m.stock)) {
    inv.*m.newStep = *step;
  }
}

void SetImage(Inventory& inv, const Milestone& m) {
  const int step = inv.*m.newStep;
  if (inv.*m.currentStep == step || step < 0 || step > kMilestoneStepCount) {
    return;
  }
  HideAll(inv, m);
  if (step >= 1) {
    SetActiveIfPresent(inv.*m.images[step - 1], true);
  }
  inv.*m.currentStep = step;
}

}  // namespace

void Inventory::SetAllNewImageSteps() {
  for (const Milestone& m : kMilestones) {
    SetNewStep(*this, m);
  }
}

void Inventory::SetAllImages() {
  for (const Milestone& m : kMilestones) {
    SetImage(*this, m);
  }
}

void Inventory::UpdateAllFillsteps() {
  SetAllNewImageSteps();
  SetAllImages();
}

void Inventory::HideAllImages() {
  for (const Milestone& m : kMilestones) {
    HideAll(*this, m);
  }
}

#define SS_MILESTONE_COMMANDS(Stem, stem)        \
  void Inventory::SetNew##Stem##Step() {         \
    SetNewStep(*this, kMilestones[k##Stem]);     \
  }                                              \
  void Inventory::Set##Stem##Image() {           \
    SetImage(*this, kMilestones[k##Stem]);       \
  }                                              \
  void Inventory::HideAll##Stem##Images() {      \
    HideAll(*this, kMilestones[k##Stem]);        \
  }                                              \
  void Inventory::Stem##Step1ImageShow() {       \
    SetActiveIfPresent(stem##Step1Image, true);  \
  }                                              \
  void Inventory::Stem##Step1ImageHide() {       \
    SetActiveIfPresent(stem##Step1Image, false); \
  }                                              \
  void Inventory::Stem##Step2ImageShow() {       \
    SetActiveIfPresent(stem##Step2Image, true);  \
  }                                              \
  void Inventory::Stem##Step2ImageHide() {       \
    SetActiveIfPresent(stem##Step2Image, false); \
  }                                              \
  void Inventory::Stem##Step3ImageShow() {       \
    SetActiveIfPresent(stem##Step3Image, true);  \
  }                                              \
  void Inventory::Stem##Step3ImageHide() {       \
    SetActiveIfPresent(stem##Step3Image, false); \
  }                                              \
  void Inventory::Stem##Step4ImageShow() {       \
    SetActiveIfPresent(stem##Step4Image, true);  \
  }                                              \
  void Inventory::Stem##Step4ImageHide() {       \
    SetActiveIfPresent(stem##Step4Image, false); \
  }
SS_MILESTONES(SS_MILESTONE_COMMANDS)
#undef SS_MILESTONE_COMMANDS

}  // namespace ss
