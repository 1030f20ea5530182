#include "screens/store/CurrencyUI.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "screens/common/PanelInput.h"

namespace TOLVE {

void CurrencyUI::Show(std::string title, std::string description) {
  if (engine::Text* t = titleText.Get()) t->SetText(std::move(title));
  if (engine::Text* t = descText.Get()) t->SetText(std::move(description));
  closed = false;
  elapsed = 0;
}

void CurrencyUI::OnUpdate(float dt) {
  elapsed += dt;
  if (engine::Input::PointerDownThisFrame() && MayClose()) Close();
}

bool CurrencyUI::OnBackKey() {
  if (!MayClose()) return false;
  Close();
  return true;
}

// Closing raises no popup-closed event: the store page stays the current
// popup behind it.
void CurrencyUI::OnClosing() { closed = true; }

}  // namespace TOLVE
