/*
 * Shows the offline offer and pays it once, plain or with the video bonus. Show must come first,
 * because it stores the offer and the continuation that the later steps use. Both buttons end in
 * Grant, which pays, opens the reward popup and hands it FinishAndClose as callback; that runs the
 * continuation and then closes the panel.
 */
#include "screens/reward/OfflineEarnUI.h"

#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/controllers/AdManager.h"
#include "core/controllers/GameController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/reward/RewardTexts.h"

namespace TOLVE {

void OfflineEarnUI::OnCreate() {
  if (collectButton) collectListener = collectButton->AddListener([this] { OnNormalClick(); });
  if (videoButton) videoListener = videoButton->AddListener([this] { OnVideoClick(); });
}

void OfflineEarnUI::OnDestroy() {
  if (collectButton) collectButton->RemoveListener(collectListener);
  if (videoButton) videoButton->RemoveListener(videoListener);
  Popup::OnDestroy();
}

void OfflineEarnUI::Show(std::int32_t minutes, std::function<void()> thenStep) {
  then = std::move(thenStep);
  offer = OfflineRules::OfferFor(minutes);
  const Number& exp = offer.exp;
  const Number& lingshi = offer.lingshi;

  // Integer division splits the minutes: 135 gives 135 / 60 = 2 and 135 % 60 = 15, so "2 h 15
  // min".
  if (timeText) timeText->SetText(engine::Format(RewardTexts::kDurationFormat, minutes / 60, minutes % 60));
  // An amount of nothing reads 0, not an empty row (it is not granted).
  if (expText) expText->SetText(engine::Format(RewardTexts::kExpFormat, AmountText(exp)));
  if (lingshiText) lingshiText->SetText(engine::Format(RewardTexts::kLingshiFormat, AmountText(lingshi)));
}

void OfflineEarnUI::OnNormalClick() { Grant(false); }

void OfflineEarnUI::OnVideoClick() {
  if (granted || IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("offline earnings: no ad manager for the video");
    return;
  }
  // The video ends at a later time, when the panel may be gone, so the callback holds a Ref and
  // checks it instead of capturing this.
  engine::Ref<OfflineEarnUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (OfflineEarnUI* panel = self.Get()) panel->OnVideoWatched();
  });
}

void OfflineEarnUI::OnVideoWatched() { Grant(true); }

void OfflineEarnUI::Grant(bool withVideo) {
  if (granted || IsClosing()) return;
  // Set before anything is paid, so a second press or a late video callback returns at the check
  // above.
  granted = true;
  const OfflineRules::Collected paid =
      withVideo ? OfflineRules::CollectWithVideo(offer) : OfflineRules::Collect(offer);

  std::string text(Texts::kBlank);
  // The offer decides whether a currency is named, while the amount comes from what was paid,
  // which with a video is the multiplied one.
  if (offer.exp > Number(0)) {
    text = std::string(RewardTexts::kRewardPrefix) + paid.exp.ToString() + std::string(RewardTexts::kExpUnit);
  }
  if (offer.lingshi > Number(0)) {
    if (text.empty()) {
      text = std::string(RewardTexts::kRewardPrefix) + paid.lingshi.ToString() + std::string(RewardTexts::kLingshiUnit);
    } else {
      text += std::string(RewardTexts::kJoining) + paid.lingshi.ToString() + std::string(RewardTexts::kLingshiUnit);
    }
  }

  engine::Ref<OfflineEarnUI> self(this);
  auto done = [self] {
    if (OfflineEarnUI* panel = self.Get()) panel->FinishAndClose();
  };
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::exp, std::string(Ids::kExp), std::move(text), std::move(done));
  } else {
    engine::Log::Error("offline earnings: no scene controller to show the reward");
    // Without a popup nobody would call back, so the panel finishes at once and the continuation
    // still runs.
    done();
  }
}

void OfflineEarnUI::FinishAndClose() {
  if (IsClosing()) return;
  if (then) {
    // Moved out and cleared before the call, so the continuation cannot run twice even if it leads
    // back here.
    auto step = std::move(then);
    then = nullptr;
    step();
  }
  Close();
}


}  // namespace TOLVE
