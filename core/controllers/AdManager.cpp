/*
 * Carries a rewarded video from request to payout. OnCreate starts the service, and its success
 * callback subscribes to the service's events. ShowRewardedVideo stores the bonus, its owner and
 * the time of the request; a reward event then schedules ShowReward, which checks all three before
 * running the bonus. There is a single pending slot, shared by every screen that asks.
 */
#include "core/controllers/AdManager.h"

#include <exception>
#include <utility>

#include "core/controllers/ServiceSettings.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace TOLVE {

namespace {
// Real time is a sum of frame lengths; a millionth of a second is far below
// any frame, so it only keeps rounding from deciding a grant that falls
// exactly on the 5 s mark.
constexpr double kClockSlack = 1e-6;
}  // namespace

AdManager* AdManager::Instance() {
  // Searches the loaded objects only while the stored reference is empty.
  if (!SharedInstance) SharedInstance = engine::Runtime::Get().FindObjectOfType<AdManager>();
  return SharedInstance.Get();
}

void AdManager::OnCreate() {
  SharedInstance = this;
  if (Owner()->Parent() == nullptr) {
    engine::Runtime::Get().KeepAcrossLoads(Owner());
  } else {
    engine::Log::Warning("the ad manager is not on a root object and goes with its scene");
  }
  const AdSettings settings = ServiceSettings::Ads();
  appId = settings.appId;
  appKey = settings.appKey;
  placementId = settings.placementId;

  engine::RewardedVideoService::SetDebugLogging(true);
  // The service may answer after the manager is gone, so the callbacks hold a checked reference
  // instead of a bare this.
  engine::Ref<AdManager> self(this);
  engine::RewardedVideoService::Init(
      appId, appKey,
      [self] {
        if (self) self->OnSdkInitSuccess();
      },
      [self](const std::string& message) {
        if (self) self->OnSdkInitFail(message);
      });
}

void AdManager::OnSdkInitSuccess() {
  // A repeated success report must not subscribe again, or each event would be handled twice.
  if (handlersRegistered) return;
  handlersRegistered = true;
  using Service = engine::RewardedVideoService;
  subscriptions_.Add(Service::Rewarded(), [this](const engine::RewardedVideoInfo& info) { OnRewarded(info); });
  subscriptions_.Add(Service::LoadFailed(), [this](const engine::RewardedVideoError& e,
                                                   const engine::RewardedVideoInfo& info) { OnAdFailed(e, info); });
  subscriptions_.Add(Service::PlayFailed(), [this](const engine::RewardedVideoError& e,
                                                   const engine::RewardedVideoInfo& info) { OnAdFailed(e, info); });
  // Comes after the subscriptions, so a failure of the first automatic load already reaches
  // OnAdFailed.
  Service::SetAutoLoadPlacements({placementId});
}

void AdManager::OnSdkInitFail(const std::string& message) {
  engine::Log::Error(std::string(AdTexts::kInitFailurePrefix) + message);
  engine::Application::Quit();
}

void AdManager::ShowRewardedVideo(const engine::Object& owner, std::function<void()> bonus) {
  ShowRewardedVideo(engine::LifeWatch(owner), std::move(bonus));
}

void AdManager::ShowRewardedVideo(engine::LifeWatch owner, std::function<void()> bonus) {
  pendingReward = std::move(bonus);
  pendingOwner = std::move(owner);
  // Taken before Show, so the time spent loading the video counts as well.
  showTime = engine::Time::RealTimeSinceStartup();
  engine::RewardedVideoService::Show(placementId);
}

void AdManager::OnRewarded(const engine::RewardedVideoInfo& info) {
  engine::Log::Info(std::string(AdTexts::kRewardPrefix) + info.ToJson());
  CallLater(kGrantDelaySeconds, [this] { ShowReward(); });
}

void AdManager::ShowReward() {
  const double watched = engine::Time::RealTimeSinceStartup() - showTime;
  // Exactly 5 s does not pay, 5.1 s does. Returning here leaves the bonus pending, so a later
  // reward event can still grant it.
  if (watched <= kMinimumWatchSeconds + kClockSlack || !pendingReward) return;
  // The slot is emptied before the bonus runs: a bonus that asks for another video stores a new
  // request, which clearing afterwards would erase. A moved-from std::function has no specified
  // state, hence the explicit nullptr.
  std::function<void()> bonus = std::move(pendingReward);
  pendingReward = nullptr;
  if (!pendingOwner.Alive()) {
    engine::Log::Warning("rewarded video: the screen that asked for it is gone; its bonus is dropped");
    return;
  }
  try {
    bonus();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("rewarded video bonus: ") + e.what());
  }
}

// Serves load and play failures alike and only logs them; the pending request is left as it is.
void AdManager::OnAdFailed(const engine::RewardedVideoError& error, const engine::RewardedVideoInfo& info) {
  engine::Log::Error(engine::Format(AdTexts::kFailureFormat, error.code, error.message, info.ToJson()));
}

}  // namespace TOLVE
