/*
 * Runs the holdings shop around its rows: showing it builds them from the table, and a
 * XianYuChanged event redraws the money and then each row. The rows don't refresh one another;
 * they rely on this screen to do so when one purchase changes what the others can afford. Closing
 * ends the trade run and then closes the end screen.
 */
#include "screens/holding/XianYuUI.h"

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/common/RowList.h"
#include "screens/holding/XianYuItem.h"
#include "screens/holding/XianYuTexts.h"
#include "screens/traderun/PaoShangEndUI.h"
#include "screens/traderun/PaoShangTexts.h"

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
  // The returned references are kept so that OnHoldingsChanged can reach the rows; each showing
  // replaces the list.
  rows_ = RowList::Build<XianYuItem>(itemParent.Get(), XianYuTexts::kShopRowTemplate, GlobalConfig::XianYuConfig);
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
  // The reference is empty if no end screen was set.
  if (PaoShangEndUI* screen = endScreen.Get()) screen->Close();
}

}  // namespace TOLVE
