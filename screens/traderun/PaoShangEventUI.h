#pragma once
// PaoShangEventUI: an event of the trade run, with two or three choices.
// Choosing one shows its outcome and pays its rewards once (trade money into
// the run, anything else into the balances); closing, with or without a
// choice, runs the trade screen's follow-up (the price-tag hint).

#include <cstddef>
#include <functional>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangEventUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Text> optionResult;
  // The group of the option buttons.
  engine::Ref<engine::SceneObject> options;
  engine::Ref<engine::Button> optionA;
  engine::Ref<engine::Button> optionB;
  engine::Ref<engine::Button> optionC;
  std::vector<engine::Ref<engine::Button>> closeButtons;

  // The event the last travel drew (PaoShangRules::PendingEvent).
  PaoShangEventData eventData;
  // Runs when the popup closes.
  std::function<void()> afterClose;

  // Shows the event drawn by the last travel; callback runs at the close.
  // An event index outside the table closes the popup at once.
  void Show(std::function<void()> callback);

  bool Chosen() const { return chosen_; }

 protected:
  void OnCreate() override;
  // Runs afterClose.
  void OnClosing() override;

 private:
  // Option 0, 1 or 2 (A, B, C) of the event.
  void Choose(std::size_t option);
  void SetUpOption(const engine::Ref<engine::Button>& button, std::size_t option);

  ButtonListeners buttons_;
  ButtonListeners optionListeners_;
  bool chosen_ = false;
};

}  // namespace TOLVE
