/*
 * Words the auto-cultivation offer when the panel is created; Grant then starts the time through
 * BonusRules and closes the panel.
 */
#include "screens/bonus/AutoClickUI.h"

#include <string>

#include "core/rules/BonusRules.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Text.h"
#include "screens/bonus/BonusTexts.h"

namespace TOLVE {

void AutoClickUI::OnCreate() {
  BonusOfferUI::OnCreate();
  if (offerText) {
    offerText->SetText(engine::Format(BonusTexts::kAutoClickOfferFormat,
                                      DurationText(BonusRules::AutoClickSeconds())));
  }
}

std::string AutoClickUI::DurationText(std::int32_t seconds) {
  // Only full minutes read as minutes: 300 gives 5 min, 90 gives 90 s, and 0 gives 0 s.
  if (seconds >= 60 && seconds % 60 == 0) return engine::Format(BonusTexts::kMinutesFormat, seconds / 60);
  return engine::Format(BonusTexts::kSecondsFormat, seconds);
}

void AutoClickUI::Grant() {
  BonusRules::GrantAutoClick();
  Close();
}

}  // namespace TOLVE
