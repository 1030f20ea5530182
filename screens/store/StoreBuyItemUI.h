#pragma once
// StoreBuyItemUI: the quantity popup of a store good paid in a currency.
//
// The slider runs from 0 to the most units the balance pays for; the texts
// show the price of the chosen quantity. Buying goes through the store's
// rules, which check the balance again (it may have changed since the popup
// opened): a balance that no longer pays shows the not-enough toast. Buying
// nothing just closes the popup; a popup that is closing buys nothing.

#include <cstdint>

#include "core/config/ConfigRecords.h"
#include "engine/core/Object.h"
#include "screens/common/QuantityPopup.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class StoreBuyItemUI : public QuantityPopup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> buyText;
  engine::Ref<engine::Text> buyCountText;

  // ---- Set by the code --------------------------------------------------------
  StoreItemData data;
  std::int32_t count = 0;

  void Setup(const StoreItemData& good);
  void OnBuyClick() { OnConfirmClick(); }

 protected:
  void ShowCount(std::int32_t chosen) override;
  void Deal(std::int32_t chosen) override;
};

}  // namespace TOLVE
