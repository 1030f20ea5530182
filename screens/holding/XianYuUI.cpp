#include "screens/holding/XianYuUI.h"

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "screens/traderun/PaoShangTexts.h"
#include "screens/holding/XianYuItem.h"
#include "screens/holding/XianYuTexts.h"

namespace TOLVE {

void XianYuUI::OnCreate() {
  listeners_.Add(DataController::XianYuChanged, [this] { OnHoldingsChanged(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

void XianYuUI::SetEndScreen(PaoShangEndUI* screen) { endScreen = screen; }

void XianYuUI::OnShow() {
  rows_.clear();
  if (engine::SceneObject* parent = itemParent.Get()) {
    engine::DestroyChildren(parent);
    auto row = ResourceManager::Instance().Load<engine::Template>(XianYuTexts::kShopRowTemplate, ResourceType::Prefab);
    if (row) {
      for (const XianYuData& data : GlobalConfig::XianYuConfig) {
        if (auto* item = row->InstantiateAs<XianYuItem>(parent)) {
          item->Setup(data);
          rows_.emplace_back(item);
        }
      }
    } else {
      engine::Log::Error("holdings shop: no row template " + std::string(XianYuTexts::kShopRowTemplate));
    }
  }
  RefreshMoney();
}

// A purchase spends the money every row's price is measured against.
void XianYuUI::OnHoldingsChanged() {
  RefreshMoney();
  for (const engine::Ref<XianYuItem>& row : rows_) {
    if (XianYuItem* item = row.Get()) item->Refresh();
  }
}

void XianYuUI::RefreshMoney() {
  if (engine::Text* text = yuanbaoText.Get()) {
    text->SetText(AmountText(DataController::PaoShang.yuanbao) + std::string(PaoShangTexts::kMoneySuffix));
  }
}

void XianYuUI::OnClosing() {
  PaoShangRules::EndAtShopClose();
  if (PaoShangEndUI* screen = endScreen.Get()) screen->Close();
}

}  // namespace TOLVE
