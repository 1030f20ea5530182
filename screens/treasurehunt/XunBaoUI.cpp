/*
 * Runs the treasure hunt popup. OnCreate connects each draw button to OnXunBaoClick with its own
 * count; a click asks XunBaoRules::Hunt, and a successful hunt leads to new prize rows and a
 * redrawn token balance. Each listener is kept with its button, so OnDestroy can take them off in
 * one loop.
 */
#include "screens/treasurehunt/XunBaoUI.h"

#include <string>

#include "core/GameIds.h"
#include "core/rules/XunBaoRules.h"
#include "core/state/DataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/RowList.h"
#include "screens/common/RuleFeedback.h"
#include "screens/treasurehunt/XunBaoItem.h"
#include "screens/treasurehunt/XunBaoTexts.h"

namespace TOLVE {

void XunBaoUI::OnCreate() {
  for (const DrawButton& draw : drawButtons) {
    engine::Button* button = draw.button.Get();
    if (!button) continue;
    // Copied, so that the listener owns its number and holds no reference into drawButtons.
    const std::int32_t count = draw.count;
    listeners_.emplace_back(draw.button, button->AddListener([this, count] { OnXunBaoClick(count); }));
  }
  if (engine::Button* button = closeButton.Get()) {
    listeners_.emplace_back(closeButton, button->AddListener([this] { Close(); }));
  }
  AddBackControl(closeButton.Get());
}

void XunBaoUI::OnDestroy() {
  for (auto& [button, id] : listeners_) {
    if (engine::Button* b = button.Get()) b->RemoveListener(id);
  }
  listeners_.clear();
  Popup::OnDestroy();
}

void XunBaoUI::OnShow() {
  RefreshTokens();
  DataController::CurrentPopup = PopupType::XunBao;
}

void XunBaoUI::OnClosing() { DataController::PopupClosed.Raise(); }

void XunBaoUI::RefreshTokens() {
  if (engine::Text* t = xblText.Get()) {
    t->SetText(std::string(XunBaoTexts::kTokenPrefix) + DataController::GetAmount(Ids::kHuntToken).ToString());
  }
}

void XunBaoUI::OnXunBaoClick(std::int32_t count) {
  // A click that arrives while the popup closes must not spend tokens.
  if (IsClosing()) return;
  const XunBaoRules::HuntResult hunt = XunBaoRules::Hunt(count);
  if (!hunt.result) {
    ShowRefusal(hunt.result);
    return;
  }

  // The prizes are paid already, even those whose row cannot be shown.
  RowList::Build<XunBaoItem>(itemParent.Get(), XunBaoTexts::kRowTemplate, hunt.drawn);
  // Comes after the hunt, which has changed the balance.
  RefreshTokens();
}

}  // namespace TOLVE
