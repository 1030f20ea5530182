/*
 * Draws one training area and turns its buttons into calls on the training rules. The fight's
 * state lives in DataController::LiLianRecords, reached through Record, so each redraw reads it
 * afresh. RefreshLock draws the open or locked look, Refresh the enemy, RefreshAutoFight the fight
 * buttons; for an open area RefreshLock runs the other two as well. Subscriptions made in OnCreate
 * trigger them, and do nothing to the row until Setup has set the index.
 */
#include "screens/training/LiLianItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/amount/Currency.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/LiLianRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RowIcons.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"
#include "screens/main/GameUITexts.h"
#include "screens/training/LiLianEnemyUI.h"
#include "screens/training/LiLianRewardText.h"
#include "screens/training/LiLianTexts.h"

namespace TOLVE {

namespace {

// The template refers to the scene object, because the row also shows and hides it, so the button
// has to be looked up on it.
engine::Button* ButtonOn(const engine::Ref<engine::SceneObject>& object) {
  engine::SceneObject* o = object.Get();
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

// The share of hit points left, for the bar: 0 when the enemy's full hit
// points are none or the ratio is not a number.
float HpShare(const Number& hp, const Number& full) {
  // Both sides become floats before the division: 30 of 120 gives 0.25, where a whole-number
  // division would give 0.
  const float share = static_cast<float>(hp.rawValue) / static_cast<float>(full.rawValue);
  // 0 / 0 gives NaN, and clamp would hand it through, since comparisons with NaN are false.
  if (std::isnan(share)) return 0;
  return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

// ---- Life cycle ------------------------------------------------------------------

void LiLianItem::OnCreate() {
  liLianChanged_ = engine::Subscription(DataController::LiLianChanged, [this] { Refresh(); });
  // The area opens as soon as the realm reaches its level, not only when the
  // page is built again.
  const auto unlockChanged = [this](const Currency& c) {
    // Both events report the currency they touched, and others are ignored here. The index is
    // tested first because liLianData holds no area before Setup.
    if (lilianIndex >= 0 && c.currency == liLianData.unlock.currency) RefreshLock();
  };
  unlockSet_ = engine::Subscription(DataController::CurrencySet, unlockChanged);
  unlockChanged_ = engine::Subscription(DataController::CurrencyChanged, unlockChanged);
  PriceButton::FollowBalances(balances_, [this](const std::string& currency) {
    // The price is read from the record at each event, not captured once, because another enemy
    // can bring another price currency.
    const LiLianAttack* record = Record();
    if (record && currency == record->enemy.unlockAutoCost.currency) RefreshAutoFight();
  });
  buttons_.Add(ButtonOn(attackBtn), [this] { Attack(); });
  buttons_.Add(ButtonOn(unlockAutoBtn), [this] { OnUnlockAutoClick(); });
  buttons_.Add(changeEnemyBtn.Get(), [this] { OnChangeEnemyClick(); });
}

// The callbacks capture this row, so all of them are dropped before it goes.
void LiLianItem::OnDestroy() {
  liLianChanged_.Reset();
  unlockSet_.Reset();
  unlockChanged_.Reset();
  balances_.Clear();
  buttons_.Clear();
}

// The first showing comes inside the row's instantiation, before Setup.
void LiLianItem::OnShow() {
  if (lilianIndex < 0) return;
  RefreshLock();
  // Also fills the enemy part of a locked area, which RefreshLock leaves out.
  Refresh();
}

// Callers look the record up for each use and do not keep the pointer, so it cannot go stale
// between two events.
const LiLianAttack* LiLianItem::Record() const {
  if (lilianIndex < 0 || static_cast<std::size_t>(lilianIndex) >= DataController::LiLianRecords.size()) return nullptr;
  return &DataController::LiLianRecords[static_cast<std::size_t>(lilianIndex)];
}

// ---- Set-up ----------------------------------------------------------------------

void LiLianItem::Setup(const LiLianData& data, std::int32_t index) {
  // Record and index are stored before RefreshLock, which depends on both.
  liLianData = data;
  lilianIndex = index;
  SetText(nameText, liLianData.name);

  RefreshLock();
}

// Needs a set index, as -1 would be cast to a huge position. Setup sets it just before the call;
// OnShow and the unlock subscriptions test it.
void LiLianItem::RefreshLock() {
  const LiLianRules::Offer offer = LiLianRules::Query(static_cast<std::size_t>(lilianIndex));
  if (!offer.locked) {
    SetActive(lockObj, false);
    SetActive(unlockObj, true);
    // The area may have opened just now, so its enemy and fight buttons are drawn along with it.
    Refresh();
    RefreshAutoFight();
    return;
  }
  SetActive(lockObj, true);
  SetActive(unlockObj, false);
  const auto& levels = GlobalConfig::LevelConfig;
  // The level has to match exactly: with an unlock count of 12 and realms at levels 10 and 15 none
  // is found, and the text falls back to the level prefix followed by the count.
  const auto realm = std::find_if(levels.begin(), levels.end(), [this](const LevelData& l) { return IsUnlockLevel(l); });
  // An unlock that names no realm still says what it waits for.
  const std::string name = realm != levels.end()
                               ? realm->name
                               : std::string(MainScreenTexts::kLevelPrefix) + liLianData.unlock.count.ToString();
  SetText(lockText, engine::Format(Texts::kUnlockRealmFormat, name));
}

bool LiLianItem::IsUnlockLevel(const LevelData& level) const { return Number(level.level) == liLianData.unlock.count; }

// ---- Drawing ---------------------------------------------------------------------

void LiLianItem::Refresh() {
  const LiLianAttack* record = Record();
  if (!record) return;
  const LiLianEnemyData& enemy = record->enemy;
  SetText(enemyNameText, enemy.name);
  // The hit points left belong to the record, the full amount to the enemy's data.
  if (engine::Image* bar = hpSlider.Get()) bar->SetFillAmount(HpShare(record->enemyHp, enemy.hp));
  SetText(hpText, engine::Format(Texts::kCurrentMaxFormat, AmountText(record->enemyHp), AmountText(enemy.hp)));

  // One reward a line, without the line end after the last.
  std::string rewards = LiLianRewardText(enemy.rewards);
  while (!rewards.empty() && rewards.back() == '\n') rewards.pop_back();
  SetText(currentRewardText, std::move(rewards));
}

void LiLianItem::RefreshAutoFight() {
  const LiLianAttack* record = Record();
  if (!record) return;
  if (record->IsAutoFight()) {
    SetActive(autoAttackText, true);
    SetActive(attackBtn, false);
    SetActive(unlockAutoBtn, false);
    return;
  }
  SetActive(autoAttackText, false);
  SetActive(attackBtn, true);
  SetActive(unlockAutoBtn, true);
  SetText(unlockAutoCost, record->enemy.unlockAutoCost.count.ToString());
  SetCurrencyIcon(unlockAutoIcon, record->enemy.unlockAutoCost.currency);
  // The look follows the offer's affordable flag; the balance callback in OnCreate brings the row
  // back here when the price's currency changes.
  PriceButton::ApplyLook(unlockAutoBtn.Get(), LiLianTexts::kBuyAutoSprite,
                         LiLianRules::Query(static_cast<std::size_t>(lilianIndex)).affordable);
}

// Both parts are redrawn because a new enemy brings its own hit points and price. After a refusal
// the redraw shows the state as it stands, and the caller gets the reason.
RuleResult LiLianItem::SetEnemy(std::int32_t index) {
  if (lilianIndex < 0) return RuleResult::Refused(RuleRefusal::Invalid);
  const RuleResult chosen = LiLianRules::ChooseEnemy(static_cast<std::size_t>(lilianIndex), index);
  Refresh();
  RefreshAutoFight();
  return chosen;
}

// ---- Buttons ---------------------------------------------------------------------

void LiLianItem::Attack() {
  if (lilianIndex < 0) return;
  LiLianRules::Attack(static_cast<std::size_t>(lilianIndex));
  // Redraws directly, so the row does not depend on LiLianChanged to show the hit.
  Refresh();
}

void LiLianItem::OnUnlockAutoClick() {
  if (lilianIndex < 0) return;
  const RuleResult bought = LiLianRules::BuyAutoFight(static_cast<std::size_t>(lilianIndex));
  if (bought) {
    RefreshAutoFight();
    return;
  }
  // A lack of currency is the one refusal told to the player; others end here without a message.
  if (bought.refusal != RuleRefusal::NotEnough) return;
  ShowRefusal(bought);
  if (GameController* controller = GameController::Instance()) {
    controller->ShowToast(std::string(LiLianTexts::kCannotBuyAutoMessage));
  }
}

void LiLianItem::OnChangeEnemyClick() {
  // Before Setup there is no area whose enemies could be listed, so no popup is opened.
  if (!Record()) return;
  auto* list = ResourceManager::Instance().OpenPopup<LiLianEnemyUI>(Screens::kLiLianEnemyUI);
  if (!list) {
    engine::Log::Error("training: the enemy list could not be opened");
    return;
  }
  // The popup opens without rows, and Show fills it. The list's rows keep a reference to this row
  // and come back through SetEnemy.
  list->Show(*this);
}

}  // namespace TOLVE
