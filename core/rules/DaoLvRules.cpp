/*
 * Holds the rules for obtaining companions, raising their levels and adding stars. Each action
 * first builds a Card through Query and decides from it, so a refusal comes before anything is
 * written. Levels and stars are saved under keys made from the companion's id, while income and
 * click bonuses are added to running totals in the player's record. The totals are not recomputed
 * from the saved levels, so a grant must be applied once for each step gained.
 */
#include "core/rules/DaoLvRules.h"

#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"

namespace TOLVE::DaoLvRules {

namespace {

std::string LevelKey(const std::string& id) { return id + std::string(Ids::kLevelSuffix); }
std::string StarKey(const std::string& id) { return id + std::string(Ids::kStarSuffix); }

// The caller picks the fallback: Query passes 0 for the companion that a lock names, so one
// without a saved level counts as level 0, and kFirstLevel for the card's own companion.
std::int32_t StoredLevel(const std::string& id, std::int32_t whenNone) {
  return DataController::Load(LevelKey(id), whenNone);
}
std::int32_t StoredStars(const std::string& id) { return DataController::Load(StarKey(id), std::int32_t{0}); }

bool ByVideo(const DaoLvData& companion) { return companion.priceBase.currency == Ids::kVideoPrice; }

// A base of 100 and an add of 20 give 160 at level 3. The currency is that of priceAdd, so a
// companion obtained by video can still have upgrades priced in a balance.
Currency UpgradePrice(const DaoLvData& companion, std::int32_t level) {
  return Currency(companion.priceAdd.currency, companion.priceBase.count + companion.priceAdd.count * level);
}

// The first companion of the table that the lock names, if any.
const DaoLvData* LockSource(const DaoLvData& companion) {
  if (companion.unlock.currency.empty()) return nullptr;
  for (const DaoLvData& other : GlobalConfig::DaoLvConfig) {
    if (other.id == companion.unlock.currency) return &other;
  }
  return nullptr;
}

// Shared by both ways of obtaining a companion; a null price means that nothing is spent, as after
// a video. The caller must have checked the lock, the ownership and the balance already.
void GrantCompanion(const DaoLvData& companion, const Currency* price) {
  DataController::MarkObtained(companion.id, RewardType::daolv);
  PlayerInfo& player = DataController::Player;
  player.daoLvSecondAddExp = player.daoLvSecondAddExp + companion.incomeBase.count;
  if (price) DataController::Spend(*price, PopupType::DaoLv);
  DataController::DaoLvChanged.Raise();
  DataController::AddMissionProgress(MissionType::daolv);
}

}  // namespace

Card Query(const DaoLvData& companion) {
  Card card;
  // With no lock, or with one naming an id that the table does not hold, the companion is not held
  // back by this step.
  if (const DaoLvData* source = LockSource(companion)) {
    // With an unlock count of 10, a source at level 9 keeps the card locked and one at level 10
    // opens it.
    card.locked = static_cast<std::int64_t>(StoredLevel(source->id, 0)) < companion.unlock.count.rawValue;
    if (card.locked) {
      card.lockedBy = source->name;
      card.lockLevel = companion.unlock.count.rawValue;
    }
  }
  card.obtained = DataController::IsObtained(companion.id);
  card.level = StoredLevel(companion.id, kFirstLevel);
  card.stars = StoredStars(companion.id);
  // Level 1 earns the base alone; a base of 10 and an add of 3 give 10 + 3 * 3 = 19 at level 4. A
  // companion not yet obtained shows 0.
  card.income = card.obtained ? companion.incomeBase.count + companion.incomeAdd.count * (card.level - 1) : Number(0);

  if (!card.obtained) {
    card.action = ByVideo(companion) ? Action::Video : Action::Get;
    if (card.action == Action::Get) {
      card.price = companion.priceBase;
      card.affordable = DataController::HasEnough(card.price);
    }
    return card;
  }
  // From here on the price is for an upgrade, not for obtaining. It is filled in at the last level
  // too, but affordable is worked out only below it.
  card.price = UpgradePrice(companion, card.level);
  if (card.level < kMaxLevel) {
    card.action = Action::Upgrade;
    card.affordable = DataController::HasEnough(card.price);
  } else {
    card.action = card.stars < kMaxStars ? Action::Star : Action::FullStar;
  }
  return card;
}

RuleResult Obtain(const DaoLvData& companion) {
  const Card card = Query(companion);
  if (card.locked) return RuleResult::Refused(RuleRefusal::Locked);
  if (card.obtained) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  // A companion priced in a video has the Video action, so it cannot be obtained here;
  // ObtainByVideo makes the opposite test.
  if (card.action != Action::Get) return RuleResult::Refused(RuleRefusal::Invalid);
  if (!card.affordable) return RuleResult::Short(card.price);
  GrantCompanion(companion, &card.price);
  return RuleResult::Done();
}

RuleResult ObtainByVideo(const DaoLvData& companion) {
  const Card card = Query(companion);
  if (card.locked) return RuleResult::Refused(RuleRefusal::Locked);
  if (card.obtained) return RuleResult::Refused(RuleRefusal::AlreadyDone);
  if (card.action != Action::Video) return RuleResult::Refused(RuleRefusal::Invalid);
  GrantCompanion(companion, nullptr);
  return RuleResult::Done();
}

Grant Upgrade(const DaoLvData& companion) {
  const Card card = Query(companion);
  if (card.locked) return {RuleResult::Refused(RuleRefusal::Locked)};
  if (!card.obtained) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  if (card.level >= kMaxLevel) return {RuleResult::Refused(RuleRefusal::AtMaximum)};
  if (!card.affordable) return {RuleResult::Short(card.price)};

  Grant granted{RuleResult::Done()};
  PlayerInfo& player = DataController::Player;
  // The card still holds the level from before the upgrade, so card.level + 1 is the level now
  // reached in this line and in the tests below.
  DataController::Save(LevelKey(companion.id), card.level + 1);
  player.daoLvSecondAddExp = player.daoLvSecondAddExp + Number(companion.incomeAdd.count.rawValue);
  if (card.level + 1 == kMaxLevel) {
    player.daolvAddClick += companion.star1AddClick;
    // Star 1 is saved together with the last level, so AddStar normally starts from one star.
    DataController::Save(StarKey(companion.id), std::int32_t{1});
    granted.bonusGranted = true;
    granted.clickBonus = companion.star1AddClick;
  } else if (card.level + 1 == kBonusLevel) {
    player.daolvAddClick += companion.lv20AddClick;
    granted.bonusGranted = true;
    granted.clickBonus = companion.lv20AddClick;
  }
  // The price comes from the card built before the new level was saved. Calling Query again here
  // would give the price of the following upgrade.
  DataController::Spend(card.price, PopupType::DaoLv);
  DataController::DaoLvChanged.Raise();
  DataController::AddMissionProgress(MissionType::daolv);
  return granted;
}

Grant AddStar(const DaoLvData& companion) {
  const Card card = Query(companion);
  if (card.locked) return {RuleResult::Refused(RuleRefusal::Locked)};
  if (!card.obtained || card.level < kMaxLevel) return {RuleResult::Refused(RuleRefusal::NotAvailable)};
  if (card.stars >= kMaxStars) return {RuleResult::Refused(RuleRefusal::AtMaximum)};

  // Star 1 comes with the last level; a star below it adds nothing.
  float bonus = 0.f;
  // The count is the one before this star, so case 1 pays the bonus of star 2 and case 4 that of
  // star 5. With no star saved at the last level, the bonus stays 0 and the count goes to 1.
  switch (card.stars) {
    case 1: bonus = companion.star2AddClick; break;
    case 2: bonus = companion.star3AddClick; break;
    case 3: bonus = companion.star4AddClick; break;
    case 4: bonus = companion.star5AddClick; break;
    default: break;
  }
  DataController::Save(StarKey(companion.id), card.stars + 1);
  DataController::Player.daolvAddClick += bonus;
  DataController::DaoLvChanged.Raise();
  return {RuleResult::Done(), true, bonus};
}

}  // namespace TOLVE::DaoLvRules
