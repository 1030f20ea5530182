#pragma once
// PaoShangSellItemUI: selling a lot of the cargo at this year's price. The
// slider runs from 1 to the units of the lot and opens on all of them; the
// sell button sells the chosen count and closes.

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

class PaoShangSellItemUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> sellText;
  engine::Ref<engine::Text> sellCountText;
  engine::Ref<engine::Slider> countSlider;
  engine::Ref<engine::Button> sellButton;  // OnSellClick
  std::vector<engine::Ref<engine::Button>> closeButtons;

  paoShangLot lot;
  paoShangItem marketItem;
  std::int32_t sellCount = 0;

  void Setup(const paoShangLot& carried, const paoShangItem& marketEntry);
  void OnSilderValueChange();
  void OnSellClick();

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
