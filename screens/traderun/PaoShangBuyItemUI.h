#pragma once
// PaoShangBuyItemUI: buying goods from this year's market. The slider runs
// up to the most the trade money pays for and the hold takes, and opens on
// that count; the buy button buys the chosen count (none at 0) and closes.

#include <cstdint>

#include "core/state/PaoShangInfo.h"
#include "engine/core/Object.h"
#include "screens/common/QuantityPopup.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangBuyItemUI : public QuantityPopup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> buyText;
  engine::Ref<engine::Text> buyCountText;

  paoShangItem item;
  std::int32_t buyCount = 0;

  void Setup(const paoShangItem& entry);
  void OnBuyClick() { OnConfirmClick(); }

 protected:
  void ShowCount(std::int32_t count) override;
  void Deal(std::int32_t count) override;
};

}  // namespace TOLVE
