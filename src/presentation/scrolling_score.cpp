/*
 * Places copies of three text templates at an anchor element, for gains, taps and refusals. The
 * run methods pick the template, the sideways shift and the sign, and Spawn does the rest, writing
 * the position back through its reference parameter.
 */
#include "presentation/scrolling_score.h"

#include "core/number_format.h"

namespace ss {

Element* ScrollingScore::Spawn(Element* templ, Element* anchor, float shift, std::string text,
                               Vector3& position) {
  // With no template, anchor or parent to hold the copy, nothing is made or logged, the stored
  // position keeps its old value and the caller's pointer becomes null.
  if (templ == nullptr || anchor == nullptr || anchor->Parent() == nullptr) {
    return nullptr;
  }
  const Rect rect = services.view.RectOf(*anchor);
  position = Vector3{rect.x + shift, rect.y, 0.0f};
  Element& copy = services.view.Instantiate(*templ, *anchor->Parent(), position.x, position.y,
                                            services.clock.Now(), templ->ClipLength());
  // Must come before SetText below, which moves the text away and would leave an empty record.
  if (spawnLog != nullptr) {
    spawnLog->push_back(FloatRecord{text, anchor->Name()});
  }
  if (Element* label = copy.FirstLabelInChildren()) {
    label->SetText(std::move(text));
  }
  // What the text is about, for the spoken announcement ("+7 Electrical Wires").
  copy.SetAttribute("item", anchor->Attribute("item"));
  return &copy;
}

void ScrollingScore::runAnimation(double valueInput, Element* textInput) {
  const float width = textInput != nullptr ? services.view.RectOf(*textInput).width : 0.0f;
  // An anchor 200 wide gives a shift from 0 to 20; a null anchor counts as width 0.
  const float shift = services.random.Range(0.0f, width / 100.0f * 10.0f);
  newScoreText = Spawn(valueText, textInput, shift, "+" + FormatGeneral(valueInput), vector3);
}

void ScrollingScore::runTapAnimation(float valueInput, Element* textInput) {
  const float width = textInput != nullptr ? services.view.RectOf(*textInput).width : 0.0f;
  const float shift = services.random.Range(0.0f, width);
  newTapText = Spawn(tapText, textInput, shift, "-" + FormatGeneral(valueInput), tapVector3);
}

void ScrollingScore::runNoCashAnimation(std::string_view valueInput, Element* textInput) {
  newNoCashText = Spawn(noCashText, textInput, 0.0f, std::string(valueInput), noCashVector3);
}

}  // namespace ss
