#pragma once
// XianYuUI: the holdings shop, opened from the trade run's end screen. One
// XianYuItem row per holding of the table buys it with the trade money left
// or upgrades it; each holding pays spirit stones every second for good.
// Closing the shop ends the trade run (the money left is lost) and closes
// the end screen beneath it.

#include <vector>

#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangEndUI;
class XianYuItem;

class XianYuUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> yuanbaoText;
  engine::Ref<engine::SceneObject> itemParent;
  std::vector<engine::Ref<engine::Button>> closeButtons;

  // The end screen that opened the shop.
  engine::Ref<PaoShangEndUI> endScreen;

  void SetEndScreen(PaoShangEndUI* screen);

 protected:
  void OnCreate() override;
  void OnShow() override;
  // Ends the run, tells the trade screen and closes the end screen.
  void OnClosing() override;

 private:
  void RefreshMoney();
  void OnHoldingsChanged();

  std::vector<engine::Ref<XianYuItem>> rows_;
  engine::Subscriptions listeners_;
  ButtonListeners buttons_;
};

}  // namespace TOLVE
