#pragma once
// AttributeItem: one row of the attribute panel. It shows the attribute's
// name, grade and value, the name of the tier the value lies in, and a lock
// that keeps the attribute out of the next re-rolls (and raises their
// price).
//
// The lock and the re-roll are AttributeRules' (core/rules/AttributeRules.h).
// The row redraws itself whenever its attribute's balance is set (the
// re-roll sets it), from its creation to its destruction.

#include <cstdint>
#include <string>

#include "core/amount/Currency.h"
#include "core/config/ConfigRecords.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class AttributeUI;

class AttributeItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> attributeText;
  engine::Ref<engine::Text> nameText;
  // Shown while the attribute is locked.
  engine::Ref<engine::SceneObject> lockObj;
  // The lock button: OnLockClick.
  engine::Ref<engine::Button> lockButton;
  // The attribute's icon (optional).
  engine::Ref<engine::Image> icon;

  // ---- Set up by the panel ---------------------------------------------------------
  AttributeData data;
  engine::Ref<AttributeUI> owner;

  void Setup(const AttributeData& row, AttributeUI* panel);
  void Refresh();
  // The name of the first tier whose upper bound lies above the value; the
  // blank text when there is none.
  std::string TierName(std::int32_t value) const;
  // Redraws when the currency set is this row's attribute.
  void OnCurrencySet(const Currency& value);
  // Flips the lock, redraws, and has the panel show the new price.
  void OnLockClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Subscription currencySet_;
  engine::ListenerId lockListener_ = 0;
};

}  // namespace TOLVE
