#pragma once
// DropMoneyUI: the flying treasure, opened when the player catches it on
// the main screen. It offers experience (the tap experience now, without
// the tap multiplier, times a factor of the settings) and spirit stones (a
// base plus a step for every claim made today), paid after a rewarded
// video. The grant opens the reward popup and this panel closes when that
// is closed; the day's claim count goes up by one, under a key of its own
// for every local date, so the count starts at 0 each day.
//
// The three settings must be in the table: without one of them the panel
// offers nothing and pays nothing (and says why in the log).

#include "engine/core/Object.h"
#include "screens/bonus/BonusOfferUI.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class DropMoneyUI : public BonusOfferUI {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Text> lingshiText;

  void Refresh();
  void Grant() override;

  bool Granted() const { return granted; }

 protected:
  void OnShow() override;

 private:
  bool granted = false;
};

}  // namespace TOLVE
