#include "screens/training/LiLianEnemyUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/training/LiLianEnemyItem.h"
#include "screens/training/LiLianItem.h"
#include "screens/training/LiLianTexts.h"

namespace TOLVE {

namespace {

std::string Trimmed(const std::string& text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void LiLianEnemyUI::OnCreate() {
  if (engine::Button* close = closeBtn.Get()) closeListener_ = close->AddListener([this] { Close(); });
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
  std::vector<std::string> ids;
  for (const std::string& id : areaRow.liLianData.enemys) ids.push_back(Trimmed(id));

  std::int32_t index = 0;
  for (const LiLianEnemyData& enemy : GlobalConfig::LiLianEnemyConfig) {
    if (std::find(ids.begin(), ids.end(), enemy.id) == ids.end()) continue;
    auto* item = row->InstantiateAs<LiLianEnemyItem>(parent, false);
    if (!item) {
      engine::Log::Error("enemy list: the row template has no LiLianEnemyItem");
      return;
    }
    item->Owner()->SetName(enemy.id);
    item->Setup(*this, enemy, areaRow, index);
    ++index;
  }
}

}  // namespace TOLVE
