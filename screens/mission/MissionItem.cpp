#include "screens/mission/MissionItem.h"

#include "core/GameIds.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ResourceManager.h"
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

std::string MissionItem::ClaimedKey(const std::string& missionId) {
  return missionId + std::string(Ids::kDailySeparator) + DataController::Today();
}

void MissionItem::OnCreate() {
  if (engine::SceneObject* claim = getBtn.Get()) {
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
    t->SetText(engine::Format(MissionTexts::kProgressFormat, DataController::GetMissionProgress(data.type), data.count));
  }
  if (engine::Text* t = rewardText.Get()) t->SetText(data.reward.count.ToString());
  SetCurrencyIcon(rewardIcon, data.reward.currency);
  RefreshState();
}

void MissionItem::RefreshState() {
  engine::Log::Debug("missions: today is " + DataController::Today());
  const bool claimed = DataController::IsObtained(ClaimedKey(data.id));
  const bool complete = DataController::GetMissionProgress(data.type) >= data.count;
  if (engine::SceneObject* o = getedBtn.Get()) o->SetActive(claimed);
  if (engine::SceneObject* o = getBtn.Get()) o->SetActive(!claimed && complete);
  if (engine::SceneObject* o = cantBtn.Get()) o->SetActive(!claimed && !complete);
}

void MissionItem::OnGetClick() {
  if (DataController::GetMissionProgress(data.type) < data.count) return;
  const std::string key = ClaimedKey(data.id);
  // The button hides once the flag is set; a second press that still
  // reaches it (a double tap in one frame) pays nothing.
  if (DataController::IsObtained(key)) {
    RefreshState();
    return;
  }
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::button);
  DataController::MarkObtained(key, RewardType::mission);
  DataController::Add(data.reward, PopupType::Mission);
  RefreshState();
}

}  // namespace TOLVE
