// The tutorial overlay: it dims the screen around one highlight at a time. Each highlight
// `step1Transform` … sits over the real control its step presses (the renderer keeps it there),
// carries its own control `step1Button` … bound to the step command, and says in a sentence what
// to do. The overlay lets every other tap through, so the game goes on under it.

#include <string>

#include "scene/scene.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

struct Highlight {
  Element* Tutorial::*field;
  const char* name;      // "step1Transform"
  const char* button;    // "step1Button"
  const char* command;   // "Inventory.Step1"
  const char* target;    // the control the step presses, or what it points at
  const char* sentence;  // empty for step 3, whose sentence is step3InfoText
};

#define SS_HIGHLIGHT(n, target, sentence)                                                          \
  Highlight {                                                                                      \
    &Tutorial::step##n##Transform, "step" #n "Transform", "step" #n "Button", "Inventory.Step" #n, \
        target, sentence                                                                           \
  }

const Highlight kHighlights[] = {
    SS_HIGHLIGHT(1, "scrapRunButton",
                 "Tap the Scrap Run! Every tap makes its countdown shorter. When it ends, you "
                 "collect scrap."),
    SS_HIGHLIGHT(2, "electricalWiresIconButton",
                 "You found Electrical Wires. Tap them to open their sale panel."),
    SS_HIGHLIGHT(3, "sellWiresButton", ""),
    SS_HIGHLIGHT(4, "balanceText", "Your cash goes up with every sale. Tap to go on."),
    SS_HIGHLIGHT(5, "processingButton", "Tap Process to turn scrap into metal."),
    SS_HIGHLIGHT(6, "processWiresText",
                 "Processing turns Electrical Wires into Millberry Copper for a small fee. Tap "
                 "to go on."),
    SS_HIGHLIGHT(7, "processWiresButton", "Tap \"Process\" to make Millberry Copper."),
    SS_HIGHLIGHT(8, "sellMillberryButton", "Tap \"Sell\" to open the Millberry Copper sale panel."),
    SS_HIGHLIGHT(9, "millberryAutoButton",
                 "Tap \"Auto Sell\": Millberry Copper now sells by itself."),
    SS_HIGHLIGHT(10, "millberryProgressBarSell",
                 "The bar fills up to the next automatic sale. Tap to go on."),
    SS_HIGHLIGHT(11, "helpButton", "That's it! Tap Help to read more, whenever you like."),
};

#undef SS_HIGHLIGHT

// The game controls the steps press, held by the tutorial, found by name among the controls the
// other parts built.
struct PressedControl {
  Button* Tutorial::*field;
  const char* name;
};
constexpr PressedControl kPressedControls[] = {
    {&Tutorial::scrapRunButton, "scrapRunButton"},
    {&Tutorial::electricalWiresIconButton, "electricalWiresIconButton"},
    {&Tutorial::sellWiresButton, "sellWiresButton"},
    {&Tutorial::processingButton, "processingButton"},
    {&Tutorial::processWiresButton, "processWiresButton"},
    {&Tutorial::sellMillberryButton, "sellMillberryButton"},
    {&Tutorial::millberryAutoButton, "millberryAutoButton"},
    {&Tutorial::helpButton, "helpButton"},
};

}  // namespace

void BuildTutorial(Scene& scene, SceneBuilder& builder) {
  Tutorial& inv = scene.tutorial;
  for (const PressedControl& c : kPressedControls) {
    inv.*c.field = scene.view.Find(c.name);
    if (inv.*c.field == nullptr) {
      scene.services.log.Log(std::string("tutorial: no control ") + c.name + " to press");
    }
  }

  inv.tutorialCanvas = &builder.Group("tutorialCanvas", nullptr, "tutorial");
  for (const Highlight& h : kHighlights) {
    Element& highlight = builder.Group(h.name, inv.tutorialCanvas, "tutorial-step take-focus");
    if (Element* target = scene.view.Find(h.target)) {
      scene.view.SetTarget(highlight, target);
    } else {
      scene.services.log.Log(std::string("tutorial: no element ") + h.target + " for " + h.name);
    }
    inv.*h.field = &highlight;
    // The sentence is the control's caption: the player reads what the control does.
    Button& control =
        builder.view().Create(h.button, ElementKind::Button, &highlight, "tutorial-spot");
    Label& sentence = *h.sentence == '\0'
                          ? builder.Text("step3InfoText", &control, "tutorial-callout")
                          : builder.Text(std::string(h.button) + "Label", &control,
                                         "tutorial-callout", h.sentence);
    if (*h.sentence == '\0') {
      inv.step3InfoText = &sentence;
    }
    scene.Bind(control, h.command);
    // Hidden until the tutorial starts, so that a finished one never shows.
    highlight.SetActive(false);
  }
  inv.tutorialCanvas->SetActive(false);
}

void AddTutorialCommands(CommandTable& table, Scene& scene) {
  // The tutorial's commands keep the names of Inventory, where the highlights know them.
  Tutorial& inv = scene.tutorial;
  SS_COMMAND(table, "Inventory", inv, TutorialStart);
  SS_COMMAND(table, "Inventory", inv, Step1Continue);
  SS_COMMAND(table, "Inventory", inv, Step3Continue);
#define SS_TUTORIAL_STEP_ENTRIES(n)                            \
  SS_COMMAND(table, "Inventory", inv, Step##n);                \
  SS_COMMAND(table, "Inventory", inv, Step##n##TransformShow); \
  SS_COMMAND(table, "Inventory", inv, Step##n##TransformHide);
  SS_TUTORIAL_STEPS(SS_TUTORIAL_STEP_ENTRIES)
#undef SS_TUTORIAL_STEP_ENTRIES
}

}  // namespace ss
