#pragma once
// A scripted player for the economy simulation. It plays on the game state
// directly, doing what the screens do when their buttons are pressed (the
// tap zone, the realm upgrade, the training attack and automatic-fight
// buttons, the vein and companion rows), and runs the scene controller's
// one-second tick itself.
//
// Each simulated second it:
// 1. taps `tapsPerSecond` times: on the cultivation zone, or, while only
//    spirit stones hold back the next break-through, on the attack button of
//    the training area whose current enemy pays the most stones per hit;
// 2. runs the tick (game clock, incomes, trips, training, secret realms);
// 3. buys automatic fight for the next enemy of each open training area it
//    can afford;
// 4. breaks through while it can pay both prices;
// 5. buys the cheapest vein or companion step it can afford while keeping
//    the next break-through's price of that currency;
// 6. ends the frame (the save commit of the running game).

#include <cstdint>
#include <string>
#include <vector>

#include "core/amount/Currency.h"

namespace TOLVE::ContentTest {

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(int tapsPerSecond) : tapsPerSecond_(tapsPerSecond) {}

  // One simulated second; returns the realm levels reached in it.
  std::vector<std::int64_t> PlaySecond();

  std::int64_t Level() const;
  int TrainingTaps() const { return trainingTaps_; }
  int Purchases() const { return purchases_; }

 private:
  struct Offer {
    enum class Kind { Vein, Companion } kind;
    std::size_t row;
    Currency price;
  };

  bool OnlyStonesHoldBack() const;
  void TapCultivation();
  void TapTraining();
  void Tick();
  void BuyAutomaticFights();
  std::vector<std::int64_t> BreakThrough();
  bool BuyCheapestOffer();
  std::vector<Offer> Offers() const;
  void Buy(const Offer& offer);

  int tapsPerSecond_;
  int trainingTaps_ = 0;
  int purchases_ = 0;
};

}  // namespace TOLVE::ContentTest
