#pragma once
// StoreUI: the store page, one of the main screen's tab pages. It shows the
// spirit-stone and xianyuanshi balances and one row per good of the store
// table, built once when the page is created; the main screen hides the
// page rather than destroying it. The balances are redrawn each time the
// page shows and whenever either of them changes.

#include "core/amount/Currency.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class StoreUI : public engine::Component {
 public:
  // ---- Set in the template -----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Text> lingshiText;
  engine::Ref<engine::Text> xysText;

  // Builds one row per good, in table order, in place of whatever
  // itemParent held.
  void Build();
  void RefreshBalances();
  // Listener of DataController::CurrencyChanged: only spirit stones and
  // xianyuanshi are shown.
  void OnCurrencyChanged(const Currency& change);
  // Raises DataController::PopupClosed (when anyone listens), then hides the
  // page's object.
  void Close();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  engine::Subscription currencyChanged_;
};

}  // namespace TOLVE
