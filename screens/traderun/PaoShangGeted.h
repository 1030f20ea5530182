#pragma once
// PaoShangGeted: one lot of the trade screen's cargo. It shows the goods'
// icon and name, the unit price they were bought at and the units carried;
// its sell button opens the sell popup at this year's price when this
// year's market trades the kind.

#include "core/state/PaoShangInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangGeted : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> count;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> sellButton;  // OnSellClick

  // The lot shown: the very object in PaoShangInfo::geteds.
  paoShangLot lot;

  void Setup(const paoShangLot& shown);
  void OnSellClick();

 protected:
  void OnCreate() override;

 private:
  ButtonListeners buttons_;
};

}  // namespace TOLVE
