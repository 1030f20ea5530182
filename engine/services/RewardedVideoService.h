#pragma once
// A local stand-in for a rewarded-video advertising service, with the shape
// of a real one so that a real service can later take its place behind the
// same calls.
//
// Initialise with the app's id and key; ask for automatic loading of the
// placements the game shows; show one. Showing puts a full-screen "video"
// above everything (a canvas of its own) with a countdown and a close
// button; when the countdown ends the reward event comes, and closing early
// earns nothing. Showing while no video is loaded raises the play failure.
// Every result comes later on the main thread, never inside the call that
// asked; events reach their listeners in the order they were added.
//
// Switches for tests and manual checks (failed start, no fill, an early or
// a duplicate reward) are read from the environment variables TOLVE_AD_*
// of engine/base/EngineVariables.h, or set with SetOptions.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

// What the service says about a video with its events.
struct RewardedVideoInfo {
  std::string placementId;
  std::uint64_t showId = 0;  // 1 for the first video shown in the process
  std::string rewardName;
  int rewardAmount = 0;
  // As JSON, for log lines.
  std::string ToJson() const;
};

struct RewardedVideoError {
  std::string code;
  std::string message;
};

struct RewardedVideoOptions {
  bool failInit = false;
  bool noFill = false;
  float videoSeconds = 8;        // the countdown; always more than 5 s
  float rewardAtSeconds = -1;    // < 0: at the end of the countdown
  bool duplicateReward = false;
  float duplicateAfterSeconds = 0.5f;
  float loadSeconds = 0.5f;      // how long loading a video takes
  float retrySeconds = 30;       // the next try after a load failed

  static constexpr float kEarlyRewardSeconds = 3;
  static RewardedVideoOptions FromEnvironment();
};

class RewardedVideoService {
 public:
  RewardedVideoService() = delete;

  static constexpr std::string_view kScreenTemplate = "templates/services/RewardedVideo";
  static constexpr int kScreenSortOrder = 2000;

  using InitSuccess = std::function<void()>;
  using InitFailure = std::function<void(const std::string& message)>;

  // Options take effect for what starts after the call.
  static void SetOptions(const RewardedVideoOptions& options);
  static const RewardedVideoOptions& Options();

  // Writes what the service does to the log (debug level).
  static void SetDebugLogging(bool on);
  // One of the two callbacks runs on a later frame. An empty id or key
  // fails. Initialising again reports success again.
  static void Init(std::string appId, std::string appKey, InitSuccess onSuccess, InitFailure onFailure);
  static bool IsInitialized();

  // Keeps one video of each placement loaded from now on.
  static void SetAutoLoadPlacements(std::vector<std::string> placementIds);
  static bool IsReady(std::string_view placementId);
  // Shows the loaded video of the placement, or raises the play failure.
  static void Show(std::string_view placementId);
  static bool IsShowing();

  // Events.
  static Event<const RewardedVideoInfo&>& Rewarded();
  static Event<const RewardedVideoError&, const RewardedVideoInfo&>& LoadFailed();
  static Event<const RewardedVideoError&, const RewardedVideoInfo&>& PlayFailed();
  // The video screen was closed (after the reward or early).
  static Event<const RewardedVideoInfo&>& Closed();

  // Back to the state of a new process: not initialised, nothing loaded,
  // the screen gone, options from the environment, no listeners (tests).
  static void Reset();

  // ---- for the video screen ----------------------------------------------------
  static void ReportReward(const RewardedVideoInfo& info);
  static void ReportClosed(const RewardedVideoInfo& info);
};

}  // namespace engine
