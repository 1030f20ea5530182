// The login scene: the silent check for a signed-in account, the login
// button and the interactive log-in, the loading tip, and the smoothed bar
// that lets the game scene in only once it has passed 0.99.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "core/controllers/ScreenNames.h"
#include "core/state/GameRandom.h"
#include "engine/assets/Assets.h"
#include "engine/core/InputEvents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/StoreAccountService.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "screens/login/LoginScene.h"
#include "screens/login/LoginTexts.h"
#include "screens/login/LoginUI.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

class LoginTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    // A game scene that is ready at once and notes when it is let in.
    engine::SceneLoader::Register(std::string(Scenes::kGame), [this] {
      activatedAt_ = engine::Time::GameTime();
      engine::SceneObject::Create("GameStub");
    });
  }
  void TearDown() override {
    RegisterGameScene();
    ControllerTest::TearDown();
  }

  void StoreAccount() {
    std::ofstream(accountFile_) << R"({"unionId": "u-77", "openId": "o-77", "name": "Lin"})";
  }
  void BootLogin() { harness_->Boot([] { BuildLoginScene(); }, "login"); }
  LoginUI* Screen() { return harness_->Component<LoginUI>("Canvas/SafeArea/LoginUI"); }
  bool Shown(std::string_view path) {
    engine::SceneObject* o = harness_->Find(path);
    return o && o->ActiveInHierarchy();
  }
  static constexpr std::string_view kButton = "Canvas/SafeArea/LoginUI/LoginButton";
  static constexpr std::string_view kProgress = "Canvas/SafeArea/LoginUI/Progress";

  double activatedAt_ = -1;
};

TEST_F(LoginTest, ASignedInAccountNeverShowsTheButtonAndLoadsAtOnce) {
  StoreAccount();
  BootLogin();
  EXPECT_FALSE(Shown(kButton));
  EXPECT_FALSE(Shown(kProgress));
  harness_->StepFrames(1);  // the answer
  EXPECT_FALSE(Shown(kButton));
  EXPECT_TRUE(Shown(kProgress));
  EXPECT_TRUE(Screen()->IsLoading());
  const std::string tip = harness_->TextOf("Canvas/SafeArea/LoginUI/Progress/Tip");
  EXPECT_NE(std::find(LoginTexts::kTips.begin(), LoginTexts::kTips.end(), tip), LoginTexts::kTips.end());
  const auto readsBeforeWait = engine::Assets::FileReads();
  for (int i = 0; i < 120; ++i) {
    harness_->StepFrames(1);
    if (!Screen()) break;
    EXPECT_FALSE(Shown(kButton));
  }
  // The wait is used to read the game's panels and their pictures ahead.
  EXPECT_GT(engine::Assets::FileReads(), readsBeforeWait);
}

TEST_F(LoginTest, WithoutAnAccountTheButtonRunsTheLogInAndCancellingShowsItAgain) {
  BootLogin();
  harness_->StepFrames(1);
  ASSERT_TRUE(Shown(kButton));
  EXPECT_FALSE(Shown(kProgress));

  ASSERT_TRUE(harness_->Tap(kButton));
  EXPECT_FALSE(Shown(kButton));
  ASSERT_TRUE(engine::StoreAccountService::IsLoginShowing());
  ASSERT_TRUE(harness_->Tap("AccountLogin/Dialog/Cancel"));
  harness_->StepFrames(1);
  EXPECT_TRUE(Shown(kButton));
  EXPECT_TRUE(Logged(LoginTexts::kLoginCancelled));
  EXPECT_FALSE(Screen()->IsLoading());

  // Pressed again: a new log-in, which this time goes through.
  ASSERT_TRUE(harness_->Tap(kButton));
  ASSERT_TRUE(engine::StoreAccountService::IsLoginShowing());
  harness_->Component<engine::TextField>("AccountLogin/Dialog/NameField")->SetValue("Mei");
  ASSERT_TRUE(harness_->Tap("AccountLogin/Dialog/LogIn"));
  harness_->StepFrames(1);
  EXPECT_FALSE(Shown(kButton));
  EXPECT_TRUE(Shown(kProgress));
  EXPECT_TRUE(Screen()->IsLoading());
  EXPECT_TRUE(Logged(LoginTexts::kLoginSucceededPrefix));
}

TEST_F(LoginTest, AFailedCheckIsLoggedAndShowsTheButton) {
  std::ofstream(accountFile_) << "{ damaged";
  BootLogin();
  harness_->StepFrames(1);
  EXPECT_TRUE(Shown(kButton));
  EXPECT_TRUE(Logged(LoginTexts::kCheckFailedPrefix, engine::LogLevel::Warning));
}

TEST_F(LoginTest, ASceneThatLoadsAtOnceIsLetInOnlyOnceTheBarPasses099) {
  StoreAccount();
  BootLogin();
  harness_->StepFrames(1);
  const double start = engine::Time::GameTime();
  auto* fill = harness_->Component<engine::Image>("Canvas/SafeArea/LoginUI/Progress/Bar/Fill");
  float last = 0;
  while (activatedAt_ < 0 && engine::Time::GameTime() - start < 10) {
    harness_->StepFrames(1);
    if (activatedAt_ < 0) {
      EXPECT_GE(fill->FillAmount(), last);
      last = fill->FillAmount();
    }
  }
  ASSERT_GE(activatedAt_, 0);
  EXPECT_NEAR(activatedAt_ - start, std::log(100.0), 0.15);  // about 4.6 s at 60 frames a second
  EXPECT_GE(last, 0.98f);
  EXPECT_EQ(Screen(), nullptr);  // the login scene is gone
  EXPECT_NE(harness_->Find("GameStub"), nullptr);
}

TEST_F(LoginTest, TheBarMovesTowardsTheLoadsProgressAndFromReadyTowardsOne) {
  struct Case {
    float shown, load, dt, expected;
  };
  const Case cases[] = {
      {0.0f, 0.5f, 0.1f, 0.05f},   // a tenth of the way to 0.5
      {0.45f, 0.5f, 0.5f, 0.475f},  // half the distance left
      {0.5f, 0.5f, 0.1f, 0.5f},    // at the load's progress: no further
      {0.0f, 0.9f, 0.1f, 0.1f},    // ready: towards 1, not 0.9
      {0.95f, 0.9f, 0.1f, 0.955f},
      {0.2f, 0.5f, 2.0f, 0.5f},    // a long frame goes no further than the target
      {0.2f, 0.5f, -1.0f, 0.2f},   // nor backwards
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(LoginUI::SmoothedProgress(c.shown, LoginUI::TargetOf(c.load), 1.0f, c.dt), c.expected, 1e-6)
        << c.shown << " " << c.load << " " << c.dt;
  }
  float shown = 0;
  for (int i = 0; i < 1000; ++i) shown = LoginUI::SmoothedProgress(shown, LoginUI::TargetOf(0.5f), 1, 1.0f / 60);
  EXPECT_LE(shown, 0.5f);
  EXPECT_GT(shown, 0.49f);
}

TEST_F(LoginTest, EachLoadDrawsOneTipAndEveryTipCanComeUp) {
  StoreAccount();
  for (std::size_t i = 0; i < LoginTexts::kTips.size(); ++i) {
    GameRandom::Script({(static_cast<double>(i) + 0.5) / 8.0, 0.0});
    BootLogin();
    harness_->StepFrames(1);
    EXPECT_EQ(GameRandom::ScriptLeft(), 1u);  // one draw for this load
    EXPECT_EQ(harness_->TextOf("Canvas/SafeArea/LoginUI/Progress/Tip"), LoginTexts::kTips[i]);
  }
}

TEST_F(LoginTest, BecomingVisibleAgainRunsTheCheckAgain) {
  BootLogin();
  harness_->StepFrames(1);
  ASSERT_TRUE(Shown(kButton));
  engine::SceneObject* screen = harness_->Find("Canvas/SafeArea/LoginUI");
  screen->SetActive(false);
  StoreAccount();
  screen->SetActive(true);
  EXPECT_FALSE(Shown(kButton));  // hidden while the check runs
  harness_->StepFrames(1);
  EXPECT_FALSE(Shown(kButton));
  EXPECT_TRUE(Screen()->IsLoading());

  // Shown once more while loading: the load goes on, no second one starts.
  screen->SetActive(false);
  screen->SetActive(true);
  harness_->StepFrames(1);
  EXPECT_TRUE(Shown(kProgress));
  harness_->AdvanceSeconds(6);
  EXPECT_GE(activatedAt_, 0);
  EXPECT_EQ(engine::Runtime::Get().ActiveScene().Name(), "game");
  EXPECT_EQ(engine::Runtime::Get().ActiveScene().RootCount(), 1u);
}

// Escape (a phone's Back key) cancels the log-in dialog as its Cancel
// does, once the name field has let go of the keyboard; during the wait
// for the game it does nothing, and the game comes in on time.
TEST_F(LoginTest, TheBackKeyCancelsTheLogInDialogButNotTheWait) {
  auto press = [this] {
    engine::InputQueue::Push(engine::KeyEvent{engine::KeyEvent::Key::Escape});
    harness_->StepFrames(1);
  };
  BootLogin();
  harness_->StepFrames(1);
  ASSERT_TRUE(harness_->Tap(kButton));
  ASSERT_TRUE(engine::StoreAccountService::IsLoginShowing());
  auto* field = harness_->Component<engine::TextField>("AccountLogin/Dialog/NameField");
  ASSERT_NE(field, nullptr);
  field->Focus();
  press();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_TRUE(engine::StoreAccountService::IsLoginShowing());
  press();
  EXPECT_FALSE(engine::StoreAccountService::IsLoginShowing());
  harness_->StepFrames(1);  // the answer
  EXPECT_TRUE(Shown(kButton));
  EXPECT_TRUE(Logged(LoginTexts::kLoginCancelled));
  EXPECT_FALSE(Screen()->IsLoading());

  // Pressed on the bare screen, the key does nothing either.
  press();
  EXPECT_TRUE(Shown(kButton));
  EXPECT_FALSE(engine::StoreAccountService::IsLoginShowing());

  StoreAccount();
  BootLogin();
  harness_->StepFrames(1);
  ASSERT_TRUE(Screen()->IsLoading());
  const double start = engine::Time::GameTime();
  while (activatedAt_ < 0 && engine::Time::GameTime() - start < 10) press();
  ASSERT_GE(activatedAt_, 0);
  EXPECT_NEAR(activatedAt_ - start, std::log(100.0), 0.15);
  EXPECT_NE(harness_->Find("GameStub"), nullptr);
}

class LoginPicture : public LoginTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

TEST_F(LoginPicture, TheLoginScreenWithItsButtonAndWithItsProgressBar) {
  BootLogin();
  harness_->StepFrames(2);
  EXPECT_FALSE(harness_->RenderPng("controllers-login-button.png").empty());

  harness_->Boot([] {}, "empty");
  StoreAccount();
  GameRandom::Script({0.3});
  BootLogin();
  harness_->AdvanceSeconds(1.2);
  EXPECT_FALSE(harness_->RenderPng("controllers-login-progress.png").empty());
}

}  // namespace
}  // namespace tolve::test
