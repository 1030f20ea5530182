/*
 * Connects the panel's close controls, each of which also serves as a back control.
 */
#include "screens/traderun/PaoShangRuleUI.h"

#include "engine/ui/Button.h"

namespace TOLVE {

void PaoShangRuleUI::OnCreate() {
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

}  // namespace TOLVE
