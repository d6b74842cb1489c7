// The prestige panel with its two warnings and its opener in the navigation bar, the club badges
// beside the cash and the milestone shelf under the scrap stocks.

#include <string>

#include "scene/part_helpers.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

struct BarPrice {
  const char* icon;
  const char* cell;
  Label* Inventory::*unit;
  const char* unitName;
  Label* Inventory::*bulk;
  const char* bulkName;
};

constexpr BarPrice kBarPrices[] = {
    {"icon-copper-bar", "copperBarPrice", &Inventory::copperBarPriceText, "copperBarPriceText",
     &Inventory::copperBarMaxPriceText, "copperBarMaxPriceText"},
    {"icon-silver-bar", "silverBarPrice", &Inventory::silverBarPriceText, "silverBarPriceText",
     &Inventory::silverBarMaxPriceText, "silverBarMaxPriceText"},
    {"icon-gold-bar", "goldBarPrice", &Inventory::goldBarPriceText, "goldBarPriceText",
     &Inventory::goldBarMaxPriceText, "goldBarMaxPriceText"},
};

// One row of three bar prices: the unit prices, or the bulk prices (`bulk`).
void BuildPriceRow(SceneBuilder& builder, Inventory& inv, Element& parent, const std::string& name,
                   bool bulk) {
  Element& row = builder.Group(name, &parent, "grid-3 soul-prices");
  for (const BarPrice& p : kBarPrices) {
    const std::string cell = std::string(p.cell) + (bulk ? "MaxCell" : "Cell");
    Element& box = builder.Group(cell, &row, "row soul-price");
    builder.Picture(cell + "Image", &box, std::string("icon ") + p.icon, 1.0f);
    inv.*(bulk ? p.bulk : p.unit) = &builder.Text(bulk ? p.bulkName : p.unitName, &box, "price");
  }
}

void BuildCoinCount(SceneBuilder& builder, Element& parent, const std::string& name,
                    const char* caption, Label*& amount, const char* amountName, Label*& ending,
                    const char* endingName) {
  Element& row = builder.Group(name, &parent, "panel-row soul-count");
  builder.Text(name + "Name", &row, "text grow", caption);
  amount = &builder.Text(amountName, &row, "price text-big");
  ending = &builder.Text(endingName, &row, "price");
}

void BuildPrestigePanel(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  Canvas& panel = ClosablePanel(scene, builder, "prestigeCanvas", "panel prestige-panel",
                                "Prestige", "Inventory.PrestigeCanvasHide");
  inv.prestigeCanvas = &panel;

  Element& coins = builder.Group("soulCoinCounts", &panel, "column soul-counts");
  builder.Picture("soulCoinCountsImage", &coins, "picture icon-soul", 1.0f);
  BuildCoinCount(builder, coins, "activeSoulCoinsRow", "Active Soul Coins",
                 inv.activeSoulCoinsAmountText, "activeSoulCoinsAmountText",
                 inv.activeSoulCoinsEndingText, "activeSoulCoinsEndingText");
  SS_LABEL(inv, activeSoulCoinsPercentText, scene.view.Find("activeSoulCoinsRow"), "text-good");
  BuildCoinCount(builder, coins, "inactiveSoulCoinsRow", "Inactive Soul Coins",
                 inv.inactiveSoulCoinsAmountText, "inactiveSoulCoinsAmountText",
                 inv.inactiveSoulCoinsEndingText, "inactiveSoulCoinsEndingText");
  SS_LABEL(inv, soulCoinDescriptionText, &panel, "panel-text text-center");

  builder.Text("soulCoinPriceTitle", &panel, "text-small text-muted", "One Soul Coin costs");
  BuildPriceRow(builder, inv, panel, "soulCoinPrices", false);
  SS_BUTTON(inv, soulCoinBuyButton, &panel, "btn btn-primary btn-wide", "Buy Soul Coin");
  scene.Bind(*inv.soulCoinBuyButton, "Inventory.BuySoulCoin");
  HoldToRepeat(scene, *inv.soulCoinBuyButton);

  builder.Text("soulCoinMaxPriceTitle", &panel, "text-small text-muted",
               "As many as your bars pay for");
  BuildPriceRow(builder, inv, panel, "soulCoinMaxPrices", true);
  SS_BUTTON(inv, buyMaxButton, &panel, "btn btn-secondary btn-wide", "Buy Max");
  scene.Bind(*inv.buyMaxButton, "Inventory.BuyMaxSoulCoins");
  // Inactive until the first refresh finds bars for a coin.
  inv.buyMaxButton->SetActive(false);

  scene.Bind(
      builder.Btn("activatePrestigeButton", &panel, "btn btn-danger btn-wide", "Activate Prestige"),
      "Inventory.PreActivatePrestige");

  if (Element* nav = scene.view.Find("navBar")) {
    Button& open = builder.Btn("prestigeButton", nav, "nav-btn icon icon-prestige", "Prestige");
    // Opening shows current figures: nothing else refreshes them while the panel is closed.
    scene.Bind(open, "Inventory.UpdatePrestigeText");
    scene.Bind(open, "Inventory.PrestigeCanvasShow");
  }
}

void BuildWarnings(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  inv.noSoulCoinsWarningPanel = &WarningPanel(
      scene, builder, "noSoulCoinsWarningPanel",
      "You have no Inactive Soul Coins yet. Buy them on the Prestige panel with copper, silver and "
      "gold bars, then activate Prestige to turn them into a lasting bonus.",
      "Inventory.NoSoulCoinsWarningPanelHide");

  Element& warning = builder.Group("activatePrestigeWarningPanel", nullptr,
                                   "panel panel-warning prestige-warning");
  inv.activatePrestigeWarningPanel = &warning;
  builder.Text("activatePrestigeWarningPanelTitle", &warning, "panel-title", "Activate Prestige");
  SS_LABEL(inv, activateInfoText, &warning, "panel-text text-center");
  Element& earnings = builder.Group("prestigeEarningsRow", &warning, "column center");
  inv.earningsText =
      &builder.Text("earningsText", &earnings, "text text-center", "Bonus on all earnings");
  SS_LABEL(inv, activeSoulCoinsPercentText2, &earnings, "price text-big");
  Element& actions = builder.Group("activatePrestigeWarningActions", &warning, "panel-actions");
  Button& confirm = builder.Btn("confirmPrestigeButton", &actions, "btn btn-secondary", "");
  inv.okText = &builder.Text("okText", &confirm, "btn-label", "Activate");
  scene.Bind(confirm, "Inventory.ActivatePrestige");
  scene.Bind(confirm, "Inventory.ActivatePrestigeWarningPanelHide");
  Button& cancel = builder.Btn("cancelPrestigeButton", &actions, "btn btn-secondary", "");
  inv.noText = &builder.Text("noText", &cancel, "btn-label", "Cancel");
  scene.Bind(cancel, "Inventory.ActivatePrestigeWarningPanelHide");
}

// Every badge and step picture starts hidden: the start-up only shows.
Image& HiddenPicture(SceneBuilder& builder, const std::string& name, Element& parent,
                     const std::string& style, float fill) {
  Image& image = builder.Picture(name, &parent, style, fill);
  image.SetActive(false);
  return image;
}

void BuildClubBadges(Scene& scene, SceneBuilder& builder) {
  Element* top = scene.view.Find("topBar");
  if (top == nullptr) {
    return;
  }
  Inventory& inv = scene.inventory;
  Element& slot = builder.Group("clubBadge", top, "club-slot");
  int rank = 0;
#define SS_BUILD_CLUB_BADGE(Stem, field) \
  inv.field = &HiddenPicture(builder, #field, slot, "club club-" + std::to_string(++rank), 1.0f);
  SS_CLUB_BADGES(SS_BUILD_CLUB_BADGE)
#undef SS_BUILD_CLUB_BADGE
}

void BuildMilestoneShelf(Scene& scene, SceneBuilder& builder) {
  Element* stocks = scene.view.Find("stockList");
  if (stocks == nullptr) {
    return;
  }
  Inventory& inv = scene.inventory;
  Element& shelf = builder.Group("milestoneShelf", stocks, "milestone-shelf");
  // Each slot stacks a faint outline of the item under its four steps, a quarter more each.
  auto slot = [&](const std::string& stem, const char* icon, Image*& s1, Image*& s2, Image*& s3,
                  Image*& s4) {
    Element& box = builder.Group(stem + "Milestone", &shelf, "milestone-slot");
    builder.Picture(stem + "MilestoneOutline", &box,
                    std::string("milestone milestone-outline ") + icon, 1.0f);
    Image** steps[] = {&s1, &s2, &s3, &s4};
    for (int k = 1; k <= 4; ++k) {
      *steps[k - 1] =
          &HiddenPicture(builder, stem + "Step" + std::to_string(k) + "Image", box,
                         "milestone fill-up milestone-step-" + std::to_string(k) + " " + icon,
                         static_cast<float>(k) / 4.0f);
    }
  };
  // The pictures of the six families, in the order of SS_MILESTONES.
  constexpr const char* kIcons[] = {"icon-copper-coin", "icon-silver-coin", "icon-gold-coin",
                                    "icon-copper-bar",  "icon-silver-bar",  "icon-gold-bar"};
  int family = 0;
#define SS_BUILD_MILESTONE(Stem, stem)                                                            \
  slot(#stem, kIcons[family++], inv.stem##Step1Image, inv.stem##Step2Image, inv.stem##Step3Image, \
       inv.stem##Step4Image);
  SS_MILESTONES(SS_BUILD_MILESTONE)
#undef SS_BUILD_MILESTONE
}

}  // namespace

void BuildPrestige(Scene& scene, SceneBuilder& builder) {
  BuildPrestigePanel(scene, builder);
  BuildWarnings(scene, builder);
  BuildClubBadges(scene, builder);
  BuildMilestoneShelf(scene, builder);
}

void AddPrestigeCommands(CommandTable& table, Scene& scene) {
  Inventory& inv = scene.inventory;
  SS_COMMAND(table, "Inventory", inv, UpdatePrestigeText);
  SS_COMMAND(table, "Inventory", inv, SoulCoinSetPrice);
  SS_COMMAND(table, "Inventory", inv, SoulCoinSetBuyMaxAmount);
  SS_COMMAND(table, "Inventory", inv, GetSoulCoinBuyMaxAmount);
  SS_COMMAND(table, "Inventory", inv, HideShowMaxButton);
  SS_COMMAND(table, "Inventory", inv, SoulCoinSetMaxPrice);
  SS_COMMAND(table, "Inventory", inv, SetInactiveSoulCoinsTotalBonusPercent);
  SS_COMMAND(table, "Inventory", inv, BuySoulCoin);
  SS_COMMAND(table, "Inventory", inv, BuyMaxSoulCoins);
  SS_COMMAND(table, "Inventory", inv, PreActivatePrestige);
  SS_COMMAND(table, "Inventory", inv, ActivatePrestige);

  SS_COMMAND(table, "Inventory", inv, SetNewClubRankInt);
  SS_COMMAND(table, "Inventory", inv, SetClubRankImage);
  SS_COMMAND(table, "Inventory", inv, StartSetClubRankImage);
#define SS_CLUB_BADGE_COMMAND_ENTRIES(Stem, field) \
  SS_COMMAND(table, "Inventory", inv, Stem##Show); \
  SS_COMMAND(table, "Inventory", inv, Stem##Hide);
  SS_CLUB_BADGES(SS_CLUB_BADGE_COMMAND_ENTRIES)
#undef SS_CLUB_BADGE_COMMAND_ENTRIES

  SS_COMMAND(table, "Inventory", inv, SetAllNewImageSteps);
  SS_COMMAND(table, "Inventory", inv, SetAllImages);
  SS_COMMAND(table, "Inventory", inv, UpdateAllFillsteps);
  SS_COMMAND(table, "Inventory", inv, HideAllImages);
#define SS_MILESTONE_COMMAND_ENTRIES(Stem, stem)              \
  SS_COMMAND(table, "Inventory", inv, SetNew##Stem##Step);    \
  SS_COMMAND(table, "Inventory", inv, Set##Stem##Image);      \
  SS_COMMAND(table, "Inventory", inv, HideAll##Stem##Images); \
  SS_COMMAND(table, "Inventory", inv, Stem##Step1ImageShow);  \
  SS_COMMAND(table, "Inventory", inv, Stem##Step1ImageHide);  \
  SS_COMMAND(table, "Inventory", inv, Stem##Step2ImageShow);  \
  SS_COMMAND(table, "Inventory", inv, Stem##Step2ImageHide);  \
  SS_COMMAND(table, "Inventory", inv, Stem##Step3ImageShow);  \
  SS_COMMAND(table, "Inventory", inv, Stem##Step3ImageHide);  \
  SS_COMMAND(table, "Inventory", inv, Stem##Step4ImageShow);  \
  SS_COMMAND(table, "Inventory", inv, Stem##Step4ImageHide);
  SS_MILESTONES(SS_MILESTONE_COMMAND_ENTRIES)
#undef SS_MILESTONE_COMMAND_ENTRIES
}

}  // namespace ss
