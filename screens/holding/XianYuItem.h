#pragma once
// XianYuItem: one holding in the shop: its name (with the level once
// owned), what it earns now and after the next purchase, that purchase's
// price and a buy or upgrade button. There is no highest level.

#include "core/config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class XianYuItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> addText;
  engine::Ref<engine::Text> nextAddText;
  engine::Ref<engine::Text> priceTxt;
  engine::Ref<engine::Text> getBtnText;
  engine::Ref<engine::Button> getButton;  // OnGetClick

  XianYuData data;

  void Setup(const XianYuData& row);
  void Refresh();
  // Buys or upgrades the holding with trade money; short of it, a toast.
  void OnGetClick();

 protected:
  void OnCreate() override;

 private:
  ButtonListeners buttons_;
};

}  // namespace TOLVE
