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

void BuildMainScreenButtons(Scene& scene, SceneBuilder& builder) {
  BonusScrap& bonus = scene.bonusScrap;
  Element* area = scene.view.Find("scrapRunArea");
  SS_BUTTON(bonus, bonusScrapButton, area, "bonus-btn icon icon-bonus", "Bonus!");
  scene.Bind(*bonus.bonusScrapButton, "Inventory.BonusScrapButton");
  scene.Bind(*bonus.bonusScrapButton, "Inventory.BonusScrapCanvasShow");
  bonus.bonusScrapButton->SetActive(false);
  SS_BUTTON(bonus, secretUpgradeButton, area, "bonus-btn secret-btn icon icon-upgrade", "Secret!");
  scene.Bind(*bonus.secretUpgradeButton, "Inventory.SecretUpgradeCanvasShow");
  bonus.secretUpgradeButton->SetActive(false);
}

void BuildBonusPanel(Scene& scene, SceneBuilder& builder) {
  BonusScrap& bonus = scene.bonusScrap;
  Canvas& panel = ClosablePanel(scene, builder, "bonusScrapCanvas", "panel bonus-panel",
                                "Bonus Scrap", "Inventory.BonusScrapCanvasHide");
  bonus.bonusScrapCanvas = &panel;
  builder.Text("bonusScrapCanvasText", &panel, "panel-text", "A free bundle, yours for one video:");
  Element& offer = builder.Group("bonusOffer", &panel, "bonus-offer");
  Element& pictures = builder.Group("bonusPictures", &offer, "bonus-pictures");
  for (std::size_t i = 0; i < kBonusPictures.size(); ++i) {
    bonus.pictures[i] =
        &builder.Picture(kBonusPictures[i].element, &pictures,
                         std::string("bonus-picture icon ") + kBonusPictures[i].icon);
  }
  SS_LABEL(bonus, cashText, &pictures, "bonus-picture icon icon-cash");
  SS_LABEL(bonus, bonusItemsText, &offer, "bonus-amount");
  Element& actions = builder.Group("bonusScrapCanvasActions", &panel, "panel-actions");
  SS_BUTTON(bonus, bonusScrapWatchButton, &actions, "btn btn-primary icon icon-video",
            scene.playAd.watchCaption);
  scene.Bind(*bonus.bonusScrapWatchButton, "PlayAd.ShowAdBonusScrap");
  scene.Bind(*bonus.bonusScrapWatchButton, "Inventory.BonusScrapCanvasHide");
  scene.playAd.watchButtons.push_back(bonus.bonusScrapWatchButton);
}

void BuildSecretPanel(Scene& scene, SceneBuilder& builder) {
  Canvas& panel = ClosablePanel(scene, builder, "secretUpgradeCanvas", "panel", "Secret Upgrade",
                                "Inventory.SecretUpgradeCanvasHide");
  scene.bonusScrap.secretUpgradeCanvas = &panel;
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
  BonusScrap& bonus = scene.bonusScrap;
  SS_LABEL(bonus, coinMultiplierText, scene.view.Find("smeltingCoinsCanvas"), "coin-multiplier");
  bonus.coinMultiplierText->SetActive(false);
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

// The bonus offer keeps the names of the Inventory it belongs to in the game.
void AddBonusCommands(CommandTable& table, Scene& scene) {
  BonusScrap& bonus = scene.bonusScrap;
  SS_COMMAND(table, "Inventory", bonus, BonusScrapTimer);
  SS_COMMAND(table, "Inventory", bonus, BonusScrapButton);
  SS_COMMAND(table, "Inventory", bonus, GetBonusItems);
  SS_COMMAND(table, "Inventory", bonus, SecretUpgradeButton);
  PlayAd& ads = scene.playAd;
  SS_COMMAND(table, "PlayAd", ads, ShowAdOfflineHours);
  SS_COMMAND(table, "PlayAd", ads, ShowAdBonusScrap);
  SS_COMMAND(table, "PlayAd", ads, ShowRewardedAd);
  SS_COMMAND(table, "PlayAd", ads, ShowInterstitialAd);
}

}  // namespace ss
