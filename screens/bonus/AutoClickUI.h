#pragma once
// AutoClickUI: auto-cultivation for a rewarded video. The grant sets the
// auto-click time to the configured seconds (it replaces whatever is left,
// which the main loop lets fall below zero), counts towards the daily
// auto-click mission and closes the panel.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "screens/bonus/BonusOfferUI.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class AutoClickUI : public BonusOfferUI {
 public:
  // ---- Set in the template (optional) -------------------------------------------
  // The offer's wording, with the time granted.
  engine::Ref<engine::Text> offerText;

  void Grant() override;

  // The time of the offer as the panel words it.
  static std::string DurationText(std::int32_t seconds);

 protected:
  void OnCreate() override;
};

}  // namespace TOLVE
