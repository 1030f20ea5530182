/*
 * Draws the tap multiplier from a fresh BonusRules query, both when the panel is shown and after
 * each grant, so the texts follow the raised level.
 */
#include "screens/bonus/DoubleClickUI.h"

#include "core/rules/BonusRules.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/bonus/BonusTexts.h"

namespace TOLVE {

void DoubleClickUI::OnShow() { Refresh(); }

void DoubleClickUI::Refresh() {
  const BonusRules::Multiplier multiplier = BonusRules::QueryMultiplier();
  if (multiplier.atHighest) {
    if (engine::SceneObject* offer = button.Get()) offer->SetActive(false);
  }
  if (doubleLevelNextText) {
    // Both texts use the same number: a shown value of 4 gives x4 here and 4 times the experience
    // below.
    doubleLevelNextText->SetText(engine::Format(BonusTexts::kDoubleLevelNextFormat, multiplier.shown));
  }
  if (doubleLevelCurrentText) {
    doubleLevelCurrentText->SetText(engine::Format(BonusTexts::kDoubleLevelCurrentFormat, multiplier.shown));
  }
}

void DoubleClickUI::Grant() {
  BonusRules::RaiseMultiplier();
  Refresh();
}

}  // namespace TOLVE
