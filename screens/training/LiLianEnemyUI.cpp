#include "screens/training/LiLianEnemyUI.h"

#include <string>

#include "core/controllers/ResourceManager.h"
#include "core/rules/LiLianRules.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/training/LiLianEnemyItem.h"
#include "screens/training/LiLianItem.h"
#include "screens/training/LiLianTexts.h"

namespace TOLVE {

void LiLianEnemyUI::OnCreate() {
  if (engine::Button* close = closeBtn.Get()) closeListener_ = close->AddListener([this] { Close(); });
  AddBackControl(closeBtn.Get());
}

void LiLianEnemyUI::OnDestroy() {
  if (engine::Button* close = closeBtn.Get()) close->RemoveListener(closeListener_);
  Popup::OnDestroy();
}

void LiLianEnemyUI::Show(LiLianItem& areaRow) {
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) {
    engine::Log::Error("enemy list: no itemParent");
    return;
  }
  auto row = ResourceManager::Instance().Load<engine::Template>(LiLianTexts::kEnemyRowTemplate, ResourceType::Prefab);
  if (!row) {
    engine::Log::Error("enemy list: no row template " + std::string(LiLianTexts::kEnemyRowTemplate));
    return;
  }
  if (areaRow.lilianIndex < 0) return;
  for (const LiLianRules::EnemyEntry& entry : LiLianRules::Enemies(static_cast<std::size_t>(areaRow.lilianIndex))) {
    auto* item = row->InstantiateAs<LiLianEnemyItem>(parent, false);
    if (!item) {
      engine::Log::Error("enemy list: the row template has no LiLianEnemyItem");
      return;
    }
    item->Owner()->SetName(entry.enemy.id);
    item->Setup(*this, entry, areaRow);
  }
}

}  // namespace TOLVE
