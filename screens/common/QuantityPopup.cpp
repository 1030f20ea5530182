/*
 * Keeps count_ in step with the slider and deals that count on confirm. OpenRange sets the limits
 * that SliderCount clamps to, so a popup calls it before the count means anything.
 */
#include "screens/common/QuantityPopup.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace TOLVE {

void QuantityPopup::OnCreate() {
  buttons_.Add(confirmButton.Get(), [this] { OnConfirmClick(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
  if (engine::Slider* slider = countSlider.Get()) {
    sliderListener_ = slider->ValueChanged().Add([this](float) { OnSilderValueChange(); });
  }
}

void QuantityPopup::OnDestroy() {
  buttons_.Clear();
  if (engine::Slider* slider = countSlider.Get()) slider->ValueChanged().Remove(sliderListener_);
  Popup::OnDestroy();
}

void QuantityPopup::OpenRange(std::int32_t min, std::int32_t max, std::int32_t value) {
  min_ = min;
  max_ = max;
  if (engine::Slider* slider = countSlider.Get()) {
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(static_cast<float>(max));
    slider->SetMinValue(static_cast<float>(min));
    slider->SetValueWithoutNotify(static_cast<float>(value));
  }
  // The value was set without notifying, so the count is taken and shown by hand, even when the
  // slider has not moved.
  OnSilderValueChange();
}

std::int32_t QuantityPopup::SliderCount() const {
  const engine::Slider* slider = countSlider.Get();
  if (!slider) return 0;
  const double value = std::floor(static_cast<double>(slider->Value()));
  // Written as a negation so that a not-a-number value also gives min_.
  if (!(value > static_cast<double>(min_))) return min_;
  // Compared before the cast: a max of 2147483647 becomes 2147483648 as a float, which an int32
  // cannot hold, and max_ is returned instead.
  if (value >= static_cast<double>(max_)) return max_;
  return static_cast<std::int32_t>(value);
}

void QuantityPopup::OnSilderValueChange() {
  count_ = SliderCount();
  ShowCount(count_);
}

void QuantityPopup::OnConfirmClick() {
  // A second press while the popup is closing must not deal again.
  if (IsClosing()) return;
  if (count_ > 0) Deal(count_);
  Close();
}

}  // namespace TOLVE
