/*
 * Fills the popup with one row per enemy of an area. The opener calls Show with its area row; each
 * new row is handed this list, its entry from the training rules and the area row, so that a
 * choice can reach both.
 */
#include "screens/training/LiLianEnemyUI.h"

#include <cstddef>

#include "core/rules/LiLianRules.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/common/RowList.h"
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
  // The index is -1 until the area row is set up, and the cast below would turn that into a huge
  // position.
  if (areaRow.lilianIndex < 0) return;
  RowList::Build<LiLianEnemyItem>(
      itemParent.Get(), LiLianTexts::kEnemyRowTemplate,
      LiLianRules::Enemies(static_cast<std::size_t>(areaRow.lilianIndex)),
      [this, &areaRow](LiLianEnemyItem& row, const LiLianRules::EnemyEntry& entry, std::size_t) {
        row.Owner()->SetName(entry.enemy.id);
        row.Setup(*this, entry, areaRow);
      });
}

}  // namespace TOLVE
