#pragma once
// PaoShangItem: one row of the trade screen's market. It shows the goods'
// icon, name, this year's unit price and price band, both coloured by the
// band; its buy button opens the buy popup while a run is in progress and
// the hold has room.

#include <string>

#include "core/state/PaoShangInfo.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> priceTag;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> buyButton;  // OnBuyClick

  // A copy of the market entry shown.
  paoShangItem item;

  void Setup(const paoShangItem& entry);
  // The colour of the row's band: one style per price tag, the default
  // style for any other text.
  std::string TagStyle() const;
  static std::string TagStyle(const std::string& tag);
  void OnBuyClick();
  // The buy button looks unpayable while the money or the hold's room does
  // not take one unit.
  void RefreshBuyLook();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ButtonListeners buttons_;
  engine::Subscriptions runChanges_;
};

}  // namespace TOLVE
