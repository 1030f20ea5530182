// Colour, alpha and typing tweens of images and texts.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

using engine::Color;
using engine::Tweens;

// Runs fade, colour and typing tweens on an image and a text under a canvas, and checks what the
// widgets hold as time moves on. The fixture builds both as children of one canvas object and
// keeps raw pointers to their components. In these tweens the widget itself is the target, so
// killing by widget or destroying its owner ends them.
class UiTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    image = engine::SceneObject::Create("Image", canvas)->AddComponent<engine::Image>();
    text = engine::SceneObject::Create("Text", canvas)->AddComponent<engine::Text>();
  }
  tolve::test::Harness harness;
  engine::SceneObject* canvas = nullptr;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(UiTweenTest, ColoursAndAlphasOfImagesAndTextsReachTheirEnds) {
  // A notice: the image and the text fade after a one-second delay.
  int done = 0;
  Tweens::Fade(*image, 0, 1.0f).SetDelay(1.0f).SetEase(engine::Ease::Linear);
  Tweens::Fade(*text, 0, 1.0f).SetDelay(1.0f).SetEase(engine::Ease::Linear).OnComplete([&] { ++done; });
  // Takes half a second and so ends before the delayed fade starts; the two don't write the text's
  // colour at the same time.
  Tweens::ColorTo(*text, Color{0.5f, 0.5f, 0.5f, 1}, 0.5f);
  harness.AdvanceSeconds(1.0);
  EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(text->GetColor().r, 0.5f);
  harness.AdvanceSeconds(0.5);
  // Half of the fade has run; 0.02 is a little more than one frame's change of 1/60.
  EXPECT_NEAR(image->Alpha(), 0.5f, 0.02f);
  harness.AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(text->Alpha(), 0.0f);
  EXPECT_EQ(done, 1);

  // A tip blinking between its colour and half opacity, for ever.
  text->SetColor(Color::Black());
  // The fade left the text at alpha 0, so the colour set above also gives the blink its full
  // opacity to start from.
  Tweens::ColorTo(*text, Color{0, 0, 0, 0.5f}, 1.0f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
  harness.AdvanceSeconds(1.0);
  EXPECT_NEAR(text->Alpha(), 0.5f, 0.02f);
  harness.AdvanceSeconds(1.0);
  // One loop down and one back make 2 s, so the alpha is at its start again while the tween goes
  // on.
  EXPECT_NEAR(text->Alpha(), 1.0f, 0.02f);
  EXPECT_TRUE(Tweens::IsTweening(text));
}

TEST_F(UiTweenTest, TypingIntoATextStopsWithTheTextsTweens) {
  text->SetText("");
  engine::Tween typing = Tweens::Type(*text, "Dawn breaks over the peaks.", 27 / 15.0f).SetEase(engine::Ease::Linear);
  harness.AdvanceSeconds(1.0);
  // 27 characters in 27 / 15 s are 15 a second, so after one second the first 15 show.
  EXPECT_EQ(text->GetText(), "Dawn breaks ove");
  EXPECT_EQ(Tweens::Kill(text), 1) << "the text is the typing's target";
  // Longer than the 0.8 s that were left, so a typing that was still alive would have finished the
  // line.
  harness.AdvanceSeconds(2.0);
  EXPECT_EQ(text->GetText(), "Dawn breaks ove");
  EXPECT_FALSE(typing.IsActive());

  // Destroying the label mid-line ends the typing without touching it.
  text->SetText("");
  engine::Tween again = Tweens::Type(*text, "Once more", 1.0f);
  harness.StepFrames(5);
  // The text pointer must not be used after this; the check below asks the handle instead.
  engine::Destroy(text->Owner());
  harness.AdvanceSeconds(2.0);
  EXPECT_FALSE(again.IsActive());
}

}  // namespace
