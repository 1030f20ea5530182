/*
 * Fills one row of the enemy list and passes the player's choice on. Setup copies the enemy, keeps
 * references to the list and the area row, and lets the entry's state decide which of choose
 * button, current mark and lock text shows. A click runs Select, which asks the area row to change
 * its enemy and then closes the list.
 */
#include "screens/training/LiLianEnemyItem.h"

#include <string>
#include <utility>

#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/SafeCalls.h"
#include "screens/training/LiLianEnemyUI.h"
#include "screens/training/LiLianItem.h"
#include "screens/training/LiLianRewardText.h"
#include "screens/training/LiLianTexts.h"

namespace TOLVE {

void LiLianEnemyItem::OnCreate() {
  if (engine::SceneObject* o = selectBtn.Get()) {
    // The listener id is kept because OnDestroy needs it to take the listener off again.
    if (auto* button = o->GetComponent<engine::Button>()) selectListener_ = button->AddListener([this] { Select(); });
  }
}

void LiLianEnemyItem::OnDestroy() {
  if (engine::SceneObject* o = selectBtn.Get()) {
    if (auto* button = o->GetComponent<engine::Button>()) button->RemoveListener(selectListener_);
  }
}

void LiLianEnemyItem::Setup(LiLianEnemyUI& list, const LiLianRules::EnemyEntry& entry, LiLianItem& area) {
  listPanel = &list;
  enemy = entry.enemy;
  areaItem = &area;
  // The position within the area's list, which Select later hands to SetEnemy.
  index = entry.position;
  if (nameText) nameText->SetText(enemy.name);
  if (rewardText) {
    // The line end after the last reward goes, once.
    std::string rewards = LiLianRewardText(enemy.rewards);
    const std::string_view lineEnd = LiLianTexts::kLineEnd;
    // The length is tested first: for a text shorter than the line end the subtraction would wrap
    // around and substr would throw.
    if (rewards.size() >= lineEnd.size() && std::string_view(rewards).substr(rewards.size() - lineEnd.size()) == lineEnd) {
      rewards.resize(rewards.size() - lineEnd.size());
    }
    rewardText->SetText(std::move(rewards));
  }

  SetActive(selectBtn.Get(), entry.state == LiLianRules::EnemyState::Choosable);
  SetActive(currentText.Get(), entry.state == LiLianRules::EnemyState::Current);
  const bool locked = entry.state == LiLianRules::EnemyState::Locked;
  if (lockText) {
    if (locked) lockText->SetText(engine::Format(LiLianTexts::kEnemyLockFormat, entry.autoFightFirst));
    lockText->Owner()->SetActive(locked);
  }
}

void LiLianEnemyItem::Select() {
  LiLianEnemyUI* list = listPanel.Get();
  // A list already closing takes no second choice.
  if (list && list->IsClosing()) return;
  LiLianItem* area = areaItem.Get();
  // The RuleResult is tested as a bool: a refused choice leaves mark and button as they are, while
  // the list closes either way.
  if (area && area->SetEnemy(index)) {
    SetActive(currentText.Get(), true);
    SetActive(selectBtn.Get(), false);
  }
  if (list) list->Close();
}

}  // namespace TOLVE
