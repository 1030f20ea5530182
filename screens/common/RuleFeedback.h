#pragma once
// How a screen shows a rule's refusal: a price the balance does not cover is
// the "Not enough ..." toast; other refusals show nothing here (a screen
// that has its own words for them shows those).

#include "core/rules/RuleResult.h"
#include "core/state/DataController.h"
#include "core/state/StateTexts.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

inline void ShowRefusal(const RuleResult& result) {
  if (result.refusal == RuleRefusal::NotEnough) {
    DataController::SendToast(engine::Format(StateTexts::kNotEnoughFormat, result.shortOf.GetDisplayName()));
  }
}

}  // namespace TOLVE
