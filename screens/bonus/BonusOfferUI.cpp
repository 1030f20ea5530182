/*
 * Binds the offer and close buttons and turns a watched video into a call of the derived panel's
 * Grant. The callbacks hold a Ref and look the panel up when they run, since it can be gone by
 * then.
 */
#include "screens/bonus/BonusOfferUI.h"

#include "core/controllers/AdManager.h"
#include "core/controllers/AudioController.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace TOLVE {

void BonusOfferUI::OnCreate() {
  engine::Ref<BonusOfferUI> self(this);
  if (engine::Button* offer = offerButton.Get()) {
    offer->AddListener([self] {
      if (BonusOfferUI* panel = self.Get()) panel->OnButtonClick();
    });
  }
  if (engine::Button* close = closeButton.Get()) {
    close->AddListener([self] {
      BonusOfferUI* panel = self.Get();
      // Keeps a second click during closing from playing the sound again.
      if (!panel || panel->IsClosing()) return;
      if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
      panel->Close();
    });
  }
  AddBackControl(closeButton.Get());
}

void BonusOfferUI::OnButtonClick() {
  if (IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("bonus offer: no ad manager for the video");
    return;
  }
  engine::Ref<BonusOfferUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    BonusOfferUI* panel = self.Get();
    // The panel may have begun to close while the video played.
    if (panel && !panel->IsClosing()) panel->Grant();
  });
}

}  // namespace TOLVE
