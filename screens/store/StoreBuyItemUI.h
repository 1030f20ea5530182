#pragma once
// StoreBuyItemUI: the quantity popup of a store good paid in a currency.
//
// The slider runs from 0 to the most units the balance pays for; the texts
// show the price of the chosen quantity. Buying spends the price of that
// many units and adds their goods in one step, and counts one store
// purchase for the daily missions however many units it buys. Buying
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

  // The most units a balance pays for at a unit price: the whole part of
  // balance / price, held to 0 .. the largest 32-bit integer (0 for a price
  // of 0 or less, which the tables never hold).
  static std::int32_t MaxAffordable(const Number& balance, const Number& unitPrice);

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
