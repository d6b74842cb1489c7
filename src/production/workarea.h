#pragma once

// Workarea: processing scrap into metals and smelting metals into coins and bars, by hand (one
// command per recipe) and automatically (a toggle and a timed routine per recipe). The nine recipes
// are data (recipes.h); every command runs one procedure over its recipe.

#include <array>
#include <string>

#include "core/game_services.h"
#include "core/property.h"
#include "core/routine_scheduler.h"
#include "core/view_bindings.h"
#include "production/production_cards.h"

namespace ss {

class ProgressBars;
class Inventory;
class Money;
class Upgrades;
class ScrollingScore;
class Statistics;

// The nine recipes, in command order: X(Name), where `Name` is the recipe's command and
// `AutoNameButton` its automatic-production toggle.
#define SS_RECIPES(X)   \
  X(ProcessWires)       \
  X(ProcessSwitches)    \
  X(ProcessChips)       \
  X(SmeltMillberryCoin) \
  X(SmeltNuggetsCoin)   \
  X(SmeltPowderCoin)    \
  X(SmeltMillberryBar)  \
  X(SmeltNuggetsBar)    \
  X(SmeltPowderBar)

enum class Recipe : int {
#define SS_RECIPE_ENUM(Name) Name,
  SS_RECIPES(SS_RECIPE_ENUM)
#undef SS_RECIPE_ENUM
};
inline constexpr int kRecipeCount = 9;
constexpr int Index(Recipe recipe) {
  return static_cast<int>(recipe);
}

// What one run of a recipe did: the units it used and made, or why it refused (a lack of cash is
// named first, also when the stock is short as well). A refusal ended the recipe's automatic
// production.
struct ProductionOutcome {
  enum class Refusal { None, NoCash, NoMaterials };
  Recipe recipe = Recipe::ProcessWires;
  Refusal refusal = Refusal::None;
  int used = 0;
  std::array<int, 2> made{};  // per output of the recipe, in its order
  int outputCount = 0;
  double fee = 0;
  bool Made() const { return refusal == Refusal::None; }
};

class Workarea {
 public:
  explicit Workarea(GameServices& services) : services(services) {}

  // --- References (from the scene) ---
  ProgressBars* progressBars = nullptr;
  Inventory* inventory = nullptr;
  Money* money = nullptr;
  Upgrades* upgrades = nullptr;
  ScrollingScore* scrollingScore = nullptr;
  Statistics* statistics = nullptr;  // counts what is made, when there are statistics
  // The secret coin multiplier, which multiplies the coins smelted.
  const int* coinMultiplier = nullptr;

  // --- Gain anchors (from the scene), one per output item ---
  Element* millberryCopperTextTransform = nullptr;
  Element* silverNuggetsTextTransform = nullptr;
  Element* goldPowderTextTransform = nullptr;
  Element* copperCoinTextTransform = nullptr;
  Element* silverCoinTextTransform = nullptr;
  Element* goldCoinTextTransform = nullptr;
  Element* copperBarTextTransform = nullptr;
  Element* silverBarTextTransform = nullptr;
  Element* goldBarTextTransform = nullptr;
  // --- The production panels and their cards' need labels (from the scene) ---
  ProductionCards cards;
  // --- Refusal anchors: processing, coin and bar commands ---
  Element* processWiresButton = nullptr;
  Element* smeltCopperCoinButton = nullptr;
  Element* smeltCopperBarButton = nullptr;

  std::string noCashString = "Not Enough Cash!";
  std::string noMaterialsString = "Not Enough Materials!";

  bool autoProcessWiresBool = false;
  bool autoProcessSwitchesBool = false;
  // Second start point of Millberry Copper gains (ProcessSwitches).
  Element* secondaryMillberryLocationText = nullptr;
  bool autoProcessChipsBool = false;
  // Second start point of Silver Nuggets gains (ProcessChips).
  Element* secondaryNuggetsLocationText = nullptr;
  bool autoSmeltMillberryCoinBool = false;
  bool autoSmeltNuggetsCoinBool = false;
  bool autoSmeltPowderCoinBool = false;
  bool autoSmeltMillberryBarBool = false;
  bool autoSmeltNuggetsBarBool = false;
  bool autoSmeltPowderBarBool = false;

  SS_PROPERTY(AutoProcessWiresBool, autoProcessWiresBool)
  SS_PROPERTY(AutoProcessSwitchesBool, autoProcessSwitchesBool)
  SS_PROPERTY(AutoProcessChipsBool, autoProcessChipsBool)
  SS_PROPERTY(AutoSmeltMillberryCoinBool, autoSmeltMillberryCoinBool)
  SS_PROPERTY(AutoSmeltNuggetsCoinBool, autoSmeltNuggetsCoinBool)
  SS_PROPERTY(AutoSmeltPowderCoinBool, autoSmeltPowderCoinBool)
  SS_PROPERTY(AutoSmeltMillberryBarBool, autoSmeltMillberryBarBool)
  SS_PROPERTY(AutoSmeltNuggetsBarBool, autoSmeltNuggetsBarBool)
  SS_PROPERTY(AutoSmeltPowderBarBool, autoSmeltPowderBarBool)

  // The recipe's automatic-production flag.
  bool& AutoFlag(Recipe recipe);

  // --- Commands: one unit of the recipe, or a floating refusal that also ends its automatic
  // production and empties its production bar ---
  void Produce(Recipe recipe);
  // The rule of Produce: takes the input and the fee and adds the outputs, or refuses and ends
  // the recipe's automatic production. It writes no label and floats nothing.
  ProductionOutcome Make(Recipe recipe);
  // The rest of Produce: the stock and cash labels, the count and the floating gains, or the
  // emptied production bar and the floating refusal.
  void Show(const ProductionOutcome& outcome);
#define SS_DECLARE_RECIPE_COMMAND(Name) void Name();
  SS_RECIPES(SS_DECLARE_RECIPE_COMMAND)
#undef SS_DECLARE_RECIPE_COMMAND

  // --- Automatic production: switches the recipe's routine and production bar on or off; the
  // button is the control whose colour shows the running bar ---
  void AutoProduceButton(Recipe recipe, Button* button);
#define SS_DECLARE_RECIPE_TOGGLE(Name) void Auto##Name##Button(Button* button);
  SS_RECIPES(SS_DECLARE_RECIPE_TOGGLE)
#undef SS_DECLARE_RECIPE_TOGGLE

  // A new run (Prestige): every automatic production switched off, its routine ended and its
  // production bar emptied.
  void ResetRun();

  GameServices& services;

 private:
  // The timed routine behind every toggle: runs the recipe's command, then waits its interval.
  Routine AutoProduce(Recipe recipe);
};

}  // namespace ss
