/*
 * Imitates a rewarded-video service with timers in place of a network. A placement goes from Idle
 * through Loading to Ready, and Show uses up a Ready one by opening a screen, which reports back
 * through ReportReward and ReportClosed; closing starts the next load. Show needs a successful
 * Init first. Rewards and load failures are raised on the spot, while play failures, closings and
 * the results of Init go through the main-thread queue. Everything but the events lives in one
 * static State that Reset replaces.
 */
#include "engine/services/RewardedVideoService.h"

#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/EngineVariables.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoScreen.h"
#include "engine/services/ServiceComponents.h"

namespace engine {

namespace {

// Runs the service's delayed work (loading, the duplicate reward event);
// kept across scene loads.
class VideoServiceHost : public Component {};

// Idle means a load may start, Loading that the delayed call of StartLoad is still to come, and
// Ready that one video waits for Show.
enum class LoadState { Idle, Loading, Ready };

struct State {
  // Empty until SetOptions or the first call of Options fills it.
  std::optional<RewardedVideoOptions> options;
  bool debugLogging = false;
  bool initialized = false;
  std::map<std::string, LoadState, std::less<>> placements;
  Ref<VideoServiceHost> host;
  Ref<RewardedVideoScreen> screen;
  // Source of showId: 1, 2, 3 and so on, starting again after Reset.
  std::uint64_t shows = 0;
  // Bumped by Reset, so work scheduled before it is dropped.
  std::uint64_t generation = 0;
};

State& S() {
  static State state;
  return state;
}

void Trace(const std::string& line) {
  if (S().debugLogging) Log::Debug("rewarded video: " + line);
}

// Made when first needed, and again whenever the Ref no longer holds one. Delayed calls are placed
// on this component so that a scene change does not end them.
VideoServiceHost& Host() {
  State& s = S();
  if (!s.host) {
    SceneObject* o = SceneObject::Create("RewardedVideoService");
    s.host = o->AddComponent<VideoServiceHost>();
    Runtime::Get().KeepAcrossLoads(o);
  }
  return *s.host;
}

// Runs fn on the next frame unless the service was reset in between.
void Later(std::function<void()> fn) {
  // Work posted under generation 3 is dropped if Reset has made it 4 by the time the work runs.
  const std::uint64_t generation = S().generation;
  MainThreadQueue::Post([generation, fn = std::move(fn)] {
    if (S().generation == generation) fn();
  });
}

RewardedVideoInfo InfoFor(std::string_view placementId) {
  RewardedVideoInfo info;
  info.placementId = std::string(placementId);
  return info;
}

// Raised from the queue, so Show returns before listeners hear of the failure. The id is copied
// into info because the view may no longer be valid by then.
void RaisePlayFailed(std::string_view placementId, std::string code, std::string message) {
  Trace("play failed: " + message);
  RewardedVideoError error{std::move(code), std::move(message)};
  RewardedVideoInfo info = InfoFor(placementId);
  Later([error, info] { RewardedVideoService::PlayFailed().Raise(error, info); });
}

// Marks the placement Loading at once, so callers that check for Idle do not start a second load.
// After loadSeconds it becomes Ready or, with noFill set, Idle again with another try after
// retrySeconds; the tries go on for as long as noFill stays set.
void StartLoad(const std::string& placementId) {
  State& s = S();
  s.placements[placementId] = LoadState::Loading;
  Trace("loading " + placementId);
  const RewardedVideoOptions& options = RewardedVideoService::Options();
  Host().CallLater(
      options.loadSeconds,
      [placementId] {
        State& st = S();
        auto it = st.placements.find(placementId);
        // Only a placement that is still Loading is finished here; its state may have changed
        // during the wait.
        if (it == st.placements.end() || it->second != LoadState::Loading) return;
        const RewardedVideoOptions& o = RewardedVideoService::Options();
        if (o.noFill) {
          it->second = LoadState::Idle;
          Trace("no video for " + placementId);
          RewardedVideoService::LoadFailed().Raise(RewardedVideoError{"no_fill", "no video to show right now"},
                                                   InfoFor(placementId));
          Host().CallLater(
              o.retrySeconds,
              [placementId] {
                auto i = S().placements.find(placementId);
                // A LoadFailed listener or another caller may have started a load in the meantime;
                // this retry then has nothing to do.
                if (i != S().placements.end() && i->second == LoadState::Idle) StartLoad(placementId);
              },
              Clock::Real);
          return;
        }
        it->second = LoadState::Ready;
        Trace("loaded " + placementId);
      },
      Clock::Real);
}

}  // namespace

std::string RewardedVideoInfo::ToJson() const {
  nlohmann::json j{{"placementId", placementId}, {"showId", showId}, {"rewardName", rewardName},
                   {"rewardAmount", rewardAmount}};
  return j.dump();
}

RewardedVideoOptions RewardedVideoOptions::FromEnvironment() {
  RewardedVideoOptions o;
  o.failInit = Environment::Flag(Variables::kAdInitFail);
  o.noFill = Environment::Flag(Variables::kAdNoFill);
  o.duplicateReward = Environment::Flag(Variables::kAdDuplicateReward);
  if (Environment::Flag(Variables::kAdEarlyReward)) o.rewardAtSeconds = kEarlyRewardSeconds;
  // Read after the early-reward flag, so an exact time wins when both are set.
  if (auto at = Environment::Seconds(Variables::kAdRewardAt)) o.rewardAtSeconds = *at;
  return o;
}

void RewardedVideoService::SetOptions(const RewardedVideoOptions& options) { S().options = options; }

const RewardedVideoOptions& RewardedVideoService::Options() {
  State& s = S();
  // The environment is read once, at the first use without options set; later changes to it count
  // only after a Reset.
  if (!s.options) s.options = RewardedVideoOptions::FromEnvironment();
  return *s.options;
}

void RewardedVideoService::SetDebugLogging(bool on) { S().debugLogging = on; }

void RewardedVideoService::Init(std::string appId, std::string appKey, InitSuccess onSuccess, InitFailure onFailure) {
  Trace("initialising");
  std::string failure;
  // The test switch is looked at first, so its message is given even when the id or key is empty
  // too.
  if (Options().failInit) {
    failure = "initialisation refused (test switch)";
  } else if (appId.empty() || appKey.empty()) {
    failure = "no app id or app key";
  }
  // The outcome is settled now but told from the queue, after Init has returned. An empty callback
  // is skipped.
  Later([failure, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
    if (!failure.empty()) {
      Trace("initialisation failed: " + failure);
      if (onFailure) onFailure(failure);
      return;
    }
    // Set before onSuccess runs, so a Show made from that callback is not refused as
    // not_initialized.
    S().initialized = true;
    Trace("initialised");
    if (onSuccess) onSuccess();
  });
}

bool RewardedVideoService::IsInitialized() { return S().initialized; }

void RewardedVideoService::SetAutoLoadPlacements(std::vector<std::string> placementIds) {
  for (const std::string& id : placementIds) {
    auto it = S().placements.find(id);
    // Placements that are Loading or Ready are left alone, so an id may be listed twice or given
    // again. Loading does not wait for Init.
    if (it == S().placements.end() || it->second == LoadState::Idle) StartLoad(id);
  }
}

bool RewardedVideoService::IsReady(std::string_view placementId) {
  auto it = S().placements.find(placementId);
  // An id that was never loaded counts as not ready.
  return it != S().placements.end() && it->second == LoadState::Ready;
}

bool RewardedVideoService::IsShowing() { return static_cast<bool>(S().screen); }

// The first check that fails picks the error code: before Init it is not_initialized, whatever
// else is wrong. Each refusal ends in a PlayFailed event and leaves the placement's state as it
// was.
void RewardedVideoService::Show(std::string_view placementId) {
  State& s = S();
  if (!s.initialized) return RaisePlayFailed(placementId, "not_initialized", "the service is not initialised");
  if (IsShowing()) return RaisePlayFailed(placementId, "busy", "a video is already showing");
  if (!IsReady(placementId)) return RaisePlayFailed(placementId, "not_ready", "no video is loaded");

  RegisterServiceComponents();
  SceneObject* root = nullptr;
  try {
    if (auto screen = Assets::LoadTemplate(kScreenTemplate)) root = screen->Instantiate();
  } catch (const std::exception& e) {
    Log::Error(std::string("rewarded video: ") + e.what());
  }
  auto* screen = root ? root->GetComponent<RewardedVideoScreen>() : nullptr;
  // Reached when the template is missing, throws while being built or has no RewardedVideoScreen
  // on its root. The placement has not been used up yet, so it stays Ready.
  if (!screen) {
    Log::Error("rewarded video: the video screen " + std::string(kScreenTemplate) + " cannot be built");
    Destroy(root);
    return RaisePlayFailed(placementId, "no_screen", "the video screen cannot be shown");
  }
  // A scene change in the middle of a video leaves the screen standing.
  Runtime::Get().KeepAcrossLoads(root);
  // The video counts as used from here, and ReportClosed relies on Idle to load the next one.
  s.placements[std::string(placementId)] = LoadState::Idle;
  // From here IsShowing is true and another Show fails as busy, until ReportClosed empties the
  // Ref.
  s.screen = screen;

  RewardedVideoInfo info = InfoFor(placementId);
  info.showId = ++s.shows;
  info.rewardName = "reward";
  info.rewardAmount = 1;
  Trace("showing " + info.ToJson());
  screen->Begin(info, Options());
}

// Called by the screen while it is still up. The event is raised directly, so listeners run before
// the screen's Refresh that follows.
void RewardedVideoService::ReportReward(const RewardedVideoInfo& info) {
  Trace("reward " + info.ToJson());
  Rewarded().Raise(info);
  const RewardedVideoOptions& o = Options();
  if (o.duplicateReward) {
    const std::uint64_t generation = S().generation;
    // Runs on the host and not on the screen, so the repeat comes even if the video has been
    // closed by then. It carries the same showId, by which a listener can tell it from a new
    // reward.
    Host().CallLater(
        o.duplicateAfterSeconds,
        [info, generation] {
          if (S().generation != generation) return;
          Trace("reward again " + info.ToJson());
          Rewarded().Raise(info);
        },
        Clock::Real);
  }
}

void RewardedVideoService::ReportClosed(const RewardedVideoInfo& info) {
  State& s = S();
  Trace("closed " + info.ToJson());
  // Emptied before Closed is raised, so a listener may show another video without being refused as
  // busy.
  s.screen.Reset();
  Later([info] { Closed().Raise(info); });
  // The next video of the placement starts loading.
  Later([id = info.placementId] {
    auto it = S().placements.find(id);
    // Skipped if something else has already started a load for this placement.
    if (S().initialized && it != S().placements.end() && it->second == LoadState::Idle) StartLoad(id);
  });
}

// The events are statics of their own, outside State, so references to them stay valid across
// Reset, which only clears their listeners.
Event<const RewardedVideoInfo&>& RewardedVideoService::Rewarded() {
  static Event<const RewardedVideoInfo&> event;
  return event;
}
Event<const RewardedVideoError&, const RewardedVideoInfo&>& RewardedVideoService::LoadFailed() {
  static Event<const RewardedVideoError&, const RewardedVideoInfo&> event;
  return event;
}
Event<const RewardedVideoError&, const RewardedVideoInfo&>& RewardedVideoService::PlayFailed() {
  static Event<const RewardedVideoError&, const RewardedVideoInfo&> event;
  return event;
}
Event<const RewardedVideoInfo&>& RewardedVideoService::Closed() {
  static Event<const RewardedVideoInfo&> event;
  return event;
}

// Puts the service back to its starting state: options, placements, the initialised flag and
// listeners all go, and Init is needed again.
void RewardedVideoService::Reset() {
  State& s = S();
  Destroy(s.host.Get() ? s.host->Owner() : nullptr);
  if (RewardedVideoScreen* screen = s.screen.Get()) {
    // Must come before Destroy, because OnDestroy would otherwise report a closing to the service
    // being reset.
    screen->Abandon();
    Destroy(screen->Owner());
  }
  // Carried over the assignment, since a fresh State starts at 0 and work queued earlier could
  // then match again.
  const std::uint64_t generation = s.generation + 1;
  s = State{};
  s.generation = generation;
  Rewarded().Clear();
  LoadFailed().Clear();
  PlayFailed().Clear();
  Closed().Clear();
}

}  // namespace engine
