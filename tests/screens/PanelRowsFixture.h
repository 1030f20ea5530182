#pragma once
// The game scene with the real screens (FirstHourFixture) for the tests of
// the list panels whose rows are bought, levelled or learned: companions,
// techniques, spirit veins and artifacts. Helpers open a panel, reach its
// rows, watch a rewarded video to its bonus and read toasts and the reward
// popup.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameIds.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoScreen.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "screens/main/GameUI.h"
#include "screens/reward/RewardUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {

class PanelRowsTest : public FirstHourTest {
 protected:
  // A returning player past the tutorial at the given realm level; the game
  // is started and the main screen is open.
  void StartAtLevel(std::int64_t level) {
    DataController::SetAmount(Currency(std::string(Ids::kLevel), Number(level)));
    SaveAndStart(ReturningPlayer());
  }

  // Presses the main screen's feature button of that name and gives the
  // panel it opened.
  template <class T>
  T* OpenFromMainScreen(std::string_view button, std::string_view screen) {
    GameUI* main = Panel<GameUI>(Screens::kGameUI);
    if (!main) {
      ADD_FAILURE() << "the main screen is not open";
      return nullptr;
    }
    for (const engine::Ref<engine::Button>& b : main->btns) {
      if (b && b->Owner()->Name() == button) b->Click();
    }
    T* panel = Panel<T>(screen);
    EXPECT_NE(panel, nullptr) << "the " << button << " button opened no " << screen;
    return panel;
  }

  static Number Balance(std::string_view id) { return DataController::GetAmount(id); }
  static void SetBalance(std::string_view id, std::int64_t amount) {
    DataController::SetAmount(Currency(std::string(id), Number(amount)));
  }
  static std::int32_t SavedInt(const std::string& key, std::int32_t fallback = -1) {
    return DataController::Load(key, fallback);
  }

  // Row i of a panel's list, as its component T.
  template <class T, class Panel>
  static T* Row(Panel* panel, std::size_t index) {
    if (!panel || !panel->itemParent) return nullptr;
    engine::SceneObject* list = panel->itemParent.Get();
    std::size_t seen = 0;
    for (engine::SceneObject* child : list->Children()) {
      if (child->IsBeingDestroyed() || !child->ActiveSelf()) continue;
      if (seen++ == index) return child->GetComponent<T>();
    }
    return nullptr;
  }
  template <class Panel>
  static std::size_t RowCount(Panel* panel) {
    std::size_t n = 0;
    for (engine::SceneObject* child : panel->itemParent->Children()) n += !child->IsBeingDestroyed() && child->ActiveSelf();
    return n;
  }

  // Presses the button on the object the way a tap does (nothing when the
  // object is hidden).
  static void Press(const engine::Ref<engine::SceneObject>& object) {
    ASSERT_TRUE(object) << "no such button";
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
  }
  // A real tap at the centre of the object on screen: it reaches whatever
  // lies on top there.
  void TapOn(const engine::Ref<engine::SceneObject>& object) {
    ASSERT_TRUE(object);
    engine::UiLayout::Run();
    harness_->TapAt(object->GetTransform().WorldBounds().Center());
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
  }
  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

  // The video asked for is watched to its reward and closed; its bonus has
  // been granted when this returns. Videos here last 5.5 s, just over the
  // 5 s a video must take to pay, and long waits go in coarse frames:
  // nothing on these screens needs more.
  void WatchVideo() {
    ShortVideos();
    harness_->Runner().SetFrameSeconds(0.1);
    Seconds(5.7);
    auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
    EXPECT_NE(screen, nullptr) << "no video is showing";
    if (screen) {
      EXPECT_TRUE(screen->RewardSent());
      screen->CloseVideo();
    }
    // The bonus comes 0.2 s later; by 1 s the service has the next video.
    Seconds(1.0);
    harness_->Runner().SetFrameSeconds(1.0 / 60.0);
  }
  // The video asked for is closed before its reward.
  void SkipVideo() {
    harness_->Runner().SetFrameSeconds(0.1);
    Seconds(2);
    auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
    EXPECT_NE(screen, nullptr) << "no video is showing";
    if (screen) screen->CloseVideo();
    Seconds(6);
    harness_->Runner().SetFrameSeconds(1.0 / 60.0);
  }
  static void ShortVideos() {
    engine::RewardedVideoOptions options = engine::RewardedVideoService::Options();
    options.videoSeconds = 5.5f;
    engine::RewardedVideoService::SetOptions(options);
  }
  // Lets the ad service load its first video.
  void LetVideosLoad() {
    ShortVideos();
    Seconds(1);
  }

  // The texts of the toast on screen and of those waiting behind it.
  std::vector<std::string> Toasts() { return Controller().ToastTexts(); }
  // The newest reward popup's text, or "<none>" when none is open.
  std::string RewardText() {
    RewardUI* popup = Panel<RewardUI>(Screens::kRewardUI);
    return popup && popup->IsOpen() ? popup->rewardText->GetText() : "<none>";
  }
  // Closes every reward popup at once.
  void DismissRewards() {
    for (engine::SceneObject* c : SafeArea()->Children()) {
      if (c->Name() != Screens::kRewardUI || c->IsBeingDestroyed()) continue;
      if (auto* popup = c->GetComponent<RewardUI>()) popup->Close();
    }
    Seconds(0.6);
  }
};

}  // namespace tolve::test
