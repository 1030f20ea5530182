#pragma once
// DoubleClickUI: the tap multiplier for rewarded videos. Each grant raises
// PlayerInfo::doubleMoneyLevel by one and the panel stays open. Both texts
// show the multiplier the next video gives; once the highest multiplier of
// the settings is reached they show that one and the offer button goes.

#include "engine/core/Object.h"
#include "screens/bonus/BonusOfferUI.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class DoubleClickUI : public BonusOfferUI {
 public:
  // ---- Set in the template ----------------------------------------------------
  // The offer button's object, hidden at the highest multiplier.
  engine::Ref<engine::SceneObject> button;
  engine::Ref<engine::Text> doubleLevelCurrentText;
  engine::Ref<engine::Text> doubleLevelNextText;

  void Refresh();
  void Grant() override;

 protected:
  void OnShow() override;
};

}  // namespace TOLVE
