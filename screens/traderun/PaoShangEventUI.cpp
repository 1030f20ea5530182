#include "screens/traderun/PaoShangEventUI.h"

#include <string>
#include <utility>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TOLVE {

void PaoShangEventUI::OnCreate() {
  for (const auto& close : closeButtons) buttons_.Add(close.Get(), [this] { Close(); });
}

void PaoShangEventUI::Show(std::function<void()> callback) {
  afterClose = std::move(callback);
  const std::int32_t index = DataController::PaoShang.eventIndex;
  const auto& events = GlobalConfig::PaoShangEventConfig;
  if (index < 0 || static_cast<std::size_t>(index) >= events.size()) {
    engine::Log::Error("trade event popup: no event " + std::to_string(index));
    Close();
    return;
  }
  eventData = events[static_cast<std::size_t>(index)];
  chosen_ = false;

  if (engine::Text* title = titleText.Get()) title->SetText(eventData.name);
  if (engine::Text* desc = descText.Get()) {
    desc->Owner()->SetActive(true);
    desc->SetText(eventData.desc);
  }
  if (engine::SceneObject* group = options.Get()) group->SetActive(true);
  if (engine::Text* result = optionResult.Get()) result->Owner()->SetActive(false);

  optionListeners_.Clear();
  SetUpOption(optionA, eventData.optionA);
  SetUpOption(optionB, eventData.optionB);
  if (engine::Button* c = optionC.Get()) {
    const bool shown = !eventData.optionC.option.empty();
    c->Owner()->SetActive(shown);
    if (shown) SetUpOption(optionC, eventData.optionC);
  }
}

void PaoShangEventUI::SetUpOption(const engine::Ref<engine::Button>& button, const PaoShangEventOption& option) {
  engine::Button* b = button.Get();
  if (!b) return;
  if (auto* label = b->Owner()->GetComponentInChildren<engine::Text>(true)) label->SetText(option.option);
  optionListeners_.Add(b, [this, option] { Choose(option); });
}

void PaoShangEventUI::Choose(const PaoShangEventOption& option) {
  // An event pays once, even for two presses in one frame.
  if (chosen_ || IsClosing()) return;
  chosen_ = true;
  if (engine::SceneObject* group = options.Get()) group->SetActive(false);
  if (engine::Text* desc = descText.Get()) desc->Owner()->SetActive(false);
  if (engine::Text* result = optionResult.Get()) {
    result->SetText(option.result);
    result->Owner()->SetActive(true);
  }
  PaoShangInfo& run = DataController::PaoShang;
  for (const Currency& reward : option.rewards) {
    if (reward.currency == Ids::kTradeMoney) {
      run.AddYuanbao(reward.count);
      DataController::PaoShangEventResolved.Raise();
    } else {
      DataController::Add(reward, PopupType::Paoshang);
    }
  }
}

void PaoShangEventUI::OnClosing() {
  if (!afterClose) return;
  auto then = std::move(afterClose);
  afterClose = nullptr;
  then();
}

}  // namespace TOLVE
