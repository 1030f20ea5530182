#pragma once
// PaoShangBuyItemUI: buying goods from this year's market. The slider runs
// up to the most the trade money pays for and the hold takes, and opens on
// that count; the buy button buys the chosen count (none at 0) and closes.

#include <cstdint>
#include <vector>

#include "core/controllers/Popup.h"
#include "core/state/PaoShangInfo.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangBuyItemUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> buyText;
  engine::Ref<engine::Text> buyCountText;
  engine::Ref<engine::Slider> countSlider;
  engine::Ref<engine::Button> buyButton;  // OnBuyClick
  std::vector<engine::Ref<engine::Button>> closeButtons;

  paoShangItem item;
  std::int32_t buyCount = 0;

  void Setup(const paoShangItem& entry);
  void OnSilderValueChange();
  void OnBuyClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ButtonListeners buttons_;
  // The slider's listener, removed at destruction unless the slider has
  // gone first.
  engine::ListenerId sliderListener_ = 0;
};

}  // namespace TOLVE
