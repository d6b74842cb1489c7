// The bonus part of the scene: the bonus and secret buttons on the main screen, the bonus panel
// with the offer's picture, amount and watch control, the secret upgrade panel, the coin
// multiplier beside the coin stocks, and the advertisement requests of both watch controls.
//
// How the bonus controls combine: the bonus button draws a fresh offer from the net worth of that
// moment (which also hides the button and restarts the wait) and then opens the panel, so the
// panel shows exactly the offer a claim credits; the watch control asks for the video and closes
// the panel, so an offer is claimed once at most.

#include "scene/part_helpers.h"
#include "scene/scene_parts.h"

namespace ss {

namespace {

struct PictureSpec {
  Element* Inventory::*field;
  const char* name;
  const char* icon;
};

constexpr PictureSpec kPictures[] = {
    {&Inventory::wiresImage, "wiresImage", "icon-wires"},
    {&Inventory::switchesImage, "switchesImage", "icon-switches"},
    {&Inventory::chipsImage, "chipsImage", "icon-chips"},
    {&Inventory::millberryImage, "millberryImage", "icon-copper"},
    {&Inventory::nuggetsImage, "nuggetsImage", "icon-nuggets"},
    {&Inventory::powderImage, "powderImage", "icon-powder"},
    {&Inventory::copperCoinImage, "copperCoinImage", "icon-copper-coin"},
    {&Inventory::silverCoinImage, "silverCoinImage", "icon-silver-coin"},
    {&Inventory::goldCoinImage, "goldCoinImage", "icon-gold-coin"},
    {&Inventory::copperBarImage, "copperBarImage", "icon-copper-bar"},
    {&Inventory::silverBarImage, "silverBarImage", "icon-silver-bar"},
    {&Inventory::goldBarImage, "goldBarImage", "icon-gold-bar"},
    {&Inventory::inactiveSoulCoinImage, "inactiveSoulCoinImage", "icon-soul"},
};

void BuildMainScreenButtons(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  Element* area = scene.view.Find("scrapRunArea");
  SS_BUTTON(inv, bonusScrapButton, area, "bonus-btn icon icon-bonus", "Bonus!");
  scene.Bind(*inv.bonusScrapButton, "Inventory.BonusScrapButton");
  scene.Bind(*inv.bonusScrapButton, "Inventory.BonusScrapCanvasShow");
  inv.bonusScrapButton->SetActive(false);
  SS_BUTTON(inv, secretUpgradeButton, area, "bonus-btn secret-btn icon icon-upgrade", "Secret!");
  scene.Bind(*inv.secretUpgradeButton, "Inventory.SecretUpgradeCanvasShow");
  inv.secretUpgradeButton->SetActive(false);
}

void BuildBonusPanel(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  Canvas& panel = ClosablePanel(scene, builder, "bonusScrapCanvas", "panel bonus-panel",
                                "Bonus Scrap", "Inventory.BonusScrapCanvasHide");
  inv.bonusScrapCanvas = &panel;
  builder.Text("bonusScrapCanvasText", &panel, "panel-text", "A free bundle, yours for one video:");
  Element& offer = builder.Group("bonusOffer", &panel, "bonus-offer");
  Element& pictures = builder.Group("bonusPictures", &offer, "bonus-pictures");
  for (const PictureSpec& p : kPictures) {
    inv.*p.field = &builder.Picture(p.name, &pictures, std::string("bonus-picture icon ") + p.icon);
  }
  SS_LABEL(inv, cashText, &pictures, "bonus-picture icon icon-cash");
  SS_LABEL(inv, bonusItemsText, &offer, "bonus-amount");
  Element& actions = builder.Group("bonusScrapCanvasActions", &panel, "panel-actions");
  SS_BUTTON(inv, bonusScrapWatchButton, &actions, "btn btn-primary icon icon-video",
            scene.playAd.watchCaption);
  scene.Bind(*inv.bonusScrapWatchButton, "PlayAd.ShowAdBonusScrap");
  scene.Bind(*inv.bonusScrapWatchButton, "Inventory.BonusScrapCanvasHide");
  scene.playAd.watchButtons.push_back(inv.bonusScrapWatchButton);
}

void BuildSecretPanel(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  Canvas& panel = ClosablePanel(scene, builder, "secretUpgradeCanvas", "panel", "Secret Upgrade",
                                "Inventory.SecretUpgradeCanvasHide");
  inv.secretUpgradeCanvas = &panel;
  builder.Text("secretUpgradeCanvasText", &panel, "panel-text",
               "Ten bonuses claimed! Your coin multiplier is about to rise by one, so every "
               "coin smelt yields more coins.");
  Element& actions = builder.Group("secretUpgradeCanvasActions", &panel, "panel-actions");
  Button& raise =
      builder.Btn("secretUpgradeConfirmButton", &actions, "btn btn-primary", "Raise Multiplier");
  scene.Bind(raise, "Inventory.SecretUpgradeButton");
  scene.Bind(raise, "Inventory.SecretUpgradeCanvasHide");
}

void BuildCoinMultiplier(Scene& scene, SceneBuilder& builder) {
  Inventory& inv = scene.inventory;
  SS_LABEL(inv, coinMultiplierText, scene.view.Find("smeltingCoinsCanvas"), "coin-multiplier");
  inv.coinMultiplierText->SetActive(false);
}

// The allowance panel's watch control is built with that panel; its command is ours.
void BindOfflineHoursWatch(Scene& scene) {
  if (Element* watch = scene.view.Find("offlineHoursWatchButton")) {
    scene.Bind(*watch, "PlayAd.ShowAdOfflineHours");
    scene.playAd.watchButtons.push_back(watch);
  }
}

}  // namespace

void BuildBonus(Scene& scene, SceneBuilder& builder) {
  PlayAd& ads = scene.playAd;
  ads.gameId_android = "scrapsmith-android";
  ads.gameId_ios = "scrapsmith-ios";
  ads.testMode = false;
  BuildMainScreenButtons(scene, builder);
  BuildBonusPanel(scene, builder);
  BuildSecretPanel(scene, builder);
  BuildCoinMultiplier(scene, builder);
  BindOfflineHoursWatch(scene);
}

void AddBonusCommands(CommandTable& table, Scene& scene) {
  Inventory& inv = scene.inventory;
  SS_COMMAND(table, "Inventory", inv, BonusScrapTimer);
  SS_COMMAND(table, "Inventory", inv, BonusScrapButton);
  SS_COMMAND(table, "Inventory", inv, GetBonusItems);
  SS_COMMAND(table, "Inventory", inv, SecretUpgradeButton);
  PlayAd& ads = scene.playAd;
  SS_COMMAND(table, "PlayAd", ads, ShowAdOfflineHours);
  SS_COMMAND(table, "PlayAd", ads, ShowAdBonusScrap);
  SS_COMMAND(table, "PlayAd", ads, ShowRewardedAd);
  SS_COMMAND(table, "PlayAd", ads, ShowInterstitialAd);
}

}  // namespace ss
