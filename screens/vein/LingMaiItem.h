#pragma once
// LingMaiItem: one spirit vein of the spirit-vein panel.
//
// What a vein costs and gives is LingMaiRules' (core/rules/LingMaiRules.h);
// the row shows its offer and buys through it. A vein whose opening realm
// level the player has not reached shows its lock image over the row (read
// once, when the row is built).
//
// Rows neither refresh each other nor redraw their texts on their own:
// after a purchase only the row bought from is redrawn; the button's look
// follows the balance the vein is paid in.

#include "core/amount/Number.h"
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

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetLock();

  ButtonListeners buttons_;
  engine::Subscriptions balances_;
};

}  // namespace TOLVE
