#pragma once
// OfflineEarnUI: the experience and spirit stones earned while the game was
// closed, offered when the main screen opens after a time away.
//
// The offer (OfflineRules) is taken as it is, or multiplied by a drawn
// factor from 3 to 10 after watching a rewarded video. The grant opens the reward popup over
// this panel; when that is tapped away this panel runs the main screen's
// continuation and closes. The offer is paid once: after a grant both
// buttons do nothing, so a collect pressed while a video's reward is on its
// way cannot pay a second time.

#include <cstdint>
#include <functional>

#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "core/rules/OfflineRules.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TOLVE {

class OfflineEarnUI : public Popup, public OfflineEarnPanel {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Text> lingshiText;
  engine::Ref<engine::Button> collectButton;  // OnNormalClick
  engine::Ref<engine::Button> videoButton;    // OnVideoClick

  // ---- The offer --------------------------------------------------------------
  OfflineRules::Offer offer;

  void Show(std::int32_t minutes, std::function<void()> then) override;

  // Takes the offer as it is.
  void OnNormalClick();
  // Asks for a rewarded video; the multiplied offer is paid only after it
  // has been watched.
  void OnVideoClick();
  // The bonus of the video: the offer times a drawn factor.
  void OnVideoWatched();

  bool Granted() const { return granted; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Grant(bool withVideo);
  void FinishAndClose();

  std::function<void()> then;
  bool granted = false;
  engine::ListenerId collectListener = 0;
  engine::ListenerId videoListener = 0;
};

}  // namespace TOLVE
