#include "screens/training/LiLianEnemyItem.h"

#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/config/GlobalConfig.h"
#include "core/state/LiLianAttack.h"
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

namespace {

std::string Trimmed(const std::string& text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The name of the enemy with that id (the blank text when there is none).
std::string EnemyName(const std::string& id) {
  for (const LiLianEnemyData& row : GlobalConfig::LiLianEnemyConfig) {
    if (row.id == id) return row.name;
  }
  return std::string(Texts::kBlank);
}

}  // namespace

void LiLianEnemyItem::OnCreate() {
  if (engine::SceneObject* o = selectBtn.Get()) {
    if (auto* button = o->GetComponent<engine::Button>()) selectListener_ = button->AddListener([this] { Select(); });
  }
}

void LiLianEnemyItem::OnDestroy() {
  if (engine::SceneObject* o = selectBtn.Get()) {
    if (auto* button = o->GetComponent<engine::Button>()) button->RemoveListener(selectListener_);
  }
}

void LiLianEnemyItem::Setup(LiLianEnemyUI& list, const LiLianEnemyData& row, LiLianItem& area, std::int32_t position) {
  listPanel = &list;
  enemy = row;
  areaItem = &area;
  index = position;
  if (nameText) nameText->SetText(enemy.name);
  if (rewardText) {
    // The line end after the last reward goes, once.
    std::string rewards = LiLianRewardText(enemy.rewards);
    const std::string_view lineEnd = LiLianTexts::kLineEnd;
    if (rewards.size() >= lineEnd.size() && std::string_view(rewards).substr(rewards.size() - lineEnd.size()) == lineEnd) {
      rewards.resize(rewards.size() - lineEnd.size());
    }
    rewardText->SetText(std::move(rewards));
  }

  SetActive(selectBtn.Get(), false);
  SetActive(lockText ? lockText->Owner() : nullptr, false);
  SetActive(currentText.Get(), false);

  const LiLianAttack* record = area.Record();
  if (!record) return;
  if (record->enemy.id == enemy.id) {
    SetActive(currentText.Get(), true);
  } else if (index - 1 >= record->autoCount) {
    // The enemy before this one must fight automatically first.
    const auto& ids = area.liLianData.enemys;
    const auto before = static_cast<std::size_t>(index - 1);
    const std::string name = before < ids.size() ? EnemyName(Trimmed(ids[before])) : std::string(Texts::kBlank);
    if (lockText) {
      lockText->SetText(engine::Format(LiLianTexts::kEnemyLockFormat, name));
      lockText->Owner()->SetActive(true);
    }
  } else {
    SetActive(selectBtn.Get(), true);
  }
}

void LiLianEnemyItem::Select() {
  LiLianEnemyUI* list = listPanel.Get();
  // A list already closing takes no second choice.
  if (list && list->IsClosing()) return;
  SetActive(currentText.Get(), true);
  SetActive(selectBtn.Get(), false);
  if (LiLianItem* area = areaItem.Get()) area->SetEnemy(index, enemy);
  if (list) list->Close();
}

}  // namespace TOLVE
