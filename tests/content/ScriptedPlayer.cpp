/*
 * Simulates one player second by second against the global game state, with rule classes doing the
 * actual changes and this code only deciding what to press and when. PlaySecond runs the steps in
 * a fixed order, so incomes and rewards of a second can pay for its break-throughs, and those come
 * before purchases. The steps share busy_: reading stories, realm screens and duels add to it, and
 * while it is above zero the tutorial, the taps and new duels wait. Purchases go through offer
 * sources, which list candidates as a price and a buy callback from which BuyCheapest picks.
 */
#include "tests/content/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/BreakThroughRules.h"
#include "core/rules/ChallengeRules.h"
#include "core/rules/DaoLvRules.h"
#include "core/rules/GameTick.h"
#include "core/rules/GongFaRules.h"
#include "core/rules/LiLianRules.h"
#include "core/rules/LingMaiRules.h"
#include "core/rules/MiJingRules.h"
#include "core/rules/MissionRules.h"
#include "core/rules/PaoShangRules.h"
#include "core/rules/ShenQiRules.h"
#include "core/rules/StoreRules.h"
#include "core/rules/TutorialRules.h"
#include "core/rules/XunBaoRules.h"
#include "core/rules/YunYouRules.h"
#include "core/rules/ZhuXianRules.h"
#include "core/state/DataController.h"

namespace TOLVE::ContentTest {

namespace {

using DC = DataController;

// Seconds the player spends on a story line, on the break-through screens
// (tapped away after the third strike, then the realm-reached screen), and
// around a duel (opening it, the result and the reward popup).
constexpr int kSecondsPerLine = 3;
constexpr int kRealmScreensSeconds = 5;
constexpr int kDuelOverheadSeconds = 4;
// Purchases looked for in one second, at most.
constexpr int kBuysPerSecond = 50;

// Reads the story of the current step, so it has to be called before the tutorial is advanced.
// Four dialog lines take 12 seconds; no story takes none.
int StorySeconds() {
  const JuQingData* story = TutorialRules::CurrentStory();
  return story ? kSecondsPerLine * static_cast<int>(story->dialogs.size()) : 0;
}

// The features behind the main screen's buttons are open once the tutorial
// shows the buttons and no story dialog is waiting to be read.
bool FeaturesOpen() {
  using Step = TutorialRules::Step;
  const Step step = TutorialRules::Current();
  return TutorialRules::Buttons().asTemplate && step != Step::Dialog && step != Step::DialogThenNextPlot &&
         step != Step::ShowButtonsAndDialog;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(int tapsPerSecond) : tapsPerSecond_(tapsPerSecond) {}

void ScriptedPlayer::AddOffers(OfferSource source) { sources_.push_back(std::move(source)); }

std::int64_t ScriptedPlayer::Level() const { return DC::GetAmount(Ids::kLevel).rawValue; }

// Stamps the event with the second being played; the first is 1, since PlaySecond counts up before
// anything else.
void ScriptedPlayer::Log(PlayEvent::Kind kind, std::string what, Currency amount) {
  events_.push_back({second_, kind, std::move(what), std::move(amount)});
}

void ScriptedPlayer::PlaySecond() {
  ++second_;
  if (busy_ > 0) {
    --busy_;
  } else {
    FollowTutorial();
    // FollowTutorial may just have set busy_, which costs this second's taps as well. The
    // narration's 3 seconds therefore mean no taps now and none in the next three calls.
    if (busy_ == 0) {
      for (int i = 0; i < tapsPerSecond_; ++i) Tap();
    }
  }
  // From here on the steps run in busy seconds too: incomes keep coming in, and only FightNextDuel
  // checks busy_ itself.
  GameTick::OneSecond();
  TakeRewards();
  BreakThrough();
  FightNextDuel();
  // Each call buys at most one thing and looks at fresh offers, so the loop ends at the first call
  // that finds nothing, or at the cap.
  for (int i = 0; i < kBuysPerSecond && BuyCheapest(); ++i) {
  }
  DC::EndFrame();
}

// What the tutorial's state asks for, as the screens would show it.
void ScriptedPlayer::FollowTutorial() {
  PlayerInfo& player = DC::Player;
  if (player.firstGame) {
    busy_ += kSecondsPerLine;  // the opening line
    TutorialRules::FinishNarration();
    Log(PlayEvent::Kind::Tutorial, "narration read");
    return;
  }
  using Step = TutorialRules::Step;
  switch (TutorialRules::Current()) {
    case Step::Dialog:
    case Step::ShowButtonsAndDialog:
      // Both the reading time and the plot number in the log belong to the story on screen, so
      // they are taken before the advance.
      busy_ += StorySeconds();
      Log(PlayEvent::Kind::Tutorial, "story of plot " + std::to_string(player.currentPlot));
      TutorialRules::AdvancePlotStep();
      return;
    case Step::DialogThenNextPlot:
      busy_ += StorySeconds();
      Log(PlayEvent::Kind::Tutorial, "story of plot " + std::to_string(player.currentPlot));
      TutorialRules::AdvancePlot();
      return;
    // This step and the trade-run step leave busy_ alone, so the player still taps in the same
    // second.
    case Step::HighlightWanderingTab:
      YunYouRules::ReachFirstTrip(0);
      return;
    case Step::HighlightTradeRun:
      PaoShangRules::TakeRulesPointer();
      PaoShangRules::RulesOpened();
      Log(PlayEvent::Kind::Tutorial, "trade-run rules read: the tutorial is over");
      return;
    case Step::ShowTapHint:       // the taps below
    case Step::HighlightUpgrade:  // the break-through below
    case Step::None:
      break;
  }
  // The first trip's start button.
  if (player.currentPlot == 4 && player.currentPlotStep == 2 && YunYouRules::Start(0)) {
    Log(PlayEvent::Kind::Purchase, "first trip: " + GlobalConfig::YunYouConfig.front().name,
        YunYouRules::Query(0).price);
  }
}

void ScriptedPlayer::Tap() {
  // Asked again for every tap, so once a training hit has brought in enough stones, the next tap
  // returns to the main click. The check names a single short currency, hence the separate test
  // that experience is covered.
  const bool onlyStonesHoldBack = BreakThroughRules::Query().check.shortOf.currency == Ids::kLingshi &&
                                  DC::HasEnough(BreakThroughRules::Query().expPrice);
  // When there is nothing to attack, or the attack is refused, the tap falls through to the main
  // click instead of being lost.
  if (onlyStonesHoldBack && TapTraining()) return;
  // The tap zone raises the main click: the scene controller adds its
  // experience and the main screen counts it for the tutorial.
  GameTick::Click();
  TutorialRules::CountMainClick();
}

// The training page's attack button of the open area whose current enemy
// pays the most spirit stones a hit; false when no area has an enemy to
// attack by hand.
bool ScriptedPlayer::TapTraining() {
  if (!FeaturesOpen()) return false;
  std::size_t best = 0;
  // Starts below any real rate, so an enemy that pays no stones can still be recorded here; the
  // final test on bestRate then turns it down.
  double bestRate = -1;
  for (std::size_t i = 0; i < GlobalConfig::LiLianConfig.size(); ++i) {
    const LiLianRules::Offer area = LiLianRules::Query(i);
    if (!area.found || area.locked || area.autoFight) continue;
    for (const LiLianRules::EnemyEntry& entry : LiLianRules::Enemies(i)) {
      if (entry.state != LiLianRules::EnemyState::Current) continue;
      double stones = 0;
      for (const Currency& reward : entry.enemy.rewards) {
        if (reward.currency == Ids::kLingshi) stones += static_cast<double>(reward.count.rawValue);
      }
      // Stones per hit point stand in for stones per hit: 30 stones for 10 hp give 3 and beat 50
      // stones for 25 hp, which give 2. The lower bound of 1 avoids a division by zero.
      const double rate = stones / static_cast<double>(std::max<std::int64_t>(entry.enemy.hp.rawValue, 1));
      // On equal rates the earlier area stays chosen.
      if (rate > bestRate) {
        bestRate = rate;
        best = i;
      }
    }
  }
  return bestRate > 0 && LiLianRules::Attack(best).result;
}

void ScriptedPlayer::TakeRewards() {
  // One claim can uncover another quest that is already met, so this repeats until a quest is
  // missing, unmet or refused. Stopping on a refusal keeps the loop from spinning on the same
  // quest.
  while (true) {
    const ZhuXianRules::Quest quest = ZhuXianRules::Query();
    if (!quest.row || !quest.met) break;
    // Copied before the claim, so the log names the claimed quest whatever the claim does to the
    // quest state.
    const std::string name = quest.row->name;
    const ZhuXianRules::ClaimResult claimed = ZhuXianRules::Claim();
    if (!claimed.result) break;
    Log(PlayEvent::Kind::Reward, "main quest: " + name, claimed.reward);
  }
  // Main quest rewards are taken even during the tutorial; daily missions and extra drops wait
  // until their buttons are open.
  if (!FeaturesOpen()) return;
  for (const MissionData& mission : GlobalConfig::MissionConfig) {
    if (MissionRules::Query(mission).state != MissionRules::State::Claimable) continue;
    if (MissionRules::Claim(mission)) Log(PlayEvent::Kind::Reward, "daily mission: " + mission.name, mission.reward);
  }
  for (std::size_t i = 0; i < GlobalConfig::YunYouConfig.size(); ++i) {
    if (!(YunYouRules::Query(i).extraDrop > Number(0))) continue;
    const YunYouRules::ClaimResult drop = YunYouRules::ClaimExtraDrop(i);
    if (drop.result) Log(PlayEvent::Kind::Reward, "extra drop of " + GlobalConfig::YunYouConfig[i].name, drop.drop);
  }
}

void ScriptedPlayer::BreakThrough() {
  const TutorialRules::FeatureButtons buttons = TutorialRules::Buttons();
  // The upgrade button alone is enough, so break-throughs can begin while FeaturesOpen is still
  // false.
  if (!buttons.asTemplate && !buttons.upgrade) return;
  // Gains as many levels as the prices allow in one second. Press decides whether the
  // break-through may happen and whether realm screens follow, then BreakThrough carries it out.
  // Each pass with realm screens adds its own 5 seconds to busy_.
  while (true) {
    const BreakThroughRules::PressResult pressed = BreakThroughRules::Press();
    if (!pressed.result) return;
    if (pressed.realmScreens) busy_ += kRealmScreensSeconds;
    if (!BreakThroughRules::BreakThrough()) return;
    // Read after the break-through, so the log shows the level reached, not the one left.
    const Number level = DC::GetAmount(Ids::kLevel);
    Log(PlayEvent::Kind::BreakThrough,
        "level " + level.ToString() + " (" + BreakThroughRules::RealmName(level) + ")");
  }
}

// The duel list's open opponent, fought when the player's taps would bring
// it down before its hits bring the player down; the race itself is the
// duel rules'.
void ScriptedPlayer::FightNextDuel() {
  // Realm screens added by BreakThrough in this same second already hold the duel back.
  if (!FeaturesOpen() || busy_ > 0) return;
  const auto& ladder = GlobalConfig::ChallengeConfig;
  const std::int32_t next = DC::Player.challengeIndex;
  // An index outside the ladder means there is no opponent to fight.
  if (next < 0 || static_cast<std::size_t>(next) >= ladder.size()) return;
  const ChallengeData& opponent = ladder[static_cast<std::size_t>(next)];

  ChallengeRules::Duel duel(opponent);
  const double tap = static_cast<double>(ChallengeRules::Duel::PlayerDamage().rawValue);
  const double hit = static_cast<double>(duel.OpponentDamage().rawValue);
  const double hp = static_cast<double>(opponent.hp.rawValue);
  // Both values are divisors below, and a side that does no damage could not finish the race.
  if (tap <= 0 || hit <= 0) return;
  // Estimates the race before starting it. With hp 100, a tap of 10 and 5 taps a second, the
  // player needs 10 taps, or 2 s; a hit of 30 every 1 s needs 4 hits, or 4 s, so the duel is
  // fought. Equal times are declined.
  const double playerTime = std::ceil(hp / tap) / tapsPerSecond_;
  const double opponentTime = std::ceil(hp / hit) * opponent.clickDelay;
  if (playerTime >= opponentTime) return;

  // Taps every 1 / tapsPerSecond s against a hit every clickDelay s.
  duel.Begin();
  int taps = 0;
  int hits = 0;
  double now = 0;
  ChallengeRules::Duel::Hit last;
  while (duel.Running()) {
    // Event times are computed from the counts rather than summed up, so rounding errors don't
    // build up. At 5 taps a second against a hit every second, the fifth tap and the first hit
    // both fall at 1.0 s, and the tap goes first.
    const double nextTap = (taps + 1) / static_cast<double>(tapsPerSecond_);
    const double nextHit = (hits + 1) * static_cast<double>(opponent.clickDelay);
    if (nextTap <= nextHit) {
      ++taps;
      now = nextTap;
      last = duel.ApplyHit(ChallengeRules::Duel::kOpponent, ChallengeRules::Duel::PlayerDamage());
    } else {
      ++hits;
      now = nextHit;
      last = duel.ApplyHit(ChallengeRules::Duel::kPlayer, duel.OpponentDamage());
    }
  }
  // A lost duel costs its time as well, so this comes before the check for a win. A fight ending
  // at 2.2 s keeps the player busy for 3 + 4 = 7 seconds.
  busy_ += static_cast<int>(std::ceil(now)) + kDuelOverheadSeconds;
  if (!last.won) return;
  ChallengeRules::Victory victory = ChallengeRules::VictoryOver(opponent);
  const ChallengeRules::RewardResult taken = ChallengeRules::TakeReward(victory);
  if (taken.result) Log(PlayEvent::Kind::Reward, "duel won: " + opponent.name, taken.granted);
}

bool ScriptedPlayer::BuyCheapest() {
  if (!FeaturesOpen()) return false;
  std::vector<Candidate> offers;
  // Asked anew on each call, because the previous purchase may have changed prices, levels and
  // what is open.
  for (const OfferSource& source : sources_) source(offers);
  // Points into offers, which must not grow or be reordered from here on.
  std::vector<const Candidate*> payable;
  for (const Candidate& offer : offers) {
    // Keep what the next break-through needs of this currency.
    const Number reserve = DC::GetUpgradeCost(offer.price.currency);
    // With a balance of 100 and 60 needed for the break-through, a price of 40 passes and 41 does
    // not.
    if (DC::GetAmount(offer.price.currency) - offer.price.count >= reserve) payable.push_back(&offer);
  }
  // Compares bare counts, whatever the currency: 5 of one comes before 10 of another. Equal counts
  // keep the order in which the sources were added.
  std::stable_sort(payable.begin(), payable.end(),
                   [](const Candidate* a, const Candidate* b) { return a->price.count < b->price.count; });
  for (const Candidate* offer : payable) {
    if (!offer->buy()) continue;  // refused: the next cheapest
    Log(PlayEvent::Kind::Purchase, offer->what, offer->price);
    return true;
  }
  return false;
}

void VeinOffers(std::vector<Candidate>& out) {
  for (const LingMaiData& vein : GlobalConfig::LingMaiConfig) {
    const LingMaiRules::Offer offer = LingMaiRules::Query(vein);
    if (offer.locked) continue;
    const std::string what = offer.owned ? vein.name + " to level " + std::to_string(offer.level + 1) : vein.name;
    // The callback refers to the row in the config table, not to a loop copy, so it stays usable
    // after this function returns as long as the table is not reloaded.
    out.push_back({what, offer.price, [&vein] { return LingMaiRules::Buy(vein).result; }});
  }
}

void CompanionOffers(std::vector<Candidate>& out) {
  for (const DaoLvData& companion : GlobalConfig::DaoLvConfig) {
    const DaoLvRules::Card card = DaoLvRules::Query(companion);
    if (card.locked) continue;
    // Any other action yields no offer.
    if (card.action == DaoLvRules::Action::Get) {
      out.push_back({companion.name, card.price, [&companion] { return DaoLvRules::Obtain(companion); }});
    } else if (card.action == DaoLvRules::Action::Upgrade) {
      out.push_back({companion.name + " to level " + std::to_string(card.level + 1), card.price,
                     [&companion] { return DaoLvRules::Upgrade(companion).result; }});
    }
  }
}

void TechniqueOffers(std::vector<Candidate>& out) {
  for (const GongFaData& technique : GlobalConfig::GongFaConfig) {
    const GongFaRules::Offer offer = GongFaRules::Query(technique);
    if (offer.learned || offer.locked || offer.kind != GongFaRules::PriceKind::Experience) continue;
    out.push_back({technique.name, offer.price, [&technique] { return GongFaRules::LearnForExp(technique); }});
  }
}

void ArtifactOffers(std::vector<Candidate>& out) {
  for (const ShenQiData& artifact : GlobalConfig::ShenQiConfig) {
    const ShenQiRules::Offer offer = ShenQiRules::Query(artifact);
    // An artifact at level 3 is listed as going to level 4; one not yet owned is listed by name
    // alone.
    const std::string what =
        offer.owned ? artifact.name + " to level " + std::to_string(offer.level + 1) : artifact.name;
    out.push_back({what, offer.price, [&artifact] { return ShenQiRules::Buy(artifact).result; }});
  }
}

void TripOffers(std::vector<Candidate>& out) {
  for (std::size_t i = 0; i < GlobalConfig::YunYouConfig.size(); ++i) {
    const YunYouRules::Offer offer = YunYouRules::Query(i);
    if (!offer.found || offer.locked || offer.running) continue;
    // The index is captured by value, as the loop variable is gone by the time the callback runs.
    out.push_back({"trip: " + GlobalConfig::YunYouConfig[i].name, offer.price, [i] { return YunYouRules::Start(i); }});
  }
}

// The next enemy of an area, chosen and put on automatic fight in one go,
// so the area keeps fighting on its own.
void AutoFightOffers(std::vector<Candidate>& out) {
  for (std::size_t i = 0; i < GlobalConfig::LiLianConfig.size(); ++i) {
    const LiLianRules::Offer area = LiLianRules::Query(i);
    if (!area.found || area.locked || i >= DC::LiLianRecords.size()) continue;
    // The count of automated enemies doubles as the index of the next one: with 2 done, enemies[2]
    // is the third enemy.
    const std::int32_t next = DC::LiLianRecords[i].autoCount;
    const std::vector<LiLianRules::EnemyEntry> enemies = LiLianRules::Enemies(i);
    if (next < 0 || static_cast<std::size_t>(next) >= enemies.size()) continue;
    const LiLianRules::EnemyEntry& entry = enemies[static_cast<std::size_t>(next)];
    if (entry.state == LiLianRules::EnemyState::Locked) continue;
    // The entry is copied into the callback because the enemies list ends with this pass.
    // BuyAutoFight is given only the area, so another enemy must be chosen first; a refused choice
    // is returned, and BuyCheapest moves on to its next candidate.
    out.push_back({"automatic fight: " + entry.enemy.name, entry.enemy.unlockAutoCost, [i, next, entry] {
                     if (entry.state != LiLianRules::EnemyState::Current) {
                       const RuleResult chosen = LiLianRules::ChooseEnemy(i, next);
                       if (!chosen) return chosen;
                     }
                     return LiLianRules::BuyAutoFight(i);
                   }});
  }
}

void SecretRealmOffers(std::vector<Candidate>& out) {
  for (std::size_t i = 0; i < GlobalConfig::MiJingConfig.size(); ++i) {
    const MiJingRules::Offer offer = MiJingRules::Query(i);
    if (!offer.found || offer.tickets <= 0) continue;
    out.push_back({"secret realm: " + GlobalConfig::MiJingConfig[i].name, offer.price,
                   [i] { return MiJingRules::Enter(i).result; }});
  }
}

void StoreOffers(std::vector<Candidate>& out) {
  for (const StoreItemData& good : GlobalConfig::StoreConfig) {
    if (StoreRules::IsVideoGood(good) || good.item.currency != Ids::kLingshi) continue;
    out.push_back({"store: " + good.name, good.price, [&good] { return StoreRules::Buy(good, 1); }});
  }
}

void HuntOffers(std::vector<Candidate>& out) {
  // Listed unconditionally; BuyCheapest drops it when the price is not covered.
  out.push_back({"treasure hunt", XunBaoRules::Price(1), [] { return XunBaoRules::Hunt(1).result; }});
}

void AllOffers(ScriptedPlayer& player) {
  // The order decides between equal prices in BuyCheapest. Calling this twice for one player would
  // list every offer twice.
  for (ScriptedPlayer::OfferSource source :
       {VeinOffers, CompanionOffers, TechniqueOffers, ArtifactOffers, TripOffers, AutoFightOffers, SecretRealmOffers,
        StoreOffers, HuntOffers}) {
    player.AddOffers(source);
  }
}

}  // namespace TOLVE::ContentTest
