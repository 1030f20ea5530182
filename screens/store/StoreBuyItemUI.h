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
#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace TOLVE {

class StoreBuyItemUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> buyText;
  engine::Ref<engine::Text> buyCountText;
  engine::Ref<engine::Slider> countSlider;
  engine::Ref<engine::Button> buyButton;    // OnBuyClick
  engine::Ref<engine::Button> closeButton;  // closes without buying

  // ---- Set by the code --------------------------------------------------------
  StoreItemData data;
  std::int32_t count = 0;

  void Setup(const StoreItemData& good);
  // The slider's value-changed handler.
  void OnSilderValueChange();
  void OnBuyClick();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The slider's maximum as a whole number: a float slider cannot hold
  // every large count exactly, and the count never goes past it.
  std::int32_t maxCount_ = 0;
  engine::ListenerId sliderListener_ = 0;
  engine::ListenerId buyListener_ = 0;
  engine::ListenerId closeListener_ = 0;
};

}  // namespace TOLVE
