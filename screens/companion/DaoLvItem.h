#pragma once
// DaoLvItem: one companion card of the companion screen.
//
// What a companion costs, gives and unlocks is DaoLvRules'
// (core/rules/DaoLvRules.h); the card shows its query and acts through it.
// A card whose lock is not open shows its lock image over its buttons.
//
// Every card refreshes when any card raises DataController::DaoLvChanged,
// so a lock opens while the screen is shown, and the price buttons follow
// the balance they are paid in.

#include <string>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/rules/DaoLvRules.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class DaoLvItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> secNameTxt;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> levelText;
  // The buttons' objects.
  engine::Ref<engine::SceneObject> getBtn;
  engine::Ref<engine::SceneObject> upgradeBtn;
  engine::Ref<engine::SceneObject> videoBtn;
  engine::Ref<engine::SceneObject> starBtn;
  engine::Ref<engine::SceneObject> fullStarBtn;
  engine::Ref<engine::Text> incomeText;
  engine::Ref<engine::Text> priceText;
  // The price group and the icon of the currency it shows.
  engine::Ref<engine::SceneObject> priceObj;
  engine::Ref<engine::Image> priceIcon;
  // The lit stars, in order; star i shows while i < the stars earned.
  std::vector<engine::Ref<engine::SceneObject>> stars;
  engine::Ref<engine::SceneObject> lockImage;
  engine::Ref<engine::Text> lockText;

  DaoLvData data;

  void Setup(const DaoLvData& record);
  // Redraws the card from its record and the saved state.
  void Refresh();

  // ---- Buttons -------------------------------------------------------------------
  void OnGetClick();
  void OnVideoClick();
  void OnUpgradeClick();
  void OnStarClick();
  void OnFullStarClick();

  // ---- Bonuses of rewarded videos --------------------------------------------------
  void GrantByVideo();
  void AddStar();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The rewarded video, then the reward step if the card is still there.
  void WatchVideoThen(void (DaoLvItem::*reward)());
  void ShowObtained();
  void ShowClickBonusReward(float fraction);
  // The looks of the price buttons, from the rules' query.
  void ShowButtonLooks(const DaoLvRules::Card& card);

  // The currency of the price shown, whose balance the buttons follow.
  std::string priceCurrency_;
  engine::Subscriptions listeners_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
