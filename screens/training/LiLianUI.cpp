#include "screens/training/LiLianUI.h"

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "screens/training/LiLianItem.h"
#include "screens/training/LiLianTexts.h"

namespace TOLVE {

void LiLianUI::OnCreate() { Build(); }

void LiLianUI::Build() {
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) {
    engine::Log::Error("training page: no itemParent");
    return;
  }
  auto row = ResourceManager::Instance().Load<engine::Template>(LiLianTexts::kAreaRowTemplate, ResourceType::Prefab);
  for (std::size_t i = parent->ChildCount(); i-- > 0;) engine::Destroy(parent->Child(i));
  if (!row) {
    engine::Log::Error("training page: no row template " + std::string(LiLianTexts::kAreaRowTemplate));
    return;
  }
  const auto& areas = GlobalConfig::LiLianConfig;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    auto* item = row->InstantiateAs<LiLianItem>(parent, false);
    if (!item) {
      engine::Log::Error("training page: the row template has no LiLianItem");
      return;
    }
    // Named after the row's id, so each row has a path of its own.
    item->Owner()->SetName(areas[i].id);
    item->Setup(areas[i], static_cast<std::int32_t>(i));
  }
}

void LiLianUI::Close() {
  DataController::PopupClosed.Raise();
  Owner()->SetActive(false);
}

}  // namespace TOLVE
