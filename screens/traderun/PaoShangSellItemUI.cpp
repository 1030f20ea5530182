#include "screens/traderun/PaoShangSellItemUI.h"

#include <cmath>
#include <string>

#include "core/rules/PaoShangRules.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangSellItemUI::OnCreate() {
  buttons_.Add(sellButton.Get(), [this] { OnSellClick(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
  if (engine::Slider* slider = countSlider.Get()) {
    sliderListener_ = slider->ValueChanged().Add([this](float) { OnSilderValueChange(); });
  }
}

void PaoShangSellItemUI::OnDestroy() {
  if (engine::Slider* slider = countSlider.Get()) slider->ValueChanged().Remove(sliderListener_);
  Popup::OnDestroy();
}

void PaoShangSellItemUI::Setup(const paoShangLot& carried, const paoShangItem& marketEntry) {
  lot = carried;
  marketItem = marketEntry;
  const std::int32_t units = lot ? lot->count : 0;
  if (engine::Slider* slider = countSlider.Get()) {
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(static_cast<float>(units));
    slider->SetMinValue(units > 0 ? 1.0f : 0.0f);
    slider->SetValueWithoutNotify(static_cast<float>(units));
  }
  OnSilderValueChange();
}

void PaoShangSellItemUI::OnSilderValueChange() {
  const engine::Slider* slider = countSlider.Get();
  sellCount = slider ? static_cast<std::int32_t>(std::floor(slider->Value())) : 0;
  if (engine::Text* text = sellText.Get()) {
    text->SetText(engine::Format(PaoShangTexts::kSellFormat, lot ? lot->item.name : marketItem.name,
                                 Number::MultiplyInt(marketItem.price, sellCount).ToString()));
  }
  if (engine::Text* text = sellCountText.Get()) text->SetText(std::to_string(sellCount) + std::string(PaoShangTexts::kCountSuffix));
}

void PaoShangSellItemUI::OnSellClick() {
  if (IsClosing()) return;
  // A count of 0 sells nothing; the popup closes either way.
  if (sellCount > 0) PaoShangRules::SellGoods(lot, sellCount);
  Close();
}

}  // namespace TOLVE
