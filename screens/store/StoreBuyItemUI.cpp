#include "screens/store/StoreBuyItemUI.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/amount/Currency.h"
#include "core/rules/StoreRules.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/common/RuleFeedback.h"
#include "screens/store/StoreTexts.h"

namespace TOLVE {

void StoreBuyItemUI::OnCreate() {
  if (engine::Slider* slider = countSlider.Get()) {
    sliderListener_ = slider->ValueChanged().Add([this](float) { OnSilderValueChange(); });
  }
  if (engine::Button* b = buyButton.Get()) buyListener_ = b->AddListener([this] { OnBuyClick(); });
  if (engine::Button* b = closeButton.Get()) closeListener_ = b->AddListener([this] { Close(); });
  AddBackControl(closeButton.Get());
}

void StoreBuyItemUI::OnDestroy() {
  if (engine::Slider* slider = countSlider.Get()) slider->ValueChanged().Remove(sliderListener_);
  if (engine::Button* b = buyButton.Get()) b->RemoveListener(buyListener_);
  if (engine::Button* b = closeButton.Get()) b->RemoveListener(closeListener_);
  Popup::OnDestroy();
}

void StoreBuyItemUI::Setup(const StoreItemData& good) {
  data = good;
  if (data.price.count.rawValue <= 0) {
    engine::Log::Error("store row " + data.id + ": a unit price of " + data.price.count.ToString());
  }
  maxCount_ = StoreRules::QueryQuantity(data).maxUnits;
  if (engine::Slider* slider = countSlider.Get()) {
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(maxCount_));
    slider->SetValueWithoutNotify(0);
  }
  OnSilderValueChange();
}

void StoreBuyItemUI::OnSilderValueChange() {
  const double value = countSlider ? std::floor(static_cast<double>(countSlider->Value())) : 0.0;
  if (!(value > 0)) {
    count = 0;
  } else if (value >= static_cast<double>(maxCount_)) {
    count = maxCount_;
  } else {
    count = static_cast<std::int32_t>(value);
  }
  const Number total = Number::MultiplyInt(data.price.count, count);
  if (engine::Text* t = buyText.Get()) {
    t->SetText(engine::Format(StoreTexts::kBuyFormat, data.name, total.ToString(), data.price.GetDisplayName()));
  }
  if (engine::Text* t = buyCountText.Get()) t->SetText(std::to_string(count) + std::string(StoreTexts::kCountSuffix));
}

void StoreBuyItemUI::OnBuyClick() {
  if (IsClosing()) return;
  if (count > 0) ShowRefusal(StoreRules::Buy(data, count));
  Close();
}

}  // namespace TOLVE
