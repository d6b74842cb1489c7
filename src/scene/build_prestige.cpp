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
  Label* SoulCoins::*unit;
  const char* unitName;
  Label* SoulCoins::*bulk;
  const char* bulkName;
};

constexpr BarPrice kBarPrices[] = {
    {"icon-copper-bar", "copperBarPrice", &SoulCoins::copperBarPriceText, "copperBarPriceText",
     &SoulCoins::copperBarMaxPriceText, "copperBarMaxPriceText"},
    {"icon-silver-bar", "silverBarPrice", &SoulCoins::silverBarPriceText, "silverBarPriceText",
     &SoulCoins::silverBarMaxPriceText, "silverBarMaxPriceText"},
    {"icon-gold-bar", "goldBarPrice", &SoulCoins::goldBarPriceText, "goldBarPriceText",
     &SoulCoins::goldBarMaxPriceText, "goldBarMaxPriceText"},
};

// One row of three bar prices: the unit prices, or the bulk prices (`bulk`).
void BuildPriceRow(SceneBuilder& builder, SoulCoins& coins, Element& parent,
                   const std::string& name, bool bulk) {
  Element& row = builder.Group(name, &parent, "grid-3 soul-prices");
  for (const BarPrice& p : kBarPrices) {
    const std::string cell = std::string(p.cell) + (bulk ? "MaxCell" : "Cell");
    Element& box = builder.Group(cell, &row, "row soul-price");
    builder.Picture(cell + "Image", &box, std::string("icon ") + p.icon, 1.0f);
    coins.*(bulk ? p.bulk : p.unit) = &builder.Text(bulk ? p.bulkName : p.unitName, &box, "price");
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
  SoulCoins& sc = scene.soulCoins;
  Canvas& panel = ClosablePanel(scene, builder, "prestigeCanvas", "panel prestige-panel",
                                "Prestige", "Inventory.PrestigeCanvasHide");
  scene.prestige.prestigeCanvas = &panel;

  Element& coins = builder.Group("soulCoinCounts", &panel, "column soul-counts");
  builder.Picture("soulCoinCountsImage", &coins, "picture icon-soul", 1.0f);
  BuildCoinCount(builder, coins, "activeSoulCoinsRow", "Active Soul Coins",
                 sc.activeSoulCoinsAmountText, "activeSoulCoinsAmountText",
                 sc.activeSoulCoinsEndingText, "activeSoulCoinsEndingText");
  SS_LABEL(sc, activeSoulCoinsPercentText, scene.view.Find("activeSoulCoinsRow"), "text-good");
  BuildCoinCount(builder, coins, "inactiveSoulCoinsRow", "Inactive Soul Coins",
                 sc.inactiveSoulCoinsAmountText, "inactiveSoulCoinsAmountText",
                 sc.inactiveSoulCoinsEndingText, "inactiveSoulCoinsEndingText");
  SS_LABEL(sc, soulCoinDescriptionText, &panel, "panel-text text-center");

  builder.Text("soulCoinPriceTitle", &panel, "text-small text-muted", "One Soul Coin costs");
  BuildPriceRow(builder, sc, panel, "soulCoinPrices", false);
  SS_BUTTON(sc, soulCoinBuyButton, &panel, "btn btn-primary btn-wide", "Buy Soul Coin");
  scene.Bind(*sc.soulCoinBuyButton, "Inventory.BuySoulCoin");
  HoldToRepeat(scene, *sc.soulCoinBuyButton);

  builder.Text("soulCoinMaxPriceTitle", &panel, "text-small text-muted",
               "As many as your bars pay for");
  BuildPriceRow(builder, sc, panel, "soulCoinMaxPrices", true);
  SS_BUTTON(sc, buyMaxButton, &panel, "btn btn-secondary btn-wide", "Buy Max");
  scene.Bind(*sc.buyMaxButton, "Inventory.BuyMaxSoulCoins");
  // Inactive until the first refresh finds bars for a coin.
  sc.buyMaxButton->SetActive(false);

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
  Prestige& prestige = scene.prestige;
  prestige.noSoulCoinsWarningPanel = &WarningPanel(
      scene, builder, "noSoulCoinsWarningPanel",
      "You have no Inactive Soul Coins yet. Buy them on the Prestige panel with copper, silver and "
      "gold bars, then activate Prestige to turn them into a lasting bonus.",
      "Inventory.NoSoulCoinsWarningPanelHide");

  Element& warning = builder.Group("activatePrestigeWarningPanel", nullptr,
                                   "panel panel-warning prestige-warning");
  prestige.activatePrestigeWarningPanel = &warning;
  builder.Text("activatePrestigeWarningPanelTitle", &warning, "panel-title", "Activate Prestige");
  SS_LABEL(prestige, activateInfoText, &warning, "panel-text text-center");
  Element& earnings = builder.Group("prestigeEarningsRow", &warning, "column center");
  prestige.earningsText =
      &builder.Text("earningsText", &earnings, "text text-center", "Bonus on all earnings");
  SS_LABEL(scene.soulCoins, activeSoulCoinsPercentText2, &earnings, "price text-big");
  Element& actions = builder.Group("activatePrestigeWarningActions", &warning, "panel-actions");
  Button& confirm = builder.Btn("confirmPrestigeButton", &actions, "btn btn-secondary", "");
  prestige.okText = &builder.Text("okText", &confirm, "btn-label", "Activate");
  scene.Bind(confirm, "Inventory.ActivatePrestige");
  scene.Bind(confirm, "Inventory.ActivatePrestigeWarningPanelHide");
  Button& cancel = builder.Btn("cancelPrestigeButton", &actions, "btn btn-secondary", "");
  prestige.noText = &builder.Text("noText", &cancel, "btn-label", "Cancel");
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
  Element& slot = builder.Group("clubBadge", top, "club-slot");
  for (const ClubBadge& badge : kClubBadges) {
    scene.clubRanks.badges[static_cast<std::size_t>(badge.rank - 1)] = &HiddenPicture(
        builder, badge.element, slot, "club club-" + std::to_string(badge.rank), 1.0f);
  }
}

void BuildMilestoneShelf(Scene& scene, SceneBuilder& builder) {
  Element* stocks = scene.view.Find("stockList");
  if (stocks == nullptr) {
    return;
  }
  Element& shelf = builder.Group("milestoneShelf", stocks, "milestone-shelf");
  // Each slot stacks a faint outline of the item under its four steps, a quarter more each.
  for (std::size_t f = 0; f < kMilestoneFamilyCount; ++f) {
    const MilestoneFamily& family = kMilestoneFamilies[f];
    const std::string stem = family.element;
    Element& box = builder.Group(stem + "Milestone", &shelf, "milestone-slot");
    builder.Picture(stem + "MilestoneOutline", &box,
                    std::string("milestone milestone-outline ") + family.icon, 1.0f);
    for (int k = 1; k <= kMilestoneStepCount; ++k) {
      scene.milestones.shelves[f].images[static_cast<std::size_t>(k - 1)] = &HiddenPicture(
          builder, stem + "Step" + std::to_string(k) + "Image", box,
          "milestone fill-up milestone-step-" + std::to_string(k) + " " + family.icon,
          static_cast<float>(k) / 4.0f);
    }
  }
}

// The commands of one badge: "Inventory.<stem>Show" and "Inventory.<stem>Hide".
void AddBadgeCommands(CommandTable& table, ClubRanks& ranks, const ClubBadge& badge) {
  const std::string stem = std::string("Inventory.") + badge.command;
  const int rank = badge.rank;
  table[stem + "Show"] = [&ranks, rank](Element*) { ranks.ShowBadge(rank, true); };
  table[stem + "Hide"] = [&ranks, rank](Element*) { ranks.ShowBadge(rank, false); };
}

// The commands of one milestone family, named after its row's command stem.
void AddMilestoneCommands(CommandTable& table, Milestones& m, std::size_t f) {
  const std::string stem = kMilestoneFamilies[f].command;
  table["Inventory.SetNew" + stem + "Step"] = [&m, f](Element*) { m.SetNewStep(f); };
  table["Inventory.Set" + stem + "Image"] = [&m, f](Element*) { m.SetImage(f); };
  table["Inventory.HideAll" + stem + "Images"] = [&m, f](Element*) { m.HideAll(f); };
  for (int k = 1; k <= kMilestoneStepCount; ++k) {
    const std::string image = "Inventory." + stem + "Step" + std::to_string(k) + "Image";
    table[image + "Show"] = [&m, f, k](Element*) { m.ShowStep(f, k, true); };
    table[image + "Hide"] = [&m, f, k](Element*) { m.ShowStep(f, k, false); };
  }
}

}  // namespace

void BuildPrestige(Scene& scene, SceneBuilder& builder) {
  BuildPrestigePanel(scene, builder);
  BuildWarnings(scene, builder);
  BuildClubBadges(scene, builder);
  BuildMilestoneShelf(scene, builder);
}

// The soul coins, Prestige, the club badge and the milestone shelf keep the names of the
// Inventory they belong to in the game.
void AddPrestigeCommands(CommandTable& table, Scene& scene) {
  SoulCoins& coins = scene.soulCoins;
  SS_COMMAND(table, "Inventory", coins, UpdatePrestigeText);
  SS_COMMAND(table, "Inventory", coins, SoulCoinSetPrice);
  SS_COMMAND(table, "Inventory", coins, SoulCoinSetBuyMaxAmount);
  SS_COMMAND(table, "Inventory", coins, GetSoulCoinBuyMaxAmount);
  SS_COMMAND(table, "Inventory", coins, HideShowMaxButton);
  SS_COMMAND(table, "Inventory", coins, SoulCoinSetMaxPrice);
  SS_COMMAND(table, "Inventory", coins, SetSoulCoinsTotalBonusPercent);
  SS_COMMAND(table, "Inventory", coins, SetInactiveSoulCoinsTotalBonusPercent);
  SS_COMMAND(table, "Inventory", coins, BuySoulCoin);
  SS_COMMAND(table, "Inventory", coins, BuyMaxSoulCoins);
  Prestige& prestige = scene.prestige;
  SS_COMMAND(table, "Inventory", prestige, PreActivatePrestige);
  SS_COMMAND(table, "Inventory", prestige, ActivatePrestige);

  ClubRanks& ranks = scene.clubRanks;
  SS_COMMAND(table, "Inventory", ranks, SetNewClubRankInt);
  SS_COMMAND(table, "Inventory", ranks, SetClubRankImage);
  SS_COMMAND(table, "Inventory", ranks, StartSetClubRankImage);
  for (const ClubBadge& badge : kClubBadges) {
    AddBadgeCommands(table, ranks, badge);
  }

  Milestones& milestones = scene.milestones;
  SS_COMMAND(table, "Inventory", milestones, SetAllNewImageSteps);
  SS_COMMAND(table, "Inventory", milestones, SetAllImages);
  SS_COMMAND(table, "Inventory", milestones, UpdateAllFillsteps);
  SS_COMMAND(table, "Inventory", milestones, HideAllImages);
  for (std::size_t f = 0; f < kMilestoneFamilyCount; ++f) {
    AddMilestoneCommands(table, milestones, f);
  }
}

}  // namespace ss
