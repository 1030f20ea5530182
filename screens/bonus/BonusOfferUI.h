#pragma once
// BonusOfferUI: what the three bonus offers share. Each is a popup panel
// with an offer button bound to OnButtonClick, which asks for a rewarded
// video and hands the panel's Grant to it as the bonus, so the grant runs
// only after a watched video (and not at all once the panel is closing or
// gone). A close button lets the player decline.
//
// None of them sets the current popup or raises the popup-closed event.

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

namespace TOLVE {

class BonusOfferUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Button> offerButton;  // OnButtonClick
  engine::Ref<engine::Button> closeButton;

  // Asks for the video; the panel's grant is its bonus.
  void OnButtonClick();
  // The bonus, run by the ad manager after a watched video.
  virtual void Grant() = 0;

 protected:
  void OnCreate() override;
};

}  // namespace TOLVE
