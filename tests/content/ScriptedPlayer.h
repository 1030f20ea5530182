#pragma once
// A scripted player for the headless economy run. It plays a fresh save
// through the game's own rules (core/rules) and its own one-second tick,
// exactly what the screens call when their buttons are pressed; it holds no
// copy of a rule.
//
// Each simulated second it:
// 1. follows the tutorial while it runs: reads each story dialog (a few
//    seconds a line), and does what the tutorial asks next;
// 2. taps the cultivation zone `tapsPerSecond` times, unless a dialog, the
//    break-through screens or a duel keep it busy;
// 3. runs the scene's one-second tick (clock, incomes, timed features);
// 4. takes the main quest's reward when its goal is reached;
// 5. breaks through while both prices are covered;
// 6. fights the next duel when its taps would win the race, and takes the
//    reward;
// 7. buys the cheapest offer it can afford while keeping what the next
//    break-through needs of that currency;
// 8. ends the frame (the save commit of the running game).
//
// It watches no rewarded videos, so the auto-click, the tap multiplier and
// the flying treasure never come into play: the pace is that of a player
// who never watches one. Features open to it as the tutorial shows their
// buttons. Purchases come from offer sources, one per feature; a feature
// whose rules are in core joins the run with one more source
// (AddOffers).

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
  void TakeQuestRewards();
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

// The spirit veins' offers: buy or level every open vein.
void VeinOffers(std::vector<Candidate>& out);

}  // namespace TOLVE::ContentTest
