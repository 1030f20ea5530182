/*
 * Draws one attribute and lets the player lock it. Setup stores the record and the panel, then
 * Refresh reads the balance, grade, tier and lock state afresh and rewrites the row. Refresh runs
 * again when a CurrencySet event names this attribute and after the lock is flipped, so the row
 * keeps no copy of the balance.
 */
#include "screens/attribute/AttributeItem.h"

#include "core/CommonTexts.h"
#include "core/controllers/ResourceManager.h"
#include "core/rules/AttributeRules.h"
#include "core/state/DataController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/attribute/AttributeTexts.h"
#include "screens/attribute/AttributeUI.h"
#include "screens/common/RowIcons.h"

namespace TOLVE {

void AttributeItem::OnCreate() {
  currencySet_ = engine::Subscription(DataController::CurrencySet, [this](Currency c) { OnCurrencySet(c); });
  if (engine::Button* button = lockButton.Get()) lockListener_ = button->AddListener([this] { OnLockClick(); });
}

void AttributeItem::OnDestroy() {
  currencySet_.Reset();
  if (engine::Button* button = lockButton.Get()) button->RemoveListener(lockListener_);
}

void AttributeItem::Setup(const AttributeData& row, AttributeUI* panel) {
  data = row;
  owner = engine::Ref<AttributeUI>(panel);
  SetCurrencyIcon(icon, data.id);
  Refresh();
}

void AttributeItem::Refresh() {
  const Number value = DataController::GetAmount(data.id);
  // Grade and tier are both picked by this whole number, while the row prints the full value.
  const auto n = static_cast<std::int32_t>(value.rawValue);
  const std::string grade = DataController::GetGradeLabel(n);
  if (engine::Text* text = attributeText.Get()) {
    // The Currency with a zero amount is built only to ask for the attribute's display name.
    text->SetText(std::string(AttributeTexts::kAttributePrefix) + Currency(data.id, Number(0)).GetDisplayName() +
                  std::string(AttributeTexts::kFirstSeparator) + grade + std::string(AttributeTexts::kSecondSeparator) +
                  value.ToString() + std::string(AttributeTexts::kSuffix));
  }
  if (engine::Text* text = nameText.Get()) {
    text->SetText(std::string(AttributeTexts::kNamePrefix) + grade + std::string(AttributeTexts::kSecondSeparator) +
                  TierName(n) + std::string(AttributeTexts::kSuffix));
  }
  if (engine::SceneObject* lock = lockObj.Get()) lock->SetActive(AttributeRules::IsLocked(data.id));
}

std::string AttributeItem::TierName(std::int32_t value) const {
  for (std::size_t i = 0; i < data.maxValues.size(); ++i) {
    // The bound itself belongs to the next tier: with bounds 10 and 50, a value of 10 fails the
    // first test, passes the second and gets the second name. The bounds must ascend for this to
    // work.
    if (value < data.maxValues[i]) {
      // A table with fewer names than bounds yields the blank text here.
      return i < data.attributeNames.size() ? data.attributeNames[i] : std::string(Texts::kBlank);
    }
  }
  return std::string(Texts::kBlank);
}

void AttributeItem::OnCurrencySet(const Currency& value) {
  if (value.currency == data.id) Refresh();
}

void AttributeItem::OnLockClick() {
  if (!AttributeRules::ToggleLock(data.id)) return;
  Refresh();
  if (AttributeUI* panel = owner.Get()) panel->ShowCosts();
}

}  // namespace TOLVE
