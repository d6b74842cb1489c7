// The tutorial: one Scrap Run, three wire sales, a processing of wires, automatic selling of
// Millberry Copper and the help panel, one highlight at a time.

#include <string>

#include "state/inventory.h"

namespace ss {

namespace {

// To press a control is to run every command bound to its click, exactly as a tap would.
void Press(Button* control) {
  if (control != nullptr) {
    control->Click();
  }
}

void SetActive(Element* element, bool active) {
  if (element != nullptr) {
    element->SetActive(active);
  }
}

// Gives "3 times", "1 time" and "0 times": only exactly one is singular.
std::string SellInstruction(int remainingClicks) {
  return "Tap the \"Sell\" button \n" + std::to_string(remainingClicks) +
         (remainingClicks == 1 ? " time" : " times");
}

}  // namespace

// Defines a show and hide pair for each number in SS_TUTORIAL_STEPS, so a step added to that list
// needs a matching stepNTransform field.
#define SS_DEFINE_TUTORIAL_HIGHLIGHT(n)      \
  void Inventory::Step##n##TransformShow() { \
    SetActive(step##n##Transform, true);     \
  }                                          \
  void Inventory::Step##n##TransformHide() { \
    SetActive(step##n##Transform, false);    \
  }
SS_TUTORIAL_STEPS(SS_DEFINE_TUTORIAL_HIGHLIGHT)
#undef SS_DEFINE_TUTORIAL_HIGHLIGHT

void Inventory::TutorialStart() {
  if (tutorialCompleted) {
    return;
  }
  TutorialCanvasShow();
// Clears every highlight first, so that step 1's is the only one showing whatever state the
// elements were in.
#define SS_HIDE_TUTORIAL_HIGHLIGHT(n) Step##n##TransformHide();
  SS_TUTORIAL_STEPS(SS_HIDE_TUTORIAL_HIGHLIGHT)
#undef SS_HIDE_TUTORIAL_HIGHLIGHT
  Step1TransformShow();
}

void Inventory::Step1() {
  Press(scrapRunButton);
  Step1Continue();
}

// With fewer than 5 wires the highlight stays on step 1, and Step1 can be run again until there
// are enough.
void Inventory::Step1Continue() {
  if (electricalWires >= 5) {
    Step1TransformHide();
    Step2TransformShow();
  }
}

void Inventory::Step2() {
  Press(electricalWiresIconButton);
  Step2TransformHide();
  Step3TransformShow();
  if (step3InfoText != nullptr) {
    step3InfoText->SetText(SellInstruction(remainingClicks));
  }
  step3Counter = 0;
}

void Inventory::Step3() {
  // After the third sale further calls do nothing, so no extra wires are sold and remainingClicks
  // is not lowered again.
  if (step3Counter > 2) {
    return;
  }
  Press(sellWiresButton);
  // The two counters run in opposite directions: from 3 and 0, the first sale gives 2 and 1, the
  // third 0 and 3, at which point Step3Continue moves on.
  remainingClicks -= 1;
  step3Counter += 1;
  if (step3InfoText != nullptr) {
    step3InfoText->SetText(SellInstruction(remainingClicks));
  }
  Step3Continue();
}

void Inventory::Step3Continue() {
  if (step3Counter > 2) {
    Step3TransformHide();
    Step4TransformShow();
    SellWiresCanvasHide();
  }
}

// Presses nothing, as do steps 6 and 10: these only move the highlight on.
void Inventory::Step4() {
  Step4TransformHide();
  Step5TransformShow();
}

void Inventory::Step5() {
  Press(processingButton);
  Step5TransformHide();
  Step6TransformShow();
}

void Inventory::Step6() {
  Step6TransformHide();
  Step7TransformShow();
}

void Inventory::Step7() {
  Press(processWiresButton);
  Step7TransformHide();
  Step8TransformShow();
}

void Inventory::Step8() {
  Press(sellMillberryButton);
  Step8TransformHide();
  Step9TransformShow();
  ProcessingCanvasHide();
}

void Inventory::Step9() {
  Press(millberryAutoButton);
  Step9TransformHide();
  Step10TransformShow();
}

void Inventory::Step10() {
  Step10TransformHide();
  Step11TransformShow();
  SellMillberryCanvasHide();
}

void Inventory::Step11() {
  Press(helpButton);
  Step11TransformHide();
  TutorialCanvasHide();
  // Set only at this last step: until then TutorialStart begins again at step 1, however far the
  // player had come.
  tutorialCompleted = true;
}

}  // namespace ss
