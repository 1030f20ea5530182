#pragma once
// LingMaiItem: one spirit vein of the spirit-vein panel.
//
// A vein is bought once and then levelled without limit, all in the
// currency of its base price; at level L it gives incomeBase + incomeAdd x L
// experience a second, and the upgrade from L costs priceBase + priceAdd x
// (L + 1). The player's total from veins grows by incomeBase at the purchase
// and by incomeAdd at each upgrade. A vein whose opening realm level the
// player has not reached shows its lock image over the row (read once, when
// the row is built).
//
// Rows neither listen to events nor refresh each other: after a purchase
// only the row bought from is redrawn.

#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class LingMaiItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> addExpText;
  engine::Ref<engine::Text> nextAddExpText;
  engine::Ref<engine::Text> priceTxt;
  // The icon of the price's currency, beside the price.
  engine::Ref<engine::Image> priceIcon;
  engine::Ref<engine::Text> getBtnText;
  // The buy / upgrade button's image; the button is on the same object.
  engine::Ref<engine::Image> getBtnImage;
  engine::Ref<engine::SceneObject> lockImage;
  engine::Ref<engine::Text> lockLevelTxt;

  LingMaiData data;

  void Setup(const LingMaiData& record);
  void Refresh();
  // Buys the vein, or upgrades it once owned.
  void OnGetClick();

  // ---- Rules --------------------------------------------------------------------
  // The saved level (0 right after the purchase and while not owned).
  std::int32_t Level() const;
  // Experience a second of an owned vein at a level.
  static Number Contribution(const LingMaiData& vein, std::int32_t level);
  // The price of the next step: the purchase, or the upgrade from the level.
  static Number Price(const LingMaiData& vein, bool owned, std::int32_t level);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetLock();

  ButtonListeners buttons_;
};

}  // namespace TOLVE
