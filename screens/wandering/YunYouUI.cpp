#include "screens/wandering/YunYouUI.h"

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "screens/wandering/YunYouItem.h"
#include "screens/wandering/YunYouTexts.h"

namespace TOLVE {

void YunYouUI::OnCreate() { Build(); }

void YunYouUI::Build() {
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) {
    engine::Log::Error("wandering page: no itemParent");
    return;
  }
  auto row = ResourceManager::Instance().Load<engine::Template>(YunYouTexts::kRowTemplate, ResourceType::Prefab);
  for (std::size_t i = parent->ChildCount(); i-- > 0;) engine::Destroy(parent->Child(i));
  if (!row) {
    engine::Log::Error("wandering page: no row template " + std::string(YunYouTexts::kRowTemplate));
    return;
  }
  const auto& trips = GlobalConfig::YunYouConfig;
  for (std::size_t i = 0; i < trips.size(); ++i) {
    auto* item = row->InstantiateAs<YunYouItem>(parent, false);
    if (!item) {
      engine::Log::Error("wandering page: the row template has no YunYouItem");
      return;
    }
    // Named after the row's id, so each row has a path of its own.
    item->Owner()->SetName(trips[i].id);
    item->Setup(trips[i], static_cast<std::int32_t>(i));
  }
}

void YunYouUI::Close() {
  DataController::PopupClosed.Raise();
  Owner()->SetActive(false);
}

}  // namespace TOLVE
