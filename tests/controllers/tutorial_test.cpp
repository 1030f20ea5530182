// The tutorial highlight chain: holes in the tutorial overlay around the
// controls to press, the finger on the newest, the oldest removed by any
// press, and the softness starting over with every highlight.

#include <cmath>
#include <string>

#include "core/controllers/Popup.h"
#include "core/controllers/ResourceManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TutorialOverlay.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

class TutorialTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    SavePlayer(false);
    StartGame();
    a_ = MakeButton("ButtonA", {-250, 0}, &aClicks_);
    b_ = MakeButton("ButtonB", {250, 0}, &bClicks_);
    c_ = MakeButton("ButtonC", {0, -500}, &cClicks_);
  }

  engine::SceneObject* MakeButton(const std::string& name, engine::Vec2 pos, int* clicks) {
    engine::SceneObject* o = engine::SceneObject::Create(name, SafeArea());
    o->GetTransform().SetSize({300, 140});
    o->GetTransform().SetAnchoredPosition(pos);
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(engine::Assets::LoadSprite("sprites/ui/btn_primary"));
    o->AddComponent<engine::Button>()->AddListener([clicks] { ++*clicks; });
    return o;
  }
  bool Highlighted(engine::SceneObject* o) {
    auto* m = o->GetComponent<engine::HighlightMarker>();
    return m && m->Enabled();
  }
  engine::SceneObject* Overlay() { return Controller().tutorialBG->Owner(); }
  engine::SceneObject* Finger() { return Controller().tutorialFinger.Get(); }
  // The finger points at the control's origin.
  bool FingerOn(engine::SceneObject* o) {
    const engine::Vec3 f = Finger()->GetTransform().WorldPosition(), t = o->GetTransform().WorldPosition();
    return std::fabs(f.x - t.x) < 0.5f && std::fabs(f.y - t.y) < 0.5f;
  }

  engine::SceneObject *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
  int aClicks_ = 0, bClicks_ = 0, cClicks_ = 0;
};

TEST_F(TutorialTest, PressingTheNewerOfTwoHighlightsRemovesTheOlder) {
  EXPECT_FALSE(Overlay()->ActiveSelf());
  Controller().ShowTutorialHighlight(a_);
  Controller().ShowTutorialHighlight(b_);
  EXPECT_TRUE(Overlay()->ActiveSelf());
  EXPECT_TRUE(Highlighted(a_));
  EXPECT_TRUE(Highlighted(b_));
  EXPECT_TRUE(FingerOn(b_));
  EXPECT_TRUE(Finger()->ActiveSelf());
  harness_->StepFrames(1);

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonB"));
  EXPECT_EQ(bClicks_, 1);
  EXPECT_FALSE(Highlighted(a_));  // the older goes, not the pressed one
  EXPECT_TRUE(Highlighted(b_));
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u);
  EXPECT_TRUE(FingerOn(b_));  // the finger stays where it was put
  EXPECT_TRUE(Overlay()->ActiveSelf());

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonB"));
  EXPECT_EQ(bClicks_, 2);
  EXPECT_FALSE(Highlighted(b_));
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
  EXPECT_FALSE(Overlay()->ActiveSelf());
  EXPECT_FALSE(Finger()->ActiveSelf());
  EXPECT_EQ(Finger()->Parent(), Overlay());

  // Idle again: presses change nothing.
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonA"));
  EXPECT_EQ(aClicks_, 1);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
}

TEST_F(TutorialTest, OnlyHighlightedControlsCanBePressedWhileTheOverlayShows) {
  Controller().ShowTutorialHighlight(a_);
  harness_->StepFrames(2);
  harness_->TapAt(harness_->ScreenCenterOf("Canvas/SafeArea/ButtonC"));
  EXPECT_EQ(cClicks_, 0);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u);
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonA"));
  EXPECT_EQ(aClicks_, 1);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
}

TEST_F(TutorialTest, EveryNewHighlightStartsTheSoftnessOverAt06) {
  engine::TutorialOverlay* overlay = Controller().tutorialBG.Get();
  Controller().ShowTutorialHighlight(a_);
  harness_->StepFrames(1);
  EXPECT_NEAR(overlay->Softness(), 0.6f, 0.03f);
  harness_->AdvanceSeconds(0.3);
  EXPECT_NEAR(overlay->Softness(), 0.31f, 0.03f);  // linear
  Controller().ShowTutorialHighlight(b_);  // while the first is shown
  harness_->StepFrames(1);
  EXPECT_NEAR(overlay->Softness(), 0.6f, 0.03f);
  harness_->AdvanceSeconds(0.7);
  EXPECT_FLOAT_EQ(overlay->Softness(), 0.02f);
}

TEST_F(TutorialTest, AControlWithoutAButtonIsHighlightedButLogged) {
  engine::SceneObject* label = engine::SceneObject::Create("Label", SafeArea());
  Controller().ShowTutorialHighlight(label);
  EXPECT_TRUE(Highlighted(label));
  EXPECT_TRUE(Logged("no button", engine::LogLevel::Error));
  Controller().OnTutorialHighlightClicked();
  EXPECT_FALSE(Highlighted(label));
  EXPECT_FALSE(Overlay()->ActiveSelf());
}

// The overlay never locks the player out: while no highlighted control can
// be pressed through its hole (hidden, or under a panel opened over it) it
// stands aside and the screen takes touches as usual; it comes back, with
// the finger, once the control can be pressed again.
TEST_F(TutorialTest, WhileNoHighlightedControlCanBePressedTheOverlayStandsAside) {
  Controller().ShowTutorialHighlight(a_);
  harness_->StepFrames(1);
  ASSERT_TRUE(Overlay()->ActiveSelf());

  a_->SetActive(false);  // a start button while its trip runs
  harness_->StepFrames(1);
  EXPECT_FALSE(Overlay()->ActiveSelf());
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonC"));
  EXPECT_EQ(cClicks_, 1);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u) << "it waits for its control";
  a_->SetActive(true);
  harness_->StepFrames(1);
  EXPECT_TRUE(Overlay()->ActiveSelf());
  EXPECT_TRUE(FingerOn(a_));

  // A panel opened over the control: the panel can be used and closed.
  WriteTestPanel("OverTheTutorial");
  engine::SceneObject* panel = ResourceManager::Instance().OpenPopupObject("OverTheTutorial");
  ASSERT_NE(panel, nullptr);
  a_->GetTransform().SetAnchoredPosition({0, 0});  // under the panel
  harness_->StepFrames(1);
  EXPECT_FALSE(Overlay()->ActiveSelf());
  engine::Ref<engine::SceneObject> open(panel);
  panel->GetComponent<Popup>()->Close();
  harness_->AdvanceSeconds(0.6);
  ASSERT_FALSE(open);
  EXPECT_TRUE(Overlay()->ActiveSelf());
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonA"));
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
  EXPECT_FALSE(Overlay()->ActiveSelf());
}

// A highlighted control that is destroyed loses its highlight; the finger,
// never a child of a control, survives for the next one.
TEST_F(TutorialTest, ADestroyedControlLosesItsHighlightAndTheFingerSurvives) {
  Controller().ShowTutorialHighlight(a_);
  Controller().ShowTutorialHighlight(b_);
  engine::Ref<engine::SceneObject> finger(Finger());
  engine::Destroy(b_);
  harness_->StepFrames(2);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u);
  EXPECT_TRUE(Overlay()->ActiveSelf());
  ASSERT_TRUE(finger);
  EXPECT_TRUE(FingerOn(a_)) << "on the one still there";
  engine::Destroy(a_);
  harness_->StepFrames(2);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
  EXPECT_FALSE(Overlay()->ActiveSelf());
  ASSERT_TRUE(finger);

  Controller().ShowTutorialHighlight(c_);
  harness_->StepFrames(1);
  EXPECT_TRUE(Finger()->ActiveInHierarchy());
  EXPECT_TRUE(FingerOn(c_));
}

// Highlighting a control that is highlighted already keeps one highlight,
// so the one press that ends it leaves no overlay behind with its hole
// closed.
TEST_F(TutorialTest, AControlHighlightedTwiceIsReleasedByOnePress) {
  Controller().ShowTutorialHighlight(a_);
  Controller().ShowTutorialHighlight(a_);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u);
  harness_->StepFrames(1);
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonA"));
  EXPECT_EQ(aClicks_, 1);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
  EXPECT_FALSE(Overlay()->ActiveSelf());
  EXPECT_FALSE(Highlighted(a_));
}

// The controller's listeners end with it: a highlighted control that
// outlives it keeps only its own.
TEST_F(TutorialTest, TheHighlightListenersEndWithTheController) {
  engine::Button* button = a_->GetComponent<engine::Button>();
  const std::size_t own = button->Clicked().ListenerCount();
  Controller().ShowTutorialHighlight(a_);
  EXPECT_EQ(button->Clicked().ListenerCount(), own + 1);
  engine::Destroy(&Controller());
  harness_->StepFrames(1);
  EXPECT_EQ(button->Clicked().ListenerCount(), own);
  button->Click();
  EXPECT_EQ(aClicks_, 1);
}

class TutorialPicture : public TutorialTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

TEST_F(TutorialPicture, AHighlightedButtonWithTheFinger) {
  Controller().ShowTutorialHighlight(c_);
  harness_->AdvanceSeconds(0.7);
  EXPECT_FALSE(harness_->RenderPng("controllers-tutorial-highlight.png").empty());
}

}  // namespace
}  // namespace tolve::test
