// The panel animator: entry state from the first frame, clips of scale and
// alpha, and the close state played only from the open state.

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/Harness.h"

namespace {

using engine::Animator;

// Instantiates a panel from a JSON template with an opening and a closing clip, moves time on, and
// checks the scale, alpha and state the animator leaves behind. A small helper asks for the
// closing clip, and the checks around it tell a clip that runs from one that merely holds its end.
// The second test feeds in faulty templates and checks the JSON path carried by the error.
const char* kPanel = R"({"name": "Panel", "components": [{"type": "Animator", "properties": {
  "entry": "open",
  "states": [
    {"name": "open", "duration": 0.25, "ease": "Linear", "scaleFrom": [0.8, 0.8, 1], "scaleTo": [1, 1, 1],
     "alphaFrom": 0, "alphaTo": 1},
    {"name": "close", "duration": 0.2, "ease": "Linear", "scaleFrom": [1, 1, 1], "scaleTo": [0.8, 0.8, 1],
     "alphaFrom": 1, "alphaTo": 0}
  ]}}]})";

// What a panel's close does with its animator.
void ClosePanel(Animator& a) {
  if (a.IsInState(0, "open")) a.Play("close");
}

class AnimatorTest : public ::testing::Test {
 protected:
  tolve::test::Harness harness;
};

TEST_F(AnimatorTest, OpensFromItsFirstFrameAndClosesOnlyFromTheOpenState) {
  auto t = engine::Template::Parse(kPanel, "templates/test/Panel.json");
  Animator* a = t->InstantiateAs<Animator>();
  ASSERT_NE(a, nullptr);
  // The template lists no canvas group, so the animator has to add one for its alpha clips.
  auto* group = a->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "a clip with alpha brings its canvas group";
  // Inside the instantiate call: the entry state at its first frame.
  EXPECT_EQ(a->CurrentState(), "open");
  EXPECT_FLOAT_EQ(a->GetTransform().LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "nothing flashes at full size before the clip";

  harness.AdvanceSeconds(0.15);
  // At 0.15 of 0.25 s the linear clip is 60% through: 0.8 + 0.2 * 0.6 = 0.92.
  EXPECT_GT(a->GetTransform().LocalScale().x, 0.85f);
  EXPECT_LT(a->GetTransform().LocalScale().x, 1.0f);
  harness.AdvanceSeconds(0.2);
  EXPECT_FLOAT_EQ(a->GetTransform().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  // 0.35 s have passed for a 0.25 s clip, so the normalized time stops at 1 instead of growing to
  // 1.4.
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.0f);
  EXPECT_TRUE(a->IsInState(0, "open")) << "holds its last frame";

  ClosePanel(*a);
  EXPECT_EQ(a->CurrentState(), "close");
  harness.AdvanceSeconds(0.25);
  EXPECT_FLOAT_EQ(a->GetTransform().LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

  // A second close: not from the open state, so nothing plays again.
  a->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  // The 0.5 set above is a value neither clip produces; a rerun would show a scale from 0.8 to 1
  // instead.
  ClosePanel(*a);
  harness.AdvanceSeconds(0.1);
  EXPECT_FLOAT_EQ(a->GetTransform().LocalScale().x, 0.5f) << "the close clip did not run again";
  EXPECT_TRUE(a->Play("close")) << "playing the state it is in lets it go on";
  // A restart would put this back to 0, so true from Play doesn't mean that the clip began anew.
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.0f);

  EXPECT_FALSE(a->Play("wobble"));
  EXPECT_EQ(a->CurrentState(), "close");
  EXPECT_EQ(a->CurrentState(1), "") << "there is only layer 0";
  EXPECT_FALSE(a->IsInState(1, "close"));
}

TEST_F(AnimatorTest, AnEntryWithoutItsStateIsATemplateError) {
  auto t = engine::Template::Parse(
      R"({"name": "P", "components": [{"type": "Animator", "properties": {"entry": "open", "states": [
         {"name": "shut", "duration": 0.2, "alpha": [1, 0]}]}}]})",
      "templates/test/P.json");
  try {
    // Parsing accepts the text; the properties are checked here. This template also lacks its
    // entry state, but the unknown key is reported first.
    t->Instantiate();
    // Without this, a missing exception would skip the catch block and the test would pass.
    ADD_FAILURE() << "no error";
  } catch (const engine::TemplateError& e) {
    EXPECT_EQ(e.JsonPath(), "/components/0/properties/states/0/alpha") << e.what();
  }
  auto u = engine::Template::Parse(
      R"({"name": "P", "components": [{"type": "Animator", "properties": {"entry": "open", "states": [
         {"name": "shut", "duration": 0.2}]}}]})",
      "templates/test/P.json");
  try {
    u->Instantiate();
    ADD_FAILURE() << "no error";
  } catch (const engine::TemplateError& e) {
    EXPECT_EQ(e.JsonPath(), "/components/0/properties/entry") << e.what();
  }
}

}  // namespace
