#pragma once
// The full-screen "video" of the rewarded-video stand-in: a countdown, a
// progress bar and a close button over a dark stage. The reward event comes
// when the countdown ends (or when the options say); closing early earns
// nothing. Built from its template by the service.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/services/RewardedVideoService.h"

namespace engine {

class Button;
class Image;
class Text;

class RewardedVideoScreen : public Component {
 public:
  // Bound from the template.
  Ref<Text> countdown;
  Ref<Image> progress;  // filled horizontally as the video plays
  Ref<Button> closeButton;
  Ref<SceneObject> emblem;  // pulses while the video plays

  // {0} = whole seconds left.
  static constexpr std::string_view kCountdownFormat = "Reward in {0} s";
  static constexpr std::string_view kRewardEarned = "Reward earned";

  void Begin(const RewardedVideoInfo& info, const RewardedVideoOptions& options);
  // As the close button does.
  void CloseVideo();
  // Ends the screen without telling the service (it is being reset).
  void Abandon() { begun_ = false; }

  float Elapsed() const;
  bool RewardSent() const { return rewardSent_; }
  const RewardedVideoInfo& Info() const { return info_; }

 protected:
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  void Refresh();

  RewardedVideoInfo info_;
  float videoSeconds_ = 8;
  double startedAt_ = 0;
  bool begun_ = false;
  bool rewardSent_ = false;
  bool closed_ = false;
  int shownSeconds_ = -1;
  ListenerId closeListener_ = 0;
};

}  // namespace engine
