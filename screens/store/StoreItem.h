#pragma once
// StoreItem: one good of the store page.
//
// A row sells a fixed bundle of one currency, either for another currency
// in a chosen quantity (through the quantity popup) or for rewarded videos;
// the store's rules (core/rules/StoreRules.h) decide and pay. A row redraws
// its price only at setup and after its own purchases, so another video
// row's count of the day can lag behind until it is bought from. The
// information button opens a popup that says what the currency sold is for.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/ConfigRecords.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class StoreItem : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> countText;
  // Inside the price area (its grandparent); costText's parent lays out the
  // icon and the amount.
  engine::Ref<engine::Image> costImage;
  engine::Ref<engine::Text> costText;
  // Inside the video area (its parent).
  engine::Ref<engine::Text> videoText;
  // Shown once the day's purchases no longer need a video.
  engine::Ref<engine::SceneObject> noVideoObj;
  // The caption that asks for a video; it goes while noVideoObj shows, so
  // no hidden text lies under it.
  engine::Ref<engine::SceneObject> watchObj;
  engine::Ref<engine::Button> buyButton;   // BuyItem
  engine::Ref<engine::Button> descButton;  // ShowDesc

  // ---- Set by the code ---------------------------------------------------------
  StoreItemData data;

  void Setup(const StoreItemData& good);
  void RefreshPrice();
  // A row priced in a currency: its button looks unpayable while the
  // balance does not cover one unit.
  void RefreshBuyLook();

  // ---- Bound to the row's buttons -------------------------------------------------
  void BuyItem();
  void ShowDesc();

  // What the row's item currency is for.
  std::string_view GetDescription() const { return DescriptionOf(data.item.currency); }
  static std::string_view DescriptionOf(std::string_view currencyId);

  bool IsVideoRow() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The bundle of a video row, after a watched video or free.
  void TakeVideoGood(bool videoWatched);

  engine::ListenerId buyListener_ = 0;
  engine::ListenerId descListener_ = 0;
  engine::Subscriptions balances_;
};

}  // namespace TOLVE
