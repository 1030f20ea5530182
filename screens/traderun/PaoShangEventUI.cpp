/*
 * Shows the pending trade event with its options, then swaps them for the result of the chosen
 * one. Show fills the popup and wires the buttons, Choose applies the choice, and OnClosing runs
 * the caller's callback.
 */
#include "screens/traderun/PaoShangEventUI.h"

#include <string>
#include <utility>

#include "core/rules/PaoShangRules.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TOLVE {

void PaoShangEventUI::OnCreate() {
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

void PaoShangEventUI::Show(std::function<void()> callback) {
  // Stored before the event lookup, so the early Close below already has a callback to run.
  afterClose = std::move(callback);
  const PaoShangEventData* pending = PaoShangRules::PendingEvent();
  if (!pending) {
    engine::Log::Error("trade event popup: no event to show");
    Close();
    return;
  }
  // A copy, so the option texts do not depend on the rules still holding this event as pending
  // after the choice.
  eventData = *pending;
  chosen_ = false;

  if (engine::Text* title = titleText.Get()) title->SetText(eventData.name);
  if (engine::Text* desc = descText.Get()) {
    desc->Owner()->SetActive(true);
    desc->SetText(eventData.desc);
  }
  if (engine::SceneObject* group = options.Get()) group->SetActive(true);
  if (engine::Text* result = optionResult.Get()) result->Owner()->SetActive(false);

  // Without this, a second Show would leave the old handlers on the buttons beside the new ones.
  optionListeners_.Clear();
  SetUpOption(optionA, 0);
  SetUpOption(optionB, 1);
  // The third option is optional: an event with two hides this button.
  if (engine::Button* c = optionC.Get()) {
    const bool shown = PaoShangRules::OptionOf(eventData, 2) != nullptr;
    c->Owner()->SetActive(shown);
    if (shown) SetUpOption(optionC, 2);
  }
}

void PaoShangEventUI::SetUpOption(const engine::Ref<engine::Button>& button, std::size_t option) {
  engine::Button* b = button.Get();
  const PaoShangEventOption* shown = PaoShangRules::OptionOf(eventData, option);
  if (!b || !shown) return;
  if (auto* label = b->Owner()->GetComponentInChildren<engine::Text>(true)) label->SetText(shown->option);
  optionListeners_.Add(b, [this, option] { Choose(option); });
}

void PaoShangEventUI::Choose(std::size_t option) {
  // An event pays once, even for two presses in one frame.
  if (chosen_ || IsClosing()) return;
  const PaoShangEventOption* shown = PaoShangRules::OptionOf(eventData, option);
  if (!shown || !PaoShangRules::ChooseEvent(option)) return;
  // Set only once the rules accept the choice, so after a refusal the player can pick again.
  chosen_ = true;
  if (engine::SceneObject* group = options.Get()) group->SetActive(false);
  if (engine::Text* desc = descText.Get()) desc->Owner()->SetActive(false);
  if (engine::Text* result = optionResult.Get()) {
    result->SetText(shown->result);
    result->Owner()->SetActive(true);
  }
}

void PaoShangEventUI::OnClosing() {
  if (!afterClose) return;
  // Moved out and cleared before the call, so the callback runs at most once and no member is
  // touched after it returns.
  auto then = std::move(afterClose);
  afterClose = nullptr;
  then();
}

}  // namespace TOLVE
