#include "screens/holding/XianYuGetedUI.h"

#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "engine/ui/Button.h"
#include "screens/common/RowList.h"
#include "screens/holding/XianYuGetedItem.h"
#include "screens/holding/XianYuTexts.h"

namespace TOLVE {

void XianYuGetedUI::OnCreate() {
  openedOver_ = DataController::CurrentPopup;
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

void XianYuGetedUI::OnShow() {
  RowList::Build<XianYuGetedItem>(itemParent.Get(), XianYuTexts::kOwnedRowTemplate, GlobalConfig::XianYuConfig);
}

void XianYuGetedUI::OnClosing() {
  DataController::PopupClosed.Raise();
  // The main screen takes the popup-closed event as "back on the main
  // screen"; the list opens over the trade screen, which stays open, so the
  // trade run's notices go on showing.
  if (openedOver_ == PopupType::Paoshang) DataController::CurrentPopup = openedOver_;
}

}  // namespace TOLVE
