#pragma once
// ShenQiItem: one artifact of the artifact panel.
//
// An artifact is bought once and then levelled without limit, paid in the
// currency of its base price (its own material, "<artifact id>_sp", found in
// secret realms); at level L it adds incomeBase + incomeAdd x L to the tap
// bonus, and the upgrade from L costs priceBase + priceAdd x (L + 1). Each
// purchase and upgrade raises the main screen's click-bonus event; the
// first purchase also counts the artifact among those owned.
//
// The percentages are worked out in single precision and floored, as the
// player's bonus itself is summed in single precision.
//
// Rows neither listen to events nor refresh each other: after a purchase
// only the row bought from is redrawn.

#include <cstdint>

#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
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

  // ---- Rules --------------------------------------------------------------------
  std::int32_t Level() const;
  // floor(incomeBase x 100 + (incomeAdd x level) x 100) in single precision.
  static std::int32_t BonusPercent(const ShenQiData& artifact, std::int32_t level);
  static Number Price(const ShenQiData& artifact, bool owned, std::int32_t level);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ButtonListeners buttons_;
};

}  // namespace TOLVE
