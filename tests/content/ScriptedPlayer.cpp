#include "tests/content/ScriptedPlayer.h"

#include <cmath>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/BreakThroughRules.h"
#include "core/rules/ChallengeRules.h"
#include "core/rules/GameTick.h"
#include "core/rules/LingMaiRules.h"
#include "core/rules/TutorialRules.h"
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

void ScriptedPlayer::Log(PlayEvent::Kind kind, std::string what, Currency amount) {
  events_.push_back({second_, kind, std::move(what), std::move(amount)});
}

void ScriptedPlayer::PlaySecond() {
  ++second_;
  if (busy_ > 0) {
    --busy_;
  } else {
    FollowTutorial();
    if (busy_ == 0) {
      for (int i = 0; i < tapsPerSecond_; ++i) Tap();
    }
  }
  GameTick::OneSecond();
  TakeQuestRewards();
  BreakThrough();
  FightNextDuel();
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
      busy_ += StorySeconds();
      Log(PlayEvent::Kind::Tutorial, "story of plot " + std::to_string(player.currentPlot));
      TutorialRules::AdvancePlotStep();
      return;
    case Step::DialogThenNextPlot:
      busy_ += StorySeconds();
      Log(PlayEvent::Kind::Tutorial, "story of plot " + std::to_string(player.currentPlot));
      TutorialRules::AdvancePlot();
      return;
    case Step::HighlightWanderingTab:
      TutorialRules::WanderingRowShown(0);
      return;
    case Step::HighlightTradeRun:
      TutorialRules::TradeRunShown();
      TutorialRules::TradeRulesPressed();
      Log(PlayEvent::Kind::Tutorial, "trade-run rules read: the tutorial is over");
      return;
    case Step::ShowTapHint:       // the taps below
    case Step::HighlightUpgrade:  // the break-through below
    case Step::None:
      break;
  }
  // The first trip's start button. The wandering rules are not in the game
  // core yet, so the trip is not paid or played; only the tutorial moves.
  if (TutorialRules::TripStarted()) Log(PlayEvent::Kind::Tutorial, "first trip started (not played)");
}

// The tap zone raises the main click: the scene controller adds its
// experience and the main screen counts it for the tutorial.
void ScriptedPlayer::Tap() {
  GameTick::Click();
  TutorialRules::CountMainClick();
}

void ScriptedPlayer::TakeQuestRewards() {
  while (true) {
    const ZhuXianRules::Quest quest = ZhuXianRules::Query();
    if (!quest.row || !quest.met) return;
    const std::string name = quest.row->name;
    const ZhuXianRules::ClaimResult claimed = ZhuXianRules::Claim();
    if (!claimed.result) return;
    Log(PlayEvent::Kind::Reward, "main quest: " + name, claimed.reward);
  }
}

void ScriptedPlayer::BreakThrough() {
  const TutorialRules::FeatureButtons buttons = TutorialRules::Buttons();
  if (!buttons.asTemplate && !buttons.upgrade) return;
  while (true) {
    const BreakThroughRules::PressResult pressed = BreakThroughRules::Press();
    if (!pressed.result) return;
    if (pressed.realmScreens) busy_ += kRealmScreensSeconds;
    if (!BreakThroughRules::BreakThrough()) return;
    const Number level = DC::GetAmount(Ids::kLevel);
    Log(PlayEvent::Kind::BreakThrough,
        "level " + level.ToString() + " (" + BreakThroughRules::RealmName(level) + ")");
  }
}

// The duel list's open opponent, fought when the player's taps would bring
// it down before its hits bring the player down; the race itself is the
// duel rules'.
void ScriptedPlayer::FightNextDuel() {
  if (!FeaturesOpen() || busy_ > 0) return;
  const auto& ladder = GlobalConfig::ChallengeConfig;
  const std::int32_t next = DC::Player.challengeIndex;
  if (next < 0 || static_cast<std::size_t>(next) >= ladder.size()) return;
  const ChallengeData& opponent = ladder[static_cast<std::size_t>(next)];

  ChallengeRules::Duel duel(opponent);
  const double tap = static_cast<double>(ChallengeRules::Duel::PlayerDamage().rawValue);
  const double hit = static_cast<double>(duel.OpponentDamage().rawValue);
  const double hp = static_cast<double>(opponent.hp.rawValue);
  if (tap <= 0 || hit <= 0) return;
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
  busy_ += static_cast<int>(std::ceil(now)) + kDuelOverheadSeconds;
  if (!last.won) return;
  ChallengeRules::Victory victory = ChallengeRules::VictoryOver(opponent);
  const ChallengeRules::RewardResult taken = ChallengeRules::TakeReward(victory);
  if (taken.result) Log(PlayEvent::Kind::Reward, "duel won: " + opponent.name, taken.granted);
}

bool ScriptedPlayer::BuyCheapest() {
  if (!FeaturesOpen()) return false;
  std::vector<Candidate> offers;
  for (const OfferSource& source : sources_) source(offers);
  const Candidate* best = nullptr;
  for (const Candidate& offer : offers) {
    // Keep what the next break-through needs of this currency.
    const Number reserve = DC::GetUpgradeCost(offer.price.currency);
    if (DC::GetAmount(offer.price.currency) - offer.price.count < reserve) continue;
    if (best == nullptr || offer.price.count < best->price.count) best = &offer;
  }
  if (best == nullptr) return false;
  const RuleResult bought = best->buy();
  if (!bought) return false;
  Log(PlayEvent::Kind::Purchase, best->what, best->price);
  return true;
}

void VeinOffers(std::vector<Candidate>& out) {
  for (const LingMaiData& vein : GlobalConfig::LingMaiConfig) {
    const LingMaiRules::Offer offer = LingMaiRules::Query(vein);
    if (offer.locked) continue;
    const std::string what = offer.owned ? vein.name + " to level " + std::to_string(offer.level + 1) : vein.name;
    out.push_back({what, offer.price, [&vein] { return LingMaiRules::Buy(vein).result; }});
  }
}

}  // namespace TOLVE::ContentTest
