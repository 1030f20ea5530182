#include "screens/traderun/PaoShangBuyItemUI.h"

#include <cmath>
#include <string>

#include "core/rules/PaoShangRules.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangBuyItemUI::OnCreate() {
  buttons_.Add(buyButton.Get(), [this] { OnBuyClick(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
  if (engine::Slider* slider = countSlider.Get()) {
    sliderListener_ = slider->ValueChanged().Add([this](float) { OnSilderValueChange(); });
  }
}

void PaoShangBuyItemUI::OnDestroy() {
  if (engine::Slider* slider = countSlider.Get()) slider->ValueChanged().Remove(sliderListener_);
  Popup::OnDestroy();
}

void PaoShangBuyItemUI::Setup(const paoShangItem& entry) {
  item = entry;
  const std::int32_t most = PaoShangRules::QueryBuy(item).most;
  if (engine::Slider* slider = countSlider.Get()) {
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(static_cast<float>(most));
    // With nothing to buy the slider stays at 0; otherwise it starts at 1.
    slider->SetMinValue(most > 0 ? 1.0f : 0.0f);
    slider->SetValueWithoutNotify(static_cast<float>(most));
  }
  OnSilderValueChange();
}

void PaoShangBuyItemUI::OnSilderValueChange() {
  const engine::Slider* slider = countSlider.Get();
  buyCount = slider ? static_cast<std::int32_t>(std::floor(slider->Value())) : 0;
  if (engine::Text* text = buyText.Get()) {
    text->SetText(engine::Format(PaoShangTexts::kBuyFormat, item.name, Number::MultiplyInt(item.price, buyCount).ToString()));
  }
  if (engine::Text* text = buyCountText.Get()) text->SetText(std::to_string(buyCount) + std::string(PaoShangTexts::kCountSuffix));
}

void PaoShangBuyItemUI::OnBuyClick() {
  if (IsClosing()) return;
  // A count of 0 buys nothing; the popup closes either way.
  if (buyCount > 0) PaoShangRules::BuyGoods(item, buyCount);
  Close();
}

}  // namespace TOLVE
