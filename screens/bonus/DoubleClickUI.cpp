#include "screens/bonus/DoubleClickUI.h"

#include <cstdint>

#include "core/GameIds.h"
#include "core/state/DataController.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/bonus/BonusSettings.h"
#include "screens/bonus/BonusTexts.h"

namespace TOLVE {

void DoubleClickUI::OnShow() { Refresh(); }

void DoubleClickUI::Refresh() {
  const std::int32_t max = BonusSettings::OrZero(ConfigKeys::kMaxClickMultiplier);
  const std::int32_t level = DataController::Player.doubleMoneyLevel;
  std::int32_t shown = max;
  if (level < max) {
    shown = level + 1;
  } else if (engine::SceneObject* offer = button.Get()) {
    offer->SetActive(false);
  }
  if (doubleLevelNextText) doubleLevelNextText->SetText(engine::Format(BonusTexts::kDoubleLevelNextFormat, shown));
  if (doubleLevelCurrentText) {
    doubleLevelCurrentText->SetText(engine::Format(BonusTexts::kDoubleLevelCurrentFormat, shown));
  }
}

void DoubleClickUI::Grant() {
  DataController::Player.doubleMoneyLevel += 1;
  Refresh();
}

}  // namespace TOLVE
