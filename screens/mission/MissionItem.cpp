/*
 * Draws one mission row and lets the player claim its reward. Setup copies the mission record into
 * the row, and both the marks and the claim go by that copy. The state itself is not kept:
 * RefreshState asks MissionRules for it each time, and a click claims first and redraws
 * afterwards.
 */
#include "screens/mission/MissionItem.h"

#include "core/controllers/AudioController.h"
#include "core/rules/MissionRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/RowIcons.h"
#include "screens/mission/MissionTexts.h"

namespace TOLVE {

void MissionItem::OnCreate() {
  if (engine::SceneObject* claim = getBtn.Get()) {
    // The handler captures this, so its id is kept for OnDestroy to take it off the button again.
    if (auto* button = claim->GetComponent<engine::Button>()) getListener = button->AddListener([this] { OnGetClick(); });
  }
}

void MissionItem::OnDestroy() {
  if (engine::SceneObject* claim = getBtn.Get()) {
    if (auto* button = claim->GetComponent<engine::Button>()) button->RemoveListener(getListener);
  }
}

void MissionItem::Setup(const MissionData& mission) {
  data = mission;
  if (engine::Text* t = nameText.Get()) t->SetText(data.name);
  if (engine::Text* t = countText.Get()) {
    // With 2 counted today and a target of 5 this reads "2/5". RefreshState does not rewrite it.
    t->SetText(engine::Format(MissionTexts::kProgressFormat, MissionRules::Query(data).today, data.count));
  }
  if (engine::Text* t = rewardText.Get()) t->SetText(data.reward.count.ToString());
  SetCurrencyIcon(rewardIcon, data.reward.currency);
  RefreshState();
}

void MissionItem::RefreshState() {
  engine::Log::Debug("missions: today is " + DataController::Today());
  // One query decides all three marks, so at most one of them is active.
  const MissionRules::State state = MissionRules::Query(data).state;
  if (engine::SceneObject* o = getedBtn.Get()) o->SetActive(state == MissionRules::State::Claimed);
  if (engine::SceneObject* o = getBtn.Get()) o->SetActive(state == MissionRules::State::Claimable);
  if (engine::SceneObject* o = cantBtn.Get()) o->SetActive(state == MissionRules::State::Underway);
}

// An incomplete mission does nothing at all. A claimed one (a second press
// of a double tap that still reaches the button) pays nothing again.
void MissionItem::OnGetClick() {
  const RuleResult claimed = MissionRules::Claim(data);
  if (claimed.refusal == RuleRefusal::NotAvailable) return;
  // A refusal other than NotAvailable plays no sound but still redraws the marks.
  if (claimed) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::button);
  }
  RefreshState();
}

}  // namespace TOLVE
