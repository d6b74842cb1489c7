// The tutorial: one Scrap Run, three wire sales, a processing of wires, automatic selling of
// Millberry Copper and the help panel, one highlight at a time.

#include "views/tutorial.h"

#include <algorithm>
#include <string>

#include "state/inventory.h"
#include "views/panels.h"

namespace ss {

namespace {

// The wire sales step 3 asks for.
constexpr int kStep3Sales = 3;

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

std::string SellInstruction(int remainingClicks) {
  return "Tap the \"Sell\" button \n" + std::to_string(remainingClicks) +
         (remainingClicks == 1 ? " time" : " times");
}

}  // namespace

#define SS_DEFINE_TUTORIAL_HIGHLIGHT(n)     \
  void Tutorial::Step##n##TransformShow() { \
    SetActive(step##n##Transform, true);    \
  }                                         \
  void Tutorial::Step##n##TransformHide() { \
    SetActive(step##n##Transform, false);   \
  }
SS_TUTORIAL_STEPS(SS_DEFINE_TUTORIAL_HIGHLIGHT)
#undef SS_DEFINE_TUTORIAL_HIGHLIGHT

void Tutorial::Start() {
  panels->Hide(Panel::TutorialCanvas);
  TutorialStart();
}

void Tutorial::TutorialStart() {
  if (inventory->tutorialCompleted) {
    return;
  }
  panels->Show(Panel::TutorialCanvas);
#define SS_HIDE_TUTORIAL_HIGHLIGHT(n) Step##n##TransformHide();
  SS_TUTORIAL_STEPS(SS_HIDE_TUTORIAL_HIGHLIGHT)
#undef SS_HIDE_TUTORIAL_HIGHLIGHT
  Step1TransformShow();
}

void Tutorial::Step1() {
  Press(scrapRunButton);
  Step1Continue();
}

void Tutorial::Step1Continue() {
  if (inventory->stock[ItemKind::ElectricalWires] >= 5) {
    Step1TransformHide();
    Step2TransformShow();
  }
}

void Tutorial::Step2() {
  Press(electricalWiresIconButton);
  Step2TransformHide();
  Step3TransformShow();
  // Step 2 can run again after step 3 (its control is the wires icon, always there): the count of
  // sales starts afresh with it, so the instruction never asks for a negative number of taps.
  remainingClicks = kStep3Sales;
  if (step3InfoText != nullptr) {
    step3InfoText->SetText(SellInstruction(remainingClicks));
  }
  step3Counter = 0;
}

void Tutorial::Step3() {
  if (step3Counter >= kStep3Sales) {
    return;
  }
  Press(sellWiresButton);
  remainingClicks = std::max(remainingClicks - 1, 0);
  step3Counter += 1;
  if (step3InfoText != nullptr) {
    step3InfoText->SetText(SellInstruction(remainingClicks));
  }
  Step3Continue();
}

void Tutorial::Step3Continue() {
  if (step3Counter >= kStep3Sales) {
    Step3TransformHide();
    Step4TransformShow();
    panels->Hide(SalePanelOf(ItemKind::ElectricalWires));
  }
}

void Tutorial::Step4() {
  Step4TransformHide();
  Step5TransformShow();
}

void Tutorial::Step5() {
  Press(processingButton);
  Step5TransformHide();
  Step6TransformShow();
}

void Tutorial::Step6() {
  Step6TransformHide();
  Step7TransformShow();
}

void Tutorial::Step7() {
  Press(processWiresButton);
  Step7TransformHide();
  Step8TransformShow();
}

void Tutorial::Step8() {
  Press(sellMillberryButton);
  Step8TransformHide();
  Step9TransformShow();
  panels->Hide(Panel::ProcessingCanvas);
}

void Tutorial::Step9() {
  Press(millberryAutoButton);
  Step9TransformHide();
  Step10TransformShow();
}

void Tutorial::Step10() {
  Step10TransformHide();
  Step11TransformShow();
  panels->Hide(SalePanelOf(ItemKind::MillberryCopper));
}

void Tutorial::Step11() {
  Press(helpButton);
  Step11TransformHide();
  panels->Hide(Panel::TutorialCanvas);
  inventory->tutorialCompleted = true;
}

}  // namespace ss
