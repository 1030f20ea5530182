/*
 * Rebuilds the rows from the mission table on each show, marks the missions panel as the current
 * popup, and raises PopupClosed when it starts closing.
 */
#include "screens/mission/MissionUI.h"

#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "engine/ui/Button.h"
#include "screens/common/RowList.h"
#include "screens/mission/MissionItem.h"
#include "screens/mission/MissionTexts.h"

namespace TOLVE {

void MissionUI::OnCreate() {
  if (engine::Button* b = closeButton.Get()) closeListener = b->AddListener([this] { Close(); });
  AddBackControl(closeButton.Get());
}

void MissionUI::OnDestroy() {
  if (engine::Button* b = closeButton.Get()) b->RemoveListener(closeListener);
  // The base class has its own teardown, so an override must pass the call on.
  Popup::OnDestroy();
}

void MissionUI::OnShow() {
  items = RowList::Build<MissionItem>(itemParent.Get(), MissionTexts::kRowTemplate, GlobalConfig::MissionConfig);
  DataController::CurrentPopup = PopupType::Mission;
}

void MissionUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
