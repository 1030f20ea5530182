#pragma once
// PaoShangEndUI: the end of a trade run, opened by a travel with no years
// left. It shows the trade money left and what it is worth in spirit
// stones. The player spends the money on holdings (the holdings shop opens
// over this screen and closes it when it closes), settles (the run ends and
// pays those spirit stones; the cargo is given up) or watches a video for
// five more years.

#include <vector>

#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangEndUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> yuanbaoText;
  engine::Ref<engine::Text> lingshiText;
  engine::Ref<engine::Button> buyButton;     // OnBuyClick
  engine::Ref<engine::Button> settleButton;  // OnJieSuanClick
  engine::Ref<engine::Button> videoButton;   // OnVideoClick
  std::vector<engine::Ref<engine::Button>> closeButtons;

  // Opens the holdings shop over this screen (once).
  void OnBuyClick();
  // Ends the run and pays its worth in spirit stones, once.
  void OnJieSuanClick();
  void OnVideoClick();
  void OnVideoWatched();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Refresh();

  engine::Subscriptions listeners_;
  ButtonListeners buttons_;
  engine::Ref<Popup> shop_;
};

}  // namespace TOLVE
