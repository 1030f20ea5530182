#include "screens/challenge/ChallengeListUI.h"

#include <exception>
#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/challenge/ChallengeListItem.h"
#include "screens/challenge/ChallengeTexts.h"

namespace TOLVE {

void ChallengeListUI::OnCreate() {
  if (engine::Button* button = closeButton.Get()) {
    engine::Ref<ChallengeListUI> self(this);
    button->AddListener([self] {
      ChallengeListUI* panel = self.Get();
      if (!panel || panel->IsClosing()) return;
      if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
      panel->Close();
    });
  }
  AddBackControl(closeButton.Get());
}

void ChallengeListUI::OnShow() { BuildRows(); }

void ChallengeListUI::BuildRows() {
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) {
    engine::Log::Error("duel list: the panel has no item parent");
    return;
  }
  // Rows of an earlier showing go at once, so no opponent is listed twice.
  for (engine::SceneObject* old : parent->Children()) old->SetActive(false);
  engine::DestroyChildren(parent);

  auto row = ResourceManager::Instance().Load<engine::Template>(ChallengeTexts::kRowTemplate, ResourceType::Prefab);
  if (!row) {
    engine::Log::Error("duel list: no row template " + std::string(ChallengeTexts::kRowTemplate));
    return;
  }
  for (const ChallengeData& opponent : GlobalConfig::ChallengeConfig) {
    try {
      engine::SceneObject* object = row->Instantiate(parent, false);
      if (auto* item = object->GetComponent<ChallengeListItem>()) {
        item->Setup(opponent);
      } else {
        engine::Log::Error("duel list: the row template has no ChallengeListItem");
        engine::Destroy(object);
        return;
      }
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("duel list row: ") + e.what());
      return;
    }
  }
}

void ChallengeListUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
