#pragma once
// PaoShangStartConfimUI: the start of a trade run. It shows the stake the
// run will start with and the permits; starting pays one permit and starts
// the run (the trade screen redraws on DataController::PaoShangStarted).
// Each watched video adds 10000 to the stake, which keeps its bonus until
// the next start.

#include <vector>

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangStartConfimUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> startybText;
  engine::Ref<engine::Text> pslText;
  engine::Ref<engine::Button> startButton;  // OnStartClick
  engine::Ref<engine::Button> videoButton;  // OnAddYBClick
  std::vector<engine::Ref<engine::Button>> closeButtons;

  // Pays a permit and starts the run; without a permit the not-enough toast
  // shows and the popup stays open. A run already going is not replaced.
  void OnStartClick();
  // A rewarded video for a bigger stake.
  void OnAddYBClick();
  void OnVideoWatched();

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Refresh();

  ButtonListeners buttons_;
};

}  // namespace TOLVE
