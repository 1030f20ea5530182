/*
 * Plays a pretend video against the real-time clock. Begin stores the show, schedules the reward
 * and starts the display; each update then redraws the bar and the countdown from the time
 * elapsed. Closing is reported from OnDestroy, so the service hears of it however the screen ends,
 * unless Abandon came first.
 */
#include "engine/services/RewardedVideoScreen.h"

#include <cmath>
#include <string>

#include "engine/base/TextFormat.h"
#include "engine/core/FramePacing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void RewardedVideoScreen::Begin(const RewardedVideoInfo& info, const RewardedVideoOptions& options) {
  info_ = info;
  videoSeconds_ = options.videoSeconds;
  startedAt_ = Time::RealTimeSinceStartup();
  begun_ = true;
  // A negative rewardAtSeconds means the end of the video; 0 or more counts from its start.
  const float rewardAt = options.rewardAtSeconds >= 0 ? options.rewardAtSeconds : videoSeconds_;
  // On this screen: closing it (or anything else that ends it) first means
  // no reward.
  CallLater(
      rewardAt,
      [this] {
        if (!begun_ || closed_) return;
        rewardSent_ = true;
        RewardedVideoService::ReportReward(info_);
        Refresh();
      },
      Clock::Real);
  if (closeButton) closeListener_ = closeButton->AddListener([this] { CloseVideo(); });
  if (SceneObject* e = emblem.Get()) {
    Tweens::ScaleBy(e->GetTransform(), 1.08f, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  }
  Refresh();
}

float RewardedVideoScreen::Elapsed() const {
  return begun_ ? static_cast<float>(Time::RealTimeSinceStartup() - startedAt_) : 0.0f;
}

void RewardedVideoScreen::OnUpdate(float) { Refresh(); }

void RewardedVideoScreen::Refresh() {
  if (!begun_) return;
  // The progress bar moves in every frame of the video.
  FramePacing::RequestFrame();
  const float elapsed = Elapsed();
  if (Image* bar = progress.Get()) bar->SetFillAmount(videoSeconds_ > 0 ? elapsed / videoSeconds_ : 1.0f);
  Text* label = countdown.Get();
  if (!label) return;
  // Rounded up: 7.5 seconds left shows as 8, and 0 is reached only when the full time has passed.
  const int left = static_cast<int>(std::ceil(videoSeconds_ - elapsed));
  if (rewardSent_ && left <= 0) {
    // A shownSeconds_ of 0 marks the final text as set, so it is written once.
    if (shownSeconds_ != 0) label->SetText(std::string(kRewardEarned));
    shownSeconds_ = 0;
  } else if (left != shownSeconds_) {
    // Until the reward is sent the label stops at 1, even if the time has run out.
    shownSeconds_ = left < 1 ? 1 : left;
    label->SetText(Format(kCountdownFormat, shownSeconds_));
  }
}

void RewardedVideoScreen::CloseVideo() {
  if (closed_) return;
  // Makes a second call harmless; the report to the service is left to OnDestroy.
  closed_ = true;
  Destroy(Owner());
}

void RewardedVideoScreen::OnDestroy() {
  if (closeButton) closeButton->RemoveListener(closeListener_);
  if (begun_) RewardedVideoService::ReportClosed(info_);
}

}  // namespace engine
