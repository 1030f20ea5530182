#pragma once
// The popups that choose a quantity with a slider before a deal: buying
// goods on a trade run, selling a lot of the cargo, buying in the store.
//
// The slider runs over the range the popup opens it on; its value, rounded
// down and kept within that range, is the chosen count, shown in the
// popup's texts whenever it moves. The confirm button deals the chosen count
// (nothing at 0) and closes the popup either way; the close buttons close
// it without dealing, as the Back key does. A closing popup deals nothing.

#include <cstdint>
#include <vector>

#include "core/controllers/Popup.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace TOLVE {

class QuantityPopup : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Slider> countSlider;
  engine::Ref<engine::Button> confirmButton;              // OnConfirmClick
  std::vector<engine::Ref<engine::Button>> closeButtons;  // close without a deal

  // The slider's value-changed handler: takes the chosen count and shows it.
  void OnSilderValueChange();
  // Deals the chosen count (nothing at 0), then closes.
  void OnConfirmClick();

  // The base's template fields (the slider, the buttons, the destroy time).
  template <class T>
  static void BindFields(engine::ComponentRegistry::Registration<T>& registration) {
    registration.Field("countSlider", &T::countSlider)
        .Field("confirmButton", &T::confirmButton)
        .Field("closeButtons", &T::closeButtons)
        .Field("destroyTime", &T::destroyTime);
  }

 protected:
  // The slider runs in whole numbers from min to max and stands at value;
  // the count it stands at is shown at once.
  void OpenRange(std::int32_t min, std::int32_t max, std::int32_t value);
  // Shows the chosen count in the popup's texts.
  virtual void ShowCount(std::int32_t count) = 0;
  // Deals count units; count is above 0.
  virtual void Deal(std::int32_t count) = 0;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  // The slider's value rounded down, within the range (0 without a slider):
  // a float slider cannot hold every large count exactly.
  std::int32_t SliderCount() const;

  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
  std::int32_t count_ = 0;
  ButtonListeners buttons_;
  // The slider's listener, removed at destruction unless the slider has
  // gone first.
  engine::ListenerId sliderListener_ = 0;
};

}  // namespace TOLVE
