#include "tests/content/ScriptedPlayer.h"

#include <algorithm>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/FeatureTimers.h"
#include "core/state/DataController.h"

namespace TOLVE::ContentTest {

namespace {

using DC = DataController;
using G = GlobalConfig;

std::int64_t Balance(std::string_view id) { return DC::GetAmount(id).rawValue; }

bool Affordable(const Currency& price) { return Balance(price.currency) >= price.count.rawValue; }

std::string LevelKey(const std::string& id) { return id + std::string(Ids::kLevelSuffix); }

bool AreaOpen(const LiLianData& area) { return Balance(area.unlock.currency) >= area.unlock.count.rawValue; }

// The enemy row of an area's k-th listed enemy.
const LiLianEnemyData* AreaEnemy(const LiLianData& area, std::size_t k) {
  if (k >= area.enemys.size()) return nullptr;
  for (const auto& e : G::LiLianEnemyConfig) {
    if (e.id == area.enemys[k]) return &e;
  }
  return nullptr;
}

std::int64_t StonesOf(const std::vector<Currency>& rewards) {
  std::int64_t stones = 0;
  for (const auto& r : rewards) {
    if (r.currency == Ids::kLingshi) stones += r.count.rawValue;
  }
  return stones;
}

}  // namespace

std::int64_t ScriptedPlayer::Level() const { return Balance(Ids::kLevel); }

bool ScriptedPlayer::OnlyStonesHoldBack() const {
  return Balance(Ids::kExp) >= DC::GetUpgradeCost(Ids::kExp).rawValue &&
         Balance(Ids::kLingshi) < DC::GetUpgradeCost(Ids::kLingshi).rawValue;
}

std::vector<std::int64_t> ScriptedPlayer::PlaySecond() {
  for (int i = 0; i < tapsPerSecond_; ++i) {
    if (OnlyStonesHoldBack()) {
      TapTraining();
    } else {
      TapCultivation();
    }
  }
  Tick();
  BuyAutomaticFights();
  auto reached = BreakThrough();
  for (int i = 0; i < 50 && BuyCheapestOffer(); ++i) {
  }
  DC::EndFrame();
  return reached;
}

// The tap zone raises the main click; the scene controller pays it.
void ScriptedPlayer::TapCultivation() {
  DC::Add(Currency(std::string(Ids::kExp), Number::MultiplyInt(DC::GetClickExp(), DC::Player.doubleMoneyLevel)),
          PopupType::GameUI);
  ++DC::Player.xiulianClickCount;
}

// The attack button of a training row: 1 damage, the kill rewards times the
// Fortune factor.
void ScriptedPlayer::TapTraining() {
  std::size_t best = G::LiLianConfig.size();
  double bestRate = -1;
  for (std::size_t i = 0; i < G::LiLianConfig.size() && i < DC::LiLianRecords.size(); ++i) {
    if (!AreaOpen(G::LiLianConfig[i])) continue;
    const auto& enemy = DC::LiLianRecords[i].enemy;
    const double rate = static_cast<double>(StonesOf(enemy.rewards)) / static_cast<double>(enemy.hp.rawValue);
    if (rate > bestRate) {
      bestRate = rate;
      best = i;
    }
  }
  if (best == G::LiLianConfig.size()) {
    TapCultivation();
    return;
  }
  LiLianAttack& area = DC::LiLianRecords[best];
  area.enemyHp = Number::SubtractInt(area.enemyHp, 1);
  if (area.enemyHp.rawValue <= 0) {
    area.enemyHp = area.enemy.hp;
    for (const auto& reward : area.enemy.rewards) {
      DC::Add(Currency(reward.currency, Number::Multiply(reward.count, RewardFactor(Ids::kJiyuan))),
              PopupType::LiLian);
    }
  }
  ++trainingTaps_;
}

// The scene controller's one-second tick.
void ScriptedPlayer::Tick() {
  DC::GameClock = Number::AddInt(DC::GameClock, 1);
  const Number exp = DC::GetExpPerSecond();
  if (exp > Number(0)) DC::Add(Currency(std::string(Ids::kExp), exp), PopupType::None);
  const Number stones = DC::Player.xianyuSecondAddLingshi;
  if (stones > Number(0)) DC::Add(Currency(std::string(Ids::kLingshi), stones), PopupType::None);
  TickYunYou();
  TickLiLian();
  TickMiJing();
}

// The enemy list's choose button for the next enemy, then the row's
// buy-automatic-fight button, only when it can be paid.
void ScriptedPlayer::BuyAutomaticFights() {
  for (std::size_t i = 0; i < G::LiLianConfig.size() && i < DC::LiLianRecords.size(); ++i) {
    const LiLianData& row = G::LiLianConfig[i];
    if (!AreaOpen(row)) continue;
    LiLianAttack& area = DC::LiLianRecords[i];
    const LiLianEnemyData* next = AreaEnemy(row, static_cast<std::size_t>(area.autoCount));
    if (next == nullptr || !Affordable(next->unlockAutoCost)) continue;
    if (area.enemy.id != next->id) {
      area.enemyIndex = area.autoCount;
      area.enemy = *next;
      area.enemyHp = next->hp;
    }
    DC::Spend(next->unlockAutoCost, PopupType::LiLian);
    ++area.autoCount;
    ++purchases_;
  }
}

// The main screen's realm upgrade, paid at once.
std::vector<std::int64_t> ScriptedPlayer::BreakThrough() {
  std::vector<std::int64_t> reached;
  while (true) {
    const Currency stones(std::string(Ids::kLingshi), DC::GetUpgradeCost(Ids::kLingshi));
    const Currency exp(std::string(Ids::kExp), DC::GetUpgradeCost(Ids::kExp));
    if (!Affordable(stones) || !Affordable(exp)) break;
    DC::Spend(stones, PopupType::GameUI);
    DC::Spend(exp, PopupType::GameUI);
    DC::Add(Currency(std::string(Ids::kLevel), Number(1)), PopupType::GameUI);
    reached.push_back(Level());
  }
  return reached;
}

std::vector<ScriptedPlayer::Offer> ScriptedPlayer::Offers() const {
  std::vector<Offer> offers;
  const std::int64_t level = Level();
  for (std::size_t i = 0; i < G::LingMaiConfig.size(); ++i) {
    const LingMaiData& v = G::LingMaiConfig[i];
    if (level < v.unlock.count.rawValue) continue;
    Number price = v.priceBase.count;
    if (DC::IsObtained(v.id)) {
      const std::int32_t l = DC::Load(LevelKey(v.id), std::int32_t{0});
      price = Number::Add(v.priceBase.count, Number::MultiplyInt(v.priceAdd.count, l + 1));
    }
    offers.push_back({Offer::Kind::Vein, i, Currency(v.priceBase.currency, price)});
  }
  for (std::size_t i = 0; i < G::DaoLvConfig.size(); ++i) {
    const DaoLvData& c = G::DaoLvConfig[i];
    if (c.priceBase.currency == Ids::kVideoPrice) continue;  // it watches no videos
    if (!c.unlock.currency.empty()) {
      const bool sourceExists = std::any_of(G::DaoLvConfig.begin(), G::DaoLvConfig.end(),
                                            [&](const DaoLvData& d) { return d.id == c.unlock.currency; });
      if (sourceExists && DC::Load(LevelKey(c.unlock.currency), std::int32_t{0}) < c.unlock.count.rawValue) continue;
    }
    if (!DC::IsObtained(c.id)) {
      offers.push_back({Offer::Kind::Companion, i, c.priceBase});
      continue;
    }
    const std::int32_t l = DC::Load(LevelKey(c.id), std::int32_t{1});
    if (l >= 100) continue;  // stars are bought with videos
    offers.push_back({Offer::Kind::Companion, i,
                      Currency(c.priceAdd.currency,
                               Number::Add(c.priceBase.count, Number::MultiplyInt(c.priceAdd.count, l)))});
  }
  return offers;
}

bool ScriptedPlayer::BuyCheapestOffer() {
  const Offer* best = nullptr;
  const auto offers = Offers();
  for (const Offer& offer : offers) {
    // Keep what the next break-through needs of this currency.
    const std::int64_t reserve = DC::GetUpgradeCost(offer.price.currency).rawValue;
    if (Balance(offer.price.currency) - offer.price.count.rawValue < reserve) continue;
    if (best == nullptr || offer.price.count.rawValue < best->price.count.rawValue) best = &offer;
  }
  if (best == nullptr) return false;
  Buy(*best);
  ++purchases_;
  return true;
}

void ScriptedPlayer::Buy(const Offer& offer) {
  if (offer.kind == Offer::Kind::Vein) {
    // The vein row's buy / upgrade button.
    const LingMaiData& v = G::LingMaiConfig[offer.row];
    if (DC::IsObtained(v.id)) {
      DC::Save(LevelKey(v.id), DC::Load(LevelKey(v.id), std::int32_t{0}) + 1);
      DC::Player.lingmaiSecondAddExp = Number::Add(DC::Player.lingmaiSecondAddExp, v.incomeAdd.count);
    } else {
      DC::MarkObtained(v.id, RewardType::lingmai);
      DC::Player.lingmaiSecondAddExp = Number::Add(DC::Player.lingmaiSecondAddExp, v.incomeBase.count);
    }
    DC::Spend(offer.price, PopupType::LingMai);
    DC::AddMissionProgress(MissionType::lingmai);
    return;
  }
  // The companion card's obtain / upgrade button.
  const DaoLvData& c = G::DaoLvConfig[offer.row];
  if (!DC::IsObtained(c.id)) {
    DC::MarkObtained(c.id, RewardType::daolv);
    DC::Player.daoLvSecondAddExp = Number::Add(DC::Player.daoLvSecondAddExp, c.incomeBase.count);
  } else {
    const std::int32_t l = DC::Load(LevelKey(c.id), std::int32_t{1});
    DC::Save(LevelKey(c.id), l + 1);
    DC::Player.daoLvSecondAddExp = Number::Add(DC::Player.daoLvSecondAddExp, Number(c.incomeAdd.count.rawValue));
    if (l == 99) {
      DC::Player.daolvAddClick += c.star1AddClick;
      DC::Save(c.id + std::string(Ids::kStarSuffix), std::int32_t{1});
    } else if (l == 19) {
      DC::Player.daolvAddClick += c.lv20AddClick;
    }
  }
  DC::Spend(offer.price, PopupType::DaoLv);
  DC::AddMissionProgress(MissionType::daolv);
}

}  // namespace TOLVE::ContentTest
