/*
 * Shows two balances above the rows built from GlobalConfig::StoreConfig. Showing the page and
 * changes to either currency both lead to RefreshBalances, which reads the amounts anew from
 * DataController.
 */
#include "screens/store/StoreUI.h"

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "engine/ui/Text.h"
#include "screens/common/RowList.h"
#include "screens/store/StoreItem.h"
#include "screens/store/StoreTexts.h"

namespace TOLVE {

void StoreUI::OnCreate() {
  currencyChanged_ = engine::Subscription(DataController::CurrencyChanged, [this](Currency c) { OnCurrencyChanged(c); });
  TabPage::OnCreate();
}

void StoreUI::OnShow() { RefreshBalances(); }

// The subscription's callback holds a bare this, so it ends with the page.
void StoreUI::OnDestroy() { currencyChanged_.Reset(); }

void StoreUI::Build() {
  RowList::Build<StoreItem>(itemParent.Get(), StoreTexts::kRowTemplate, GlobalConfig::StoreConfig);
}

void StoreUI::RefreshBalances() {
  if (engine::Text* t = lingshiText.Get()) t->SetText(DataController::GetAmount(Ids::kLingshi).ToString());
  if (engine::Text* t = xysText.Get()) t->SetText(DataController::GetAmount(Ids::kXianyuanshi).ToString());
}

void StoreUI::OnCurrencyChanged(const Currency& change) {
  // The change only serves as a signal: its amount is not used, and both texts are redrawn
  // whichever of the two currencies moved.
  if (change.currency == Ids::kLingshi || change.currency == Ids::kXianyuanshi) RefreshBalances();
}

}  // namespace TOLVE
