#pragma once
// ShenQiItem: one artifact of the artifact panel.
//
// What an artifact costs and gives is ShenQiRules'
// (core/rules/ShenQiRules.h); the row shows its offer and buys through it.
// Each artifact is paid in its own material, found in secret realms.
//
// Rows neither refresh each other nor redraw their texts on their own:
// after a purchase only the row bought from is redrawn; the button's look
// follows the balance of the material.

#include "core/config/ConfigRecords.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class ShenQiItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> addClickText;
  engine::Ref<engine::Text> nextAddClickText;
  engine::Ref<engine::Text> priceTxt;
  // The icon of the price's currency (the artifact's material).
  engine::Ref<engine::Image> priceIcon;
  // The buy / upgrade button's image; the button is on the same object.
  engine::Ref<engine::Image> getBtnImage;
  engine::Ref<engine::Text> getBtnText;

  ShenQiData data;

  void Setup(const ShenQiData& record);
  void Refresh();
  // Buys the artifact, or upgrades it once owned.
  void OnShenQiGetClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ButtonListeners buttons_;
  engine::Subscriptions balances_;
};

}  // namespace TOLVE
