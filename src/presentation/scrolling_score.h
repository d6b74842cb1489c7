#pragma once

// ScrollingScore: the floating texts that acknowledge gains, taps and refusals. Each call copies a
// template beside an anchor; the copy destroys itself when its template's clip has played once.

#include <string>
#include <string_view>
#include <vector>

#include "core/game_services.h"
#include "core/view_bindings.h"

namespace ss {

// One floating text as a tool sees it: its text and the anchor it rose from.
struct FloatRecord {
  std::string text;
  std::string anchor;
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

class ScrollingScore {
 public:
  explicit ScrollingScore(GameServices& services) : services(services) {}

  // Templates (from the scene).
  Element* valueText = nullptr;
  Element* tapText = nullptr;
  Element* noCashText = nullptr;

  // The last spawn of each kind; nothing reads them later.
  Vector3 vector3, tapVector3, noCashVector3;
  Element* newScoreText = nullptr;
  Element* newTapText = nullptr;
  Element* newNoCashText = nullptr;

  // "+" and the amount, shifted right by up to a tenth of the anchor's width.
  void runAnimation(double valueInput, Element* textInput);
  // "-" and the seconds, shifted right by up to the anchor's whole width.
  void runTapAnimation(float valueInput, Element* textInput);
  // The message itself, exactly at the anchor.
  void runNoCashAnimation(std::string_view valueInput, Element* textInput);

  // When set (by the headless tools), every text made is also recorded here.
  std::vector<FloatRecord>* spawnLog = nullptr;

  GameServices& services;

 private:
  Element* Spawn(Element* templ, Element* anchor, float shift, std::string text, Vector3& position);
};

}  // namespace ss
