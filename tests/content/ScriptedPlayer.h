#pragma once
// A scripted player for the headless economy run. It plays a fresh save
// through the game's own rules (core/rules) and its own one-second tick,
// exactly what the screens call when their buttons are pressed; it holds no
// copy of a rule.
//
// Each simulated second it:
// 1. follows the tutorial while it runs: reads each story dialog (a few
//    seconds a line), and does what the tutorial asks next;
// 2. taps `tapsPerSecond` times, unless a dialog, the break-through screens
//    or a duel keep it busy: on the cultivation zone, or, while only spirit
//    stones hold back the next break-through, on the attack button of the
//    training area whose enemy pays the most stones a hit;
// 3. runs the scene's one-second tick (clock, incomes, timed features);
// 4. takes what is there to take: the main quest's reward, the daily
//    missions' rewards, the wandering trips' extra drops;
// 5. breaks through while both prices are covered;
// 6. fights the next duel when its taps would win the race, and takes the
//    reward;
// 7. buys the cheapest offer it can afford while keeping what the next
//    break-through needs of that currency;
// 8. ends the frame (the save commit of the running game).
//
// It watches no rewarded videos, so the auto-click, the tap multiplier, the
// flying treasure and everything priced in videos never come into play: the
// pace is that of a player who never watches one. It plays no trade run
// (and so buys no holdings), brews no pills and re-rolls no attributes.
// Features open to it as the tutorial shows their buttons. Purchases come
// from offer sources, one per feature (AddOffers; AllOffers below adds
// every one there is).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/amount/Currency.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::ContentTest {

// One line of the run's log.
struct PlayEvent {
  enum class Kind { Tutorial, BreakThrough, Purchase, Reward };
  int second = 0;
  Kind kind = Kind::Tutorial;
  std::string what;
  Currency amount;  // a purchase's price, a reward's grant
};

// Something the player could buy now.
struct Candidate {
  std::string what;
  Currency price;
  std::function<RuleResult()> buy;
};

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(int tapsPerSecond);

  // A feature's purchases: asked for its offers each time the player looks
  // for the next thing to buy.
  using OfferSource = std::function<void(std::vector<Candidate>&)>;
  void AddOffers(OfferSource source);

  // One simulated second (see the file comment).
  void PlaySecond();

  int Second() const { return second_; }
  std::int64_t Level() const;
  const std::vector<PlayEvent>& Events() const { return events_; }

 private:
  void FollowTutorial();
  void Tap();
  bool TapTraining();
  void TakeRewards();
  void BreakThrough();
  void FightNextDuel();
  bool BuyCheapest();
  void Log(PlayEvent::Kind kind, std::string what, Currency amount = Currency());

  int tapsPerSecond_;
  int second_ = 0;
  int busy_ = 0;  // seconds the player is kept from tapping
  std::vector<OfferSource> sources_;
  std::vector<PlayEvent> events_;
};

// The offer sources, one per feature.
void VeinOffers(std::vector<Candidate>& out);        // buy or level every open vein
void CompanionOffers(std::vector<Candidate>& out);   // get or level every open companion
void TechniqueOffers(std::vector<Candidate>& out);   // learn the open techniques priced in experience
void ArtifactOffers(std::vector<Candidate>& out);    // buy or level artifacts with their materials
void TripOffers(std::vector<Candidate>& out);        // start every open trip that is not running
void AutoFightOffers(std::vector<Candidate>& out);   // automatic fight for the next enemy of each area
void SecretRealmOffers(std::vector<Candidate>& out); // enter a secret realm while it has tickets
void StoreOffers(std::vector<Candidate>& out);       // store goods of spirit stones, bought with currency
void HuntOffers(std::vector<Candidate>& out);        // one treasure hunt per hunt token
// Every source above, in that order.
void AllOffers(ScriptedPlayer& player);

}  // namespace TOLVE::ContentTest
