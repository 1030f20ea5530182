/*
 * Shows the name of the realm reached and hands control back to the caller through a callback that
 * runs at most once for each Setup.
 */
#include "screens/breakthrough/LevelUpSuccessUI.h"

#include <utility>

#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/breakthrough/BreakthroughTexts.h"

namespace TOLVE {

void LevelUpSuccessUI::OnCreate() {
  if (closeButton) closeButton->AddListener([this] { Close(); });
  AddBackControl(closeButton.Get());
}

void LevelUpSuccessUI::Setup(std::string realmName, std::function<void()> callback) {
  if (levelText) levelText->SetText(engine::Format(BreakthroughTexts::kRealmReachedFormat, realmName));
  onClose = std::move(callback);
}

void LevelUpSuccessUI::OnClosing() {
  if (!onClose) return;
  auto callback = std::move(onClose);
  // Cleared before the call because a moved-from std::function has no specified content; a
  // repeated OnClosing then finds nothing to run.
  onClose = nullptr;
  callback();
}


}  // namespace TOLVE
