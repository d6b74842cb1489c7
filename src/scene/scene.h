#pragma once

// The scene: owns every component and the element tree, builds the elements, hands out the
// references and binds the controls. Both hosts run exactly this scene.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus_scrap.h"
#include "bonus/play_ad.h"
#include "core/game_services.h"
#include "market/money.h"
#include "persistence/live_state.h"
#include "persistence/offline_allowance.h"
#include "persistence/save_load.h"
#include "persistence/snapshots.h"
#include "presentation/auto_tap.h"
#include "presentation/register_button_up_down.h"
#include "presentation/scrolling_score.h"
#include "prestige/club_ranks.h"
#include "prestige/milestones.h"
#include "prestige/prestige.h"
#include "prestige/soul_coins.h"
#include "production/progress_bars.h"
#include "production/scrap_run.h"
#include "production/workarea.h"
#include "scene/announcer.h"
#include "scene/command_table.h"
#include "scene/control_states.h"
#include "scene/modal_panels.h"
#include "scene/scene_builder.h"
#include "state/inventory.h"
#include "stats/settings.h"
#include "stats/statistics.h"
#include "upgrades/upgrades.h"
#include "views/panels.h"
#include "views/scrap_run_view.h"
#include "views/stats_panel.h"
#include "views/tutorial.h"

namespace ss {

class Scene {
 public:
  explicit Scene(Platform& platform);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Life cycle, called by Game in this order.
  void Awake();        // creation hooks
  void OnEnable();     // enabled hooks (loading the saved game)
  void StartPasses();  // once, before the first frame's ticks
  // Everything worked out from the game's record (bonus, values, texts, images): part of the
  // start-up passes, and run again when a restore replaces the game.
  void RecomputeLoadedGame();
  void Tick();  // the per-frame ticks
  void OnFocus(bool hasFocus);
  void OnClose();
  // After each frame's work: the panels' layers and the controls' shown states.
  void AfterFrame();

  Platform& platform;
  GameClock clock;
  RoutineScheduler routines{clock};
  ViewBindings view;
  FrameInput input;
  GameServices services;

  Inventory inventory{services};
  Money money{services};
  Upgrades upgrades{services};
  ScrollingScore scrollingScore{services};
  SaveLoad saveLoad{services};
  Workarea workarea{services};
  ProgressBars progressBars{services};
  ScrapRun scrapRun{services};
  ScrapRunView scrapRunView;
  Panels panels{services};
  Tutorial tutorial;
  AutoTap autoTap{services};
  // One per hold-to-repeat button (HoldToRepeat in src/scene/part_helpers.h); a deque, so that
  // the commands bound to the buttons keep valid references as it grows.
  std::deque<RegisterButtonUpDown> buttonUpDowns;
  PlayAd playAd{services};
  Statistics statistics{services};
  StatsPanel statsPanel;
  Snapshots snapshots{services};
  Settings settings{services};
  // Where the game's names say "Inventory": its soul coins, club badge, milestone shelf,
  // Prestige, bonus offer and offline allowance.
  SoulCoins soulCoins{inventory, upgrades, scrollingScore};
  ClubRanks clubRanks{money};
  Milestones milestones{inventory};
  Prestige prestige{{.stock = inventory,
                     .money = money,
                     .upgrades = upgrades,
                     .workarea = workarea,
                     .progressBars = progressBars,
                     .soulCoins = soulCoins,
                     .milestones = milestones}};
  BonusScrap bonusScrap{services, {.stock = inventory, .money = money, .soulCoins = soulCoins}};
  OfflineAllowance offlineAllowance{scrollingScore};
  // Every component the save record is collected from.
  LiveComponents live{inventory, money,     upgrades,   scrapRun,
                      soulCoins, clubRanks, bonusScrap, offlineAllowance};

  // Every command of every scene part by name (src/scene/scene_parts.h).
  CommandTable commands;
  // Which control runs which command, in the order they were bound.
  struct ControlBinding {
    std::string control;
    std::string command;
    std::string part;  // the scene part that bound it (src/scene/scene_parts.h)
  };
  std::vector<ControlBinding> bindings;

  ModalPanels modalPanels;
  ControlStates controlStates;
  Announcer announcer;

  // Binds a registered command to the control's click; the command receives the control itself
  // (the toggles' argument). An unknown command is a scene error: it is logged and nothing is
  // bound.
  void Bind(Button& control, std::string_view command);

 private:
  void Wire();
  void Build();
  std::string buildingPart_;
};

// Makes `opener` open the kind's sell panel and set up its sell-many button (build_market.cpp).
void BindSellPanelOpener(Scene& scene, Button& opener, ItemKind kind);

}  // namespace ss
