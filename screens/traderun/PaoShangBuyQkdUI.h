#pragma once
// PaoShangBuyQkdUI: more room in the hold, for trade money or a rewarded
// video. Paid and video grants climb the same ladder of the trade-run
// rules: the g-th grant of a run adds 50 + 10 g units, and a paid one costs
// 500000 + 200000 g.

#include <vector>

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangBuyQkdUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> buyCountText;
  engine::Ref<engine::Text> costText;
  engine::Ref<engine::Button> buyButton;    // OnBuyClick
  engine::Ref<engine::Button> videoButton;  // OnVideoClick
  std::vector<engine::Ref<engine::Button>> closeButtons;

  // Buys with trade money; short of it, a toast and the popup stays open.
  void OnBuyClick();
  void OnVideoClick();
  void OnVideoWatched();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Refresh();

  ButtonListeners buttons_;
};

}  // namespace TOLVE
