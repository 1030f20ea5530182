// Panels: opening by screen name over a dim overlay, the open count, the
// order of stacked panels, closing once with its animation, fade, callback
// and delayed destruction, and no input while closing.

#include <string>

#include "core/controllers/Popup.h"
#include "core/controllers/ResourceManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

// A panel that does something of its own when it closes, as many do.
class ClosingPanel : public Popup {
 public:
  // Counts runs of the closing hook, which a second Close must not add to.
  int closings = 0;

 protected:
  void OnClosing() override {
    ++closings;
    // Raised by this panel's own hook, so a repeated hook would also show as a second event to
    // subscribers.
    DataController::PopupClosed.Raise();
  }
};

class PopupTest : public ControllerTest {
 protected:
  // The component type is registered and the templates are written before any test opens them.
  // StartGame leaves the main screen open, and it counts as a panel: each expected OpenPopupCount
  // below includes it.
  void SetUp() override {
    ControllerTest::SetUp();
    engine::ComponentRegistry::Register<ClosingPanel>("TestClosingPanel");
    WriteTestPanel("TestPanelA");
    WriteTestPanel("TestPanelB", R"({"type": "Popup"})", "Second panel");
    WriteTestPanel("TestClosing", R"({"type": "TestClosingPanel"})");
    SavePlayer(false);
    StartGame();  // the main screen is open
  }
  engine::SceneObject* Open(std::string_view name) { return ResourceManager::Instance().OpenPopupObject(name); }
};

// Opening a panel appends its overlay and then the panel itself, so each overlay dims everything
// opened earlier. The count of 3 is the main screen and the two panels; overlays are not counted.
TEST_F(PopupTest, TwoPanelsStackAsOverlayPanelOverlayPanel) {
  ASSERT_EQ(SafeAreaChildren(), (std::vector<std::string>{"PopupOverlay", "GameUI"}));
  Open("TestPanelA");
  Open("TestPanelB");
  EXPECT_EQ(SafeAreaChildren(), (std::vector<std::string>{"PopupOverlay", "GameUI", "PopupOverlay", "TestPanelA",
                                                          "PopupOverlay", "TestPanelB"}));
  EXPECT_EQ(DataController::OpenPopupCount, 3);
}

TEST_F(PopupTest, OpeningFadesTheOverlayInAndClosingLowersTheCountAtOnceButDestroysLater) {
  engine::SceneObject* panel = Open("TestPanelA");
  ASSERT_NE(panel, nullptr);
  Popup* popup = panel->GetComponent<Popup>();
  // A Ref turns false once its object is destroyed, so it can be tested after the panel has gone,
  // when a raw pointer would dangle.
  engine::Ref<engine::SceneObject> overlay(popup->Overlay());
  auto* dim = overlay->GetComponent<engine::Image>();
  EXPECT_EQ(dim->AlphaMultiplier(), 0.0f);
  // The sprite is a single pixel, so the overlay's size comes from its transform, checked against
  // the safe area below.
  EXPECT_EQ(dim->GetSprite()->NativeSize(), engine::Vec2(1, 1));
  harness_->AdvanceSeconds(0.45);
  EXPECT_FLOAT_EQ(dim->AlphaMultiplier(), 1.0f);
  EXPECT_EQ(overlay->GetTransform().Size(), SafeArea()->GetTransform().Size());

  engine::Ref<engine::SceneObject> ref(panel);
  popup->Close();
  // No frame has run since Close, so the count falls within the call and does not wait for the
  // animation.
  EXPECT_EQ(DataController::OpenPopupCount, 1);
  harness_->AdvanceSeconds(0.25);
  EXPECT_FLOAT_EQ(dim->AlphaMultiplier(), 0.0f);
  harness_->AdvanceSeconds(0.2);  // 0.45 s after the close
  EXPECT_TRUE(ref);
  EXPECT_TRUE(overlay);
  // This makes 0.55 s since the close. With the check at 0.45 s, it places the destruction between
  // those two times, well after the overlay has faded out.
  harness_->AdvanceSeconds(0.1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(overlay);
  EXPECT_EQ(SafeAreaChildren(), (std::vector<std::string>{"PopupOverlay", "GameUI"}));
}

TEST_F(PopupTest, TheCloseCallbackRunsBeforeThePanelDisappears) {
  auto panelTemplate = ResourceManager::Instance().Load<engine::Template>("templates/popups/TestPanelA", ResourceType::Popup);
  // Instantiated by hand because the close callback is an argument of Popup::Open, which the
  // helper that opens by name does not take.
  engine::SceneObject* panel = panelTemplate->Instantiate(SafeArea());
  engine::Ref<engine::SceneObject> ref(panel);
  int calls = 0;
  bool panelThere = false;
  panel->GetComponent<Popup>()->Open([&] {
    ++calls;
    // Reads the reference while the callback runs, so it records whether the panel still existed
    // at that moment.
    panelThere = static_cast<bool>(ref);
  });
  EXPECT_EQ(calls, 0);
  panel->GetComponent<Popup>()->Close();
  // Checked without stepping a frame: Close runs the callback itself, and the later destruction
  // must not run it again.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(panelThere);
  harness_->AdvanceSeconds(0.6);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ref);
}

TEST_F(PopupTest, ASecondCloseDoesNothing) {
  engine::SceneObject* panel = Open("TestClosing");
  auto* popup = panel->GetComponent<ClosingPanel>();
  int closedEvents = 0;
  engine::Subscription closed(DataController::PopupClosed, [&] { ++closedEvents; });
  popup->Close();
  // At 0.3 s the panel is closing but not yet destroyed, so the pointer is still valid for the
  // second call.
  harness_->AdvanceSeconds(0.3);
  popup->Close();
  EXPECT_EQ(popup->closings, 1);
  EXPECT_EQ(closedEvents, 1);
  // A second count-off would give 0, as if the main screen had closed too.
  EXPECT_EQ(DataController::OpenPopupCount, 1);
  engine::Ref<engine::SceneObject> ref(panel);
  // The first close sets the time of destruction. If the second had restarted the wait, the panel
  // would still be here at this point.
  harness_->AdvanceSeconds(0.25);  // 0.55 s after the first close: gone, once
  EXPECT_FALSE(ref);
  EXPECT_EQ(SafeAreaChildren(), (std::vector<std::string>{"PopupOverlay", "GameUI"}));
}

// A panel destroyed without closing (with its parent, or with the scene)
// stops counting as open and takes its overlay; one destroyed while closing
// is not counted off twice.
TEST_F(PopupTest, APanelDestroyedWithoutClosingLowersTheCountOnce) {
  engine::SceneObject* open = Open("TestPanelA");
  engine::SceneObject* closing = Open("TestPanelB");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(closing, nullptr);
  engine::Ref<engine::SceneObject> overlay(open->GetComponent<Popup>()->Overlay());
  ASSERT_EQ(DataController::OpenPopupCount, 3);
  closing->GetComponent<Popup>()->Close();
  EXPECT_EQ(DataController::OpenPopupCount, 2);
  engine::Destroy(open);
  engine::Destroy(closing);
  // The frame lets the destruction take effect. The panel that was still open lowers the count
  // from 2 to 1; the closing one was counted off in Close and must not take it to 0.
  harness_->StepFrames(1);
  EXPECT_EQ(DataController::OpenPopupCount, 1) << "only the main screen is open";
  EXPECT_FALSE(overlay);
  EXPECT_EQ(SafeAreaChildren(), (std::vector<std::string>{"PopupOverlay", "GameUI"}));
}

TEST_F(PopupTest, ClosingPlaysTheCloseStateOfItsAnimator) {
  engine::SceneObject* panel = Open("TestPanelA");
  auto* animator = panel->GetComponent<engine::Animator>();
  // One frame lets the animator enter its open state. After Close the new state is checked with no
  // frame between, so the switch must happen inside the call.
  harness_->StepFrames(1);
  ASSERT_TRUE(animator->IsInState(0, Popup::kOpenState));
  panel->GetComponent<Popup>()->Close();
  EXPECT_TRUE(animator->IsInState(0, Popup::kCloseState));
}

TEST_F(PopupTest, AClosingPanelTakesNoInputAndNeitherDoesWhatLiesBelow) {
  engine::SceneObject* lower = Open("TestPanelA");
  engine::SceneObject* upper = Open("TestPanelB");
  harness_->AdvanceSeconds(0.5);
  int lowerClicks = 0, upperClicks = 0;
  lower->Find("Ok")->GetComponent<engine::Button>()->AddListener([&] { ++lowerClicks; });
  upper->Find("Ok")->GetComponent<engine::Button>()->AddListener([&] { ++upperClicks; });
  // Taken before the close, so the later taps hit the same point whatever the closing animation
  // does to the button.
  const engine::Vec2 ok = upper->Find("Ok")->GetTransform().WorldBounds().Center();
  harness_->TapAt(ok);
  EXPECT_EQ(upperClicks, 1);
  upper->GetComponent<Popup>()->Close();
  harness_->TapAt(ok);
  harness_->TapAt(ok);
  EXPECT_EQ(upperClicks, 1);
  EXPECT_EQ(lowerClicks, 0);  // the closing panel's overlay still covers it
  // Longer than the 0.55 s by which a closed panel is gone, so its overlay no longer blocks the
  // lower button.
  harness_->AdvanceSeconds(0.6);
  harness_->TapAt(lower->Find("Ok")->GetTransform().WorldBounds().Center());
  EXPECT_EQ(lowerClicks, 1);
}

TEST_F(PopupTest, AScreenWithoutATemplateOrWithoutAPanelOpensNothing) {
  const auto before = SafeAreaChildren();
  EXPECT_EQ(Open("NoSuchScreen"), nullptr);
  EXPECT_TRUE(Logged("NoSuchScreen", engine::LogLevel::Error));
  // This template loads but has no panel component, which is a different failure from the missing
  // file above; both must give null and leave the count alone.
  WriteTestAsset("templates/popups/NotAPanel.json", R"({"name": "NotAPanel"})");
  EXPECT_EQ(Open("NotAPanel"), nullptr);
  // Lets an object created and then rejected disappear before the children are compared.
  harness_->StepFrames(1);
  EXPECT_EQ(SafeAreaChildren(), before);
  EXPECT_EQ(DataController::OpenPopupCount, 1);
}

TEST_F(PopupTest, OpenPopupGivesThePanelsComponentOfTheTypeAsked) {
  auto* closing = ResourceManager::Instance().OpenPopup<ClosingPanel>("TestClosing");
  ASSERT_NE(closing, nullptr);
  EXPECT_TRUE(closing->IsOpen());
  EXPECT_EQ(ResourceManager::Instance().OpenPopup<ClosingPanel>("TestPanelA"), nullptr);  // a plain panel
  // The null result above does not mean that nothing opened: TestPanelA is open and counted with
  // TestClosing and the main screen. Only the lookup of the asked type failed.
  EXPECT_EQ(DataController::OpenPopupCount, 3);
}

class PopupPicture : public PopupTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

TEST_F(PopupPicture, APanelOverTheDimOverlay) {
  Open("TestPanelA");
  // Long enough for the overlay to reach full strength, which it does by 0.45 s; an earlier
  // picture could catch it half faded.
  harness_->AdvanceSeconds(0.6);
  const std::string png = harness_->RenderPng("controllers-panel-over-overlay.png");
  EXPECT_FALSE(png.empty());
  // The main screen outside the panel is dimmed to about 40 % of itself.
  const engine::Color outside = harness_->PixelAt(40, 40);
  // The limit is on the sum of three channels, about 0.17 each on average. It tests that the spot
  // is dark, not the exact degree of dimming, so a much brighter main screen there could fail it.
  EXPECT_LT(outside.r + outside.g + outside.b, 0.5f);
}

}  // namespace
}  // namespace tolve::test
