#pragma once
// AttributeUI: the attribute panel. It lists one row per attribute of the
// attribute table and re-rolls every attribute the player has not locked,
// through AttributeRules (core/rules/AttributeRules.h): the panel shows the
// price, which grows with the locks, and the re-roll button looks
// unpayable while the price is not covered or every attribute is locked.

#include <vector>

#include "core/amount/Currency.h"
#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class AttributeItem;

class AttributeUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Text> qysCostText;
  engine::Ref<engine::Text> lingshiCostText;
  engine::Ref<engine::Text> tipText;
  // The re-roll button: OnChangeAttributeClick.
  engine::Ref<engine::Button> changeButton;
  engine::Ref<engine::Button> closeButton;
  // The spirit-stone price with its icon, hidden while no stones are due
  // (optional).
  engine::Ref<engine::SceneObject> lingshiCostObj;

  // The price of the next re-roll: the pills, then (with locks) the stones.
  std::vector<Currency> GetRerollCost() const;
  // The price texts and the re-roll button's look.
  void ShowCosts();
  // Re-rolls; a price that cannot be paid, or nothing left unlocked, stops
  // it with a toast before anything is spent.
  void OnChangeAttributeClick();

  // The rows built when the panel last became visible.
  const std::vector<engine::Ref<AttributeItem>>& Items() const { return items; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;
  void OnClosing() override;

 private:
  void BuildRows();

  std::vector<engine::Ref<AttributeItem>> items;
  engine::Subscriptions balances_;
  engine::ListenerId changeListener = 0;
  engine::ListenerId closeListener = 0;
};

}  // namespace TOLVE
