#pragma once
// StoreUI: the store page, one of the main screen's tab pages. It shows the
// spirit-stone and xianyuanshi balances and one row per good of the store
// table, built once when the page is created; the main screen hides the
// page rather than destroying it. The balances are redrawn each time the
// page shows and whenever either of them changes.

#include "core/amount/Currency.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "screens/common/TabPage.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class StoreUI : public TabPage {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::Text> lingshiText;
  engine::Ref<engine::Text> xysText;

  // One row per good of the store table.
  void Build() override;
  void RefreshBalances();
  // Listener of DataController::CurrencyChanged: only spirit stones and
  // xianyuanshi are shown.
  void OnCurrencyChanged(const Currency& change);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  engine::Subscription currencyChanged_;
};

}  // namespace TOLVE
