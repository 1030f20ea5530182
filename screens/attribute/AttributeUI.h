#pragma once
// AttributeUI: the attribute panel. It lists one row per attribute of the
// attribute table and re-rolls every attribute the player has not locked.
//
// A re-roll costs one re-roll pill while nothing is locked; with k
// attributes locked it costs k pills and 3000 k spirit stones. Each
// unlocked attribute then draws a tier by weight and a value inside it
// (AttributeRoll.h), which is saved as the attribute's balance; locked
// attributes keep theirs. Every re-roll counts for the daily missions.

#include <cstdint>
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
  // Spirit stones each locked attribute adds to the price of a re-roll.
  static constexpr std::int32_t kLingshiPerLock = 3000;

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
  void ShowCosts();
  // Pays the price and re-rolls; a price that cannot be paid stops it with
  // the not-enough toast before anything is spent.
  void OnChangeAttributeClick();
  // Draws new values for the unlocked attributes.
  void Reroll();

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
  engine::ListenerId changeListener = 0;
  engine::ListenerId closeListener = 0;
};

}  // namespace TOLVE
