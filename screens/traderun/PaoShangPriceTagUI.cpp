/*
 * Connects the hint's close controls on creation and leaves title and description to the caller,
 * who fills them through Show; a text the template leaves unset is skipped.
 */
#include "screens/traderun/PaoShangPriceTagUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TOLVE {

void PaoShangPriceTagUI::OnCreate() {
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

void PaoShangPriceTagUI::Show(const std::string& title, const std::string& description) {
  if (engine::Text* text = titleText.Get()) text->SetText(title);
  if (engine::Text* text = descText.Get()) text->SetText(description);
}

}  // namespace TOLVE
