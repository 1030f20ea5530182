#include "screens/holding/XianYuGetedUI.h"

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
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
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) return;
  engine::DestroyChildren(parent);
  auto row = ResourceManager::Instance().Load<engine::Template>(XianYuTexts::kOwnedRowTemplate, ResourceType::Prefab);
  if (!row) {
    engine::Log::Error("holdings list: no row template " + std::string(XianYuTexts::kOwnedRowTemplate));
    return;
  }
  for (const XianYuData& data : GlobalConfig::XianYuConfig) {
    if (auto* item = row->InstantiateAs<XianYuGetedItem>(parent)) item->Setup(data);
  }
}

void XianYuGetedUI::OnClosing() {
  DataController::PopupClosed.Raise();
  // The main screen takes the popup-closed event as "back on the main
  // screen"; the list opens over the trade screen, which stays open, so the
  // trade run's notices go on showing.
  if (openedOver_ == PopupType::Paoshang) DataController::CurrentPopup = openedOver_;
}

}  // namespace TOLVE
