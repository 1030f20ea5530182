#include "screens/mission/MissionUI.h"

#include <exception>
#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/mission/MissionItem.h"
#include "screens/mission/MissionTexts.h"

namespace TOLVE {

void MissionUI::OnCreate() {
  if (engine::Button* b = closeButton.Get()) closeListener = b->AddListener([this] { Close(); });
  AddBackControl(closeButton.Get());
}

void MissionUI::OnDestroy() {
  if (engine::Button* b = closeButton.Get()) b->RemoveListener(closeListener);
  Popup::OnDestroy();
}

// Rows of an earlier showing are replaced, so a panel shown again never
// lists a mission twice.
void MissionUI::OnShow() {
  items.clear();
  if (engine::SceneObject* parent = itemParent.Get()) {
    engine::DestroyChildren(parent);
    auto row = ResourceManager::Instance().Load<engine::Template>(MissionTexts::kRowTemplate, ResourceType::Prefab);
    if (!row) {
      engine::Log::Error("missions panel: no row template " + std::string(MissionTexts::kRowTemplate));
    } else {
      for (const MissionData& mission : GlobalConfig::MissionConfig) {
        try {
          engine::SceneObject* node = row->Instantiate(parent, false);
          auto* item = node->GetComponent<MissionItem>();
          if (!item) {
            engine::Log::Error("missions panel: the row template has no MissionItem");
            engine::Destroy(node);
            break;
          }
          node->SetName(mission.id);
          item->Setup(mission);
          items.emplace_back(item);
        } catch (const std::exception& e) {
          engine::Log::Error("missions panel: row " + mission.id + ": " + e.what());
          break;
        }
      }
    }
  }
  DataController::CurrentPopup = PopupType::Mission;
}

void MissionUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
