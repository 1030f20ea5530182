#pragma once
// StoreItem: one good of the store page.
//
// A row sells a fixed bundle of one currency, either for another currency
// in a chosen quantity (through the quantity popup) or for rewarded videos.
// The video rows share one count of purchases a day: the first 10 need a
// video each, the next 10 are free, and after 20 the store refuses until
// the next day. A row redraws its price only at setup and after its own
// purchases, so another video row's count can lag behind until it is
// bought from. The information button opens a popup that says what the
// currency sold is for.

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
  // Video-row purchases a day that need a video each, and in all.
  static constexpr std::int32_t kVideoPurchases = 10;
  static constexpr std::int32_t kDailyMaximum = 20;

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
  engine::Ref<engine::Button> buyButton;   // BuyItem
  engine::Ref<engine::Button> descButton;  // ShowDesc

  // ---- Set by the code ---------------------------------------------------------
  StoreItemData data;

  void Setup(const StoreItemData& good);
  void RefreshPrice();

  // ---- Bound to the row's buttons -------------------------------------------------
  void BuyItem();
  void ShowDesc();

  // What the row's item currency is for.
  std::string_view GetDescription() const { return DescriptionOf(data.item.currency); }
  static std::string_view DescriptionOf(std::string_view currencyId);

  // Video-row purchases made today (shared by every video row).
  static std::int32_t TodayVideoCount();
  static std::string TodayVideoKey();

  bool IsVideoRow() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The bundle of a video row, paid; n is the day's count read when the
  // button was pressed.
  void GrantVideoPurchase(std::int32_t n);

  engine::ListenerId buyListener_ = 0;
  engine::ListenerId descListener_ = 0;
};

}  // namespace TOLVE
