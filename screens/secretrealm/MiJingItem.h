#pragma once
// MiJingItem: one secret realm on the secret-realm page.
//
// The enter button asks the secret realms' rules (core/rules/MiJingRules.h)
// to enter, and shows the no-ticket, not-enough or failure toast they call
// for; rewards show as floating gains. Tickets come back one at a time
// through the scene controller's timers; the row redraws its tickets and
// the wait for the next one once a second from its own frame time, and its
// tickets after each entry. It listens to no event.

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "engine/base/Event.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

struct MiJingTime;

class MiJingItem : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> countText;        // tickets: current/maximum
  engine::Ref<engine::Text> costText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> remainTimeText;   // the wait for the next ticket
  engine::Ref<engine::Text> probabilityText;
  engine::Ref<engine::Button> enterButton;    // StartMijing
  // The icon beside the price; it shows the price's currency (optional).
  engine::Ref<engine::Image> costIcon;

  // ---- Set by the code ---------------------------------------------------------
  MiJingData data;
  // -1 until Setup.
  std::int32_t index = -1;
  float refreshTimer = 0;

  // Called by MiJingUI::Build with the realm's row and its index in the
  // secret-realm table (and in DataController::MiJingRecords).
  void Setup(const MiJingData& row, std::int32_t rowIndex);
  // The wait for the next ticket and the tickets.
  void RefreshTimer();
  // The tickets alone, and the enter button's look: unpayable while there
  // is no ticket or the balance does not cover the price.
  void RefreshTickets();

  // The enter button.
  void StartMijing();

  // ---- Texts ---------------------------------------------------------------------
  // The chance of success as the player reads it: 0.8 -> "80%".
  static std::string ProbabilityText(float probability);
  // One reward a line, "<name> x<amount>", as listed (without Spirit Root).
  static std::string RewardListText(const std::vector<Currency>& rewards);
  // Whole seconds as hours, minutes and seconds; below 0 reads as 0.
  static std::string CountdownText(std::int32_t seconds);

 protected:
  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  // The realm's record, or null before Setup (or when the records do not
  // reach the row, which LoadAll never allows).
  const MiJingTime* Record() const;

  engine::ListenerId enterListener_ = 0;
  engine::Subscriptions balances_;
};

}  // namespace TOLVE
