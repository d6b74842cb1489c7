#pragma once

// Tutorial: one Scrap Run, three wire sales, a processing of wires, automatic selling of
// Millberry Copper and the help panel, one highlight at a time. Whether it is done is saved with
// the game (Inventory::tutorialCompleted); where it stands within a session is its own.

#include "core/property.h"
#include "core/view_bindings.h"

namespace ss {

class Inventory;
class Panels;

// The eleven steps, by number: X(n) for step n.
#define SS_TUTORIAL_STEPS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11)

class Tutorial {
 public:
  // --- References (from the scene) ---
  Inventory* inventory = nullptr;  // the wires in stock, and whether the tutorial is done
  Panels* panels = nullptr;        // the panels the steps close

  // --- State ---
  int step3Counter = 0;     // wire sales made in step 3, 0 to 3
  int remainingClicks = 3;  // wire sales still asked for in step 3, 3 to 0

  SS_PROPERTY(Step3Counter, step3Counter)
  SS_PROPERTY(RemainingClicks, remainingClicks)

  // --- Elements (from the scene) ---
  Element* tutorialCanvas = nullptr;
  Label* step3InfoText = nullptr;
  // The highlights, one shown at a time.
#define SS_DECLARE_TUTORIAL_HIGHLIGHT(n) Element* step##n##Transform = nullptr;
  SS_TUTORIAL_STEPS(SS_DECLARE_TUTORIAL_HIGHLIGHT)
#undef SS_DECLARE_TUTORIAL_HIGHLIGHT
  // The game controls the steps press.
  Button* scrapRunButton = nullptr;
  Button* electricalWiresIconButton = nullptr;
  Button* sellWiresButton = nullptr;
  Button* processingButton = nullptr;
  Button* processWiresButton = nullptr;
  Button* sellMillberryButton = nullptr;
  Button* millberryAutoButton = nullptr;
  Button* helpButton = nullptr;

  // At the start-up pass, after the load: hides the overlay; a tutorial not yet done shows it
  // again with highlight 1 only.
  void Start();
  // Shows the overlay with highlight 1 only, unless the tutorial is done.
  void TutorialStart();
  // The step commands, bound to the highlights' controls. Most press the real control underneath,
  // then move on to the next highlight; none checks which highlight shows.
#define SS_DECLARE_TUTORIAL_STEP(n) \
  void Step##n();                   \
  void Step##n##TransformShow();    \
  void Step##n##TransformHide();
  SS_TUTORIAL_STEPS(SS_DECLARE_TUTORIAL_STEP)
#undef SS_DECLARE_TUTORIAL_STEP
  // Step 2 also asks for three sales afresh, however often it runs.
  // Step 1 moves on once the Scrap Run has brought 5 wires or more.
  void Step1Continue();
  // Step 3 moves on after its third sale, closing the wires sale panel.
  void Step3Continue();
};

}  // namespace ss
