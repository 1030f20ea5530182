#pragma once
// DaoLvItem: one companion card of the companion screen.
//
// A companion is obtained once, for its price or by watching a rewarded
// video, and from then on adds experience a second. It is levelled from 1
// to 100 at a price that grows by a fixed step a level; reaching level 20
// and level 100 each grant a click bonus, level 100 lights the first of
// five stars, and stars 2 to 5 are earned one rewarded video each, each
// with its own click bonus. A card may stay locked until another companion
// has reached a given stored level; its lock image covers its buttons.
//
// Every card refreshes when any card raises DataController::DaoLvChanged,
// so a lock opens while the screen is shown.
//
// Each grant happens once: obtaining, the upgrade past the last level and
// a star past the fifth do nothing, whatever taps or late video bonuses
// ask for them.

#include <cstdint>
#include <vector>

#include "core/config/ConfigRecords.h"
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

  // The record is the companion this card's lock waits for.
  bool IsUnlockSource(const DaoLvData& other) const;

  // ---- Saved state ------------------------------------------------------------------
  // The stored level, or the default when none is stored yet.
  static std::int32_t StoredLevel(const std::string& id, std::int32_t defaultLevel);
  static std::int32_t StoredStars(const std::string& id);
  // The card is locked now.
  bool IsLocked() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The rewarded video, then the reward step if the card is still there.
  void WatchVideoThen(void (DaoLvItem::*reward)());
  // Obtaining: the flag, the income, the price when there is one (none for
  // a video), the reward popup, the event and the mission count.
  void GrantCompanion(const Currency* price);
  void ShowClickBonusReward(float fraction);

  engine::Subscriptions listeners_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
