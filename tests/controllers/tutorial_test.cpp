// The tutorial highlight chain: holes in the tutorial overlay around the
// controls to press, the finger on the newest, the oldest removed by any
// press, and the softness starting over with every highlight.

#include <string>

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
  EXPECT_EQ(Finger()->Parent(), b_);
  EXPECT_TRUE(Finger()->ActiveSelf());
  EXPECT_EQ(Finger()->GetTransform().LocalPosition(), engine::Vec3(0, 0, 0));
  harness_->StepFrames(1);

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ButtonB"));
  EXPECT_EQ(bClicks_, 1);
  EXPECT_FALSE(Highlighted(a_));  // the older goes, not the pressed one
  EXPECT_TRUE(Highlighted(b_));
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u);
  EXPECT_EQ(Finger()->Parent(), b_);  // the finger stays where it was put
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
