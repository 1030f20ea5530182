#pragma once
// PaoShangSellItemUI: selling a lot of the cargo at this year's price. The
// slider runs from 1 to the units of the lot and opens on all of them; the
// sell button sells the chosen count and closes.

#include <cstdint>

#include "core/state/PaoShangInfo.h"
#include "engine/core/Object.h"
#include "screens/common/QuantityPopup.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangSellItemUI : public QuantityPopup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> sellText;
  engine::Ref<engine::Text> sellCountText;

  paoShangLot lot;
  paoShangItem marketItem;
  std::int32_t sellCount = 0;

  void Setup(const paoShangLot& carried, const paoShangItem& marketEntry);
  void OnSellClick() { OnConfirmClick(); }

 protected:
  void ShowCount(std::int32_t count) override;
  void Deal(std::int32_t count) override;
};

}  // namespace TOLVE
