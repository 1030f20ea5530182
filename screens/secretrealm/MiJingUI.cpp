#include "screens/secretrealm/MiJingUI.h"

#include <cstdint>
#include <exception>
#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "screens/secretrealm/MiJingItem.h"
#include "screens/secretrealm/MiJingTexts.h"

namespace TOLVE {

void MiJingUI::OnCreate() { Build(); }

void MiJingUI::Build() {
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) {
    engine::Log::Error("secret-realm page: no itemParent");
    return;
  }
  auto row = ResourceManager::Instance().Load<engine::Template>(MiJingTexts::kRowTemplate, ResourceType::Prefab);
  for (std::size_t i = parent->ChildCount(); i-- > 0;) engine::Destroy(parent->Child(i));
  if (!row) {
    engine::Log::Error("secret-realm page: no row template " + std::string(MiJingTexts::kRowTemplate));
    return;
  }
  const auto& realms = GlobalConfig::MiJingConfig;
  for (std::size_t i = 0; i < realms.size(); ++i) {
    MiJingItem* item = nullptr;
    try {
      item = row->InstantiateAs<MiJingItem>(parent, false);
    } catch (const std::exception& e) {
      engine::Log::Error("secret-realm row: " + std::string(e.what()));
      return;
    }
    if (!item) {
      engine::Log::Error("secret-realm page: the row template has no MiJingItem");
      return;
    }
    item->Setup(realms[i], static_cast<std::int32_t>(i));
  }
}

void MiJingUI::Close() {
  DataController::PopupClosed.Raise();
  Owner()->SetActive(false);
}

}  // namespace TOLVE
