#pragma once
// AdManager: rewarded videos. A screen that offers a bonus for watching a
// video hands the bonus to ShowRewardedVideo; the bonus runs 0.2 s after
// the advertising service reports the reward, and only when more than 5 s
// of real time have passed since the video was asked for.
//
// One grant per video: the pending bonus is cleared when it runs and
// replaced by each new request, so a second reward event of the same video
// grants nothing. The bonus belongs to the screen or row that asked: when
// that is destroyed before the grant, the bonus is dropped.
//
// The manager is kept across scene loads. It initialises the advertising
// service with the app id and key of the service settings; when that fails
// the failure is logged and the application quits.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/RewardedVideoService.h"

namespace TOLVE {

namespace AdTexts {
// Log prefixes; each is followed by the message or the event as JSON.
inline constexpr std::string_view kInitFailurePrefix = "rewarded video: the ad service failed to start: ";
inline constexpr std::string_view kRewardPrefix = "rewarded video: reward ";
// {0} error code, {1} message, {2} the event as JSON.
inline constexpr std::string_view kFailureFormat = "rewarded video failed: {0} ({1}) {2}";
}  // namespace AdTexts

class AdManager : public engine::Component {
 public:
  // Seconds of real time a video must have been asked for before it pays.
  static constexpr double kMinimumWatchSeconds = 5.0;
  // Seconds of game time between the reward event and the grant.
  static constexpr float kGrantDelaySeconds = 0.2f;

  static AdManager* Instance();

  // From the service settings.
  std::string appId;
  std::string appKey;
  std::string placementId;

  // Asks for a video; owner is the screen or row offering the bonus.
  void ShowRewardedVideo(const engine::Object& owner, std::function<void()> bonus);
  void ShowRewardedVideo(engine::LifeWatch owner, std::function<void()> bonus);

  // The grant step (0.2 s after a reward event).
  void ShowReward();

  // Initialisation of the service.
  void OnSdkInitSuccess();
  void OnSdkInitFail(const std::string& message);
  // Events of the service.
  void OnRewarded(const engine::RewardedVideoInfo& info);
  void OnAdFailed(const engine::RewardedVideoError& error, const engine::RewardedVideoInfo& info);

  bool HasPendingReward() const { return static_cast<bool>(pendingReward); }
  bool HandlersRegistered() const { return handlersRegistered; }

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<AdManager> SharedInstance;

  bool handlersRegistered = false;
  std::function<void()> pendingReward;
  engine::LifeWatch pendingOwner;
  double showTime = 0;
  engine::Subscriptions subscriptions_;
};

}  // namespace TOLVE
