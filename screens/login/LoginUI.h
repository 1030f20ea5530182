#pragma once
// LoginUI: the screen of the login scene. It signs the player in with the
// store-account service and then loads the game scene behind a smoothed
// progress bar with a loading tip.
//
// Each time it becomes visible it hides its button and its progress, and
// asks the service for the account signed in on this device: with one it
// starts loading at once; without one (or when the question fails) it shows
// the login button, which runs the interactive log-in. Nothing of the
// account is kept; the log-in is only the way into the game.
//
// The bar moves towards the load's progress (towards 1 once the load is
// ready) by the frame's share of the distance left, and the game scene is
// let in only when the bar has passed 0.99 - about 4.6 s even when the scene
// is ready at once. That wait is put to use: in every frame of it a slice of
// time goes to reading the templates of the game scene's first screens and
// making their pictures, so the game appears whole at once. The warm-up
// never holds the game scene back; what it has not reached is made when
// first shown.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/services/StoreAccountService.h"

namespace engine {
class Image;
class SceneLoad;
class SpriteWarmup;
class Text;
}  // namespace engine

namespace TOLVE {

class LoginUI : public engine::Component {
 public:
  LoginUI();
  ~LoginUI() override;

  std::array<std::string, 8> tips;
  // Bound from the template.
  engine::Ref<engine::SceneObject> loginBtn;
  engine::Ref<engine::SceneObject> progressObj;
  engine::Ref<engine::Image> progressImage;
  engine::Ref<engine::Text> progressText;

  // The login button.
  void OnLoginClick();
  void Login();

  // One frame of the bar: from shown towards target by speed x dt (held in
  // 0..1) of the distance left.
  static float SmoothedProgress(float shown, float target, float speed, float dt);
  // The bar's target for a load's progress: 1 once the load is ready (0.9).
  static float TargetOf(float loadProgress);

  // A load of the game scene is under way.
  bool IsLoading() const;

  // What the game scene shows first, as templates: the scene itself, the
  // main screen with its tap effect, notices and companion portraits, the
  // popups that greet a returning player and the first game's narration.
  // Their pictures are made while the bar fills; the panels opened later
  // make their own.
  static std::vector<std::string> FirstScreens();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  void ResetAndCheck();
  void CheckLoginAsync();
  void BeginLoad();
  void ShowLoginButton(bool shown);
  engine::Task LoadGameScene();

  std::shared_ptr<engine::SceneLoad> load_;
  std::unique_ptr<engine::SpriteWarmup> warmup_;
  engine::ListenerId buttonListener_ = 0;
};

}  // namespace TOLVE
