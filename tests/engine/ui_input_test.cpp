// Pointer routing: the topmost raycast target gets the press, blockers and
// canvas groups stop it, the pointer-up goes to the press target, lost
// targets drop their press; polling of the primary pointer; the controls
// that take input (button, slider, switch, scroll view, text field); the
// Back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/InputEvents.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/support/Harness.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Notes every pointer call it gets, as "down", "up", "click".
class PointerLog : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler {
 public:
  std::vector<std::string> calls;
  void OnPointerDown(const engine::PointerInfo&) override { calls.push_back("down"); }
  void OnPointerUp(const engine::PointerInfo&) override { calls.push_back("up"); }
  void OnPointerClick(const engine::PointerInfo&) override { calls.push_back("click"); }
};

// An image at (x, y) with size (w, h) from the canvas's lower-left corner.
SceneObject* Box(SceneObject* parent, const char* name, float x, float y, float w, float h) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->GetTransform().SetAnchors({0, 0}, {0, 0});
  o->GetTransform().SetPivot({0, 0});
  o->GetTransform().SetAnchoredPosition({x, y});
  o->GetTransform().SetSizeDelta({w, h});
  o->AddComponent<engine::Image>();
  return o;
}

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // A button counting its clicks.
  engine::Button* CountingButton(SceneObject* o, int* clicks) {
    auto* b = o->AddComponent<engine::Button>();
    b->AddListener([clicks] { ++*clicks; });
    return b;
  }
  tolve::test::Harness h;
  SceneObject* canvas;
};

TEST_F(InputTest, TheTopmostTargetInDrawOrderGetsTheClick) {
  int back = 0, front = 0, other = 0;
  CountingButton(Box(canvas, "Back", 0, 0, 1080, 1920), &back);
  CountingButton(Box(canvas, "Front", 100, 100, 200, 200), &front);
  // A later root canvas with a lower sort order draws (and is hit) first.
  SceneObject* under = SceneObject::Create("Under");
  under->AddComponent<engine::Canvas>()->SetSortOrder(-1);
  CountingButton(Box(under, "Other", 0, 0, 1080, 1920), &other);
  // A label over the front button does not take its presses.
  SceneObject* label = SceneObject::Create("Label", h.Find("Canvas/Front"));
  label->AddComponent<engine::Text>()->SetText("OK");

  h.TapAt({150, 150});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  h.TapAt({600, 900});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(h.Find("Canvas/Front"), engine::Input::Raycast({150, 150}));
}

TEST_F(InputTest, AnInputBlockingLayerStopsEverythingBeneathIt) {
  int back = 0, front = 0, panel = 0;
  CountingButton(Box(canvas, "Back", 0, 0, 1080, 1920), &back);
  CountingButton(Box(canvas, "Front", 100, 100, 200, 200), &front);
  SceneObject* blocker = SceneObject::Create("Blocker", canvas);
  blocker->GetTransform().SetSizeDelta({10, 10});  // its rect does not matter
  blocker->AddComponent<engine::InputBlocker>();
  // The panel above the blocker still works.
  CountingButton(Box(canvas, "Panel", 500, 500, 100, 100), &panel);

  h.TapAt({150, 150});
  h.TapAt({900, 1800});
  h.TapAt({550, 550});
  EXPECT_EQ(front, 0);
  EXPECT_EQ(back, 0);
  EXPECT_EQ(panel, 1);

  blocker->SetActive(false);
  h.TapAt({150, 150});
  EXPECT_EQ(front, 1);
}

TEST_F(InputTest, CanvasGroupsLetPressesThroughOrTurnControlsOff) {
  int back = 0, front = 0;
  CountingButton(Box(canvas, "Back", 0, 0, 1080, 1920), &back);
  SceneObject* group = SceneObject::Create("Group", canvas);
  group->GetTransform().StretchToParent();
  auto* cg = group->AddComponent<engine::CanvasGroup>();
  auto* button = CountingButton(Box(group, "Front", 100, 100, 200, 200), &front);

  cg->SetBlocksRaycasts(false);  // as if the group were not there
  h.TapAt({150, 150});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(front, 0);

  cg->SetBlocksRaycasts(true);
  cg->SetInteractable(false);  // still in the way, but takes no clicks
  h.TapAt({150, 150});
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(back, 1);
  EXPECT_EQ(front, 0);

  cg->SetInteractable(true);
  h.TapAt({150, 150});
  EXPECT_EQ(front, 1);
}

TEST_F(InputTest, ThePointerUpGoesToThePressTargetAndAClickNeedsTheUpOverIt) {
  auto* a = Box(canvas, "A", 0, 0, 500, 500)->AddComponent<PointerLog>();
  auto* b = Box(canvas, "B", 600, 0, 400, 500)->AddComponent<PointerLog>();

  h.PointerDown({100, 100});
  h.StepFrames(1);
  h.PointerMove({700, 100});
  h.PointerUp({700, 100});
  h.StepFrames(1);
  EXPECT_EQ(a->calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(b->calls.empty());

  // Out and back in: a click.
  a->calls.clear();
  h.PointerDown({100, 100});
  h.PointerMove({700, 100});
  h.PointerMove({120, 100});
  h.PointerUp({120, 100});
  h.StepFrames(1);
  EXPECT_EQ(a->calls, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(InputTest, AHiddenOrDestroyedTargetDropsItsPress) {
  int clicks = 0;
  SceneObject* o = Box(canvas, "Button", 100, 100, 200, 200);
  auto* button = CountingButton(o, &clicks);
  auto* log = o->AddComponent<PointerLog>();

  h.PointerDown({150, 150});
  h.StepFrames(1);
  EXPECT_TRUE(button->IsPressed());
  o->SetActive(false);
  h.StepFrames(1);
  o->SetActive(true);
  h.PointerUp({150, 150});
  h.StepFrames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(log->calls, (std::vector<std::string>{"down"}));
  EXPECT_EQ(engine::InputSystem::Current()->ActivePresses(), 0u);

  // Works normally afterwards.
  h.TapAt({150, 150});
  EXPECT_EQ(clicks, 1);

  // Destroyed while pressed: nothing is called on it, nothing breaks.
  h.PointerDown({150, 150});
  h.StepFrames(1);
  engine::Destroy(o);
  h.StepFrames(1);
  h.PointerUp({150, 150});
  h.StepFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(h.Find("Canvas/Button"), nullptr);
}

TEST_F(InputTest, ButtonListenersInteractableFlagAndPressedLook) {
  SceneObject* o = Box(canvas, "Button", 100, 100, 200, 200);
  auto* image = o->GetComponent<engine::Image>();
  auto* button = o->AddComponent<engine::Button>();
  std::vector<int> heard;
  engine::ListenerId first = button->AddListener([&] { heard.push_back(1); });
  button->AddListener([&] { heard.push_back(2); });

  h.PointerDown({150, 150});
  h.StepFrames(1);
  EXPECT_EQ(image->Tint(), button->PressedTint());
  EXPECT_EQ(image->GetColor(), engine::Color::White());  // the look does not touch the colour
  h.PointerUp({150, 150});
  h.StepFrames(1);
  EXPECT_EQ(image->Tint(), button->NormalTint());
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));

  button->RemoveListener(first);
  h.TapAt({150, 150});
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));

  button->SetInteractable(false);
  EXPECT_EQ(image->Tint(), button->DisabledTint());
  h.TapAt({150, 150});
  button->Click();
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(InputTest, TwoFingersPressTwoButtonsAtOnce) {
  int left = 0, right = 0;
  CountingButton(Box(canvas, "L", 0, 0, 400, 400), &left);
  CountingButton(Box(canvas, "R", 600, 0, 400, 400), &right);
  h.PointerDown({100, 100}, 1);
  h.PointerDown({700, 100}, 2);
  h.StepFrames(1);
  EXPECT_EQ(engine::Input::PointersHeld(), 2);
  h.PointerUp({700, 100}, 2);
  h.StepFrames(1);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
  h.PointerUp({100, 100}, 1);
  h.StepFrames(1);
  EXPECT_EQ(left, 1);
}

TEST_F(InputTest, PrimaryPointerPolling) {
  using engine::Input;
  h.PointerDown({10, 20});
  h.StepFrames(1);
  EXPECT_TRUE(Input::PointerPressedThisFrame());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerReleasedThisFrame());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 20}));

  h.PointerMove({30, 40});
  h.StepFrames(1);
  EXPECT_FALSE(Input::PointerPressedThisFrame());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{30, 40}));

  // A second finger is not the primary pointer.
  h.PointerDown({500, 500}, 2);
  h.StepFrames(1);
  EXPECT_FALSE(Input::PointerPressedThisFrame());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{30, 40}));

  h.PointerUp({30, 40});
  h.StepFrames(1);
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerDownThisFrame());
  h.StepFrames(1);
  EXPECT_FALSE(Input::PointerReleasedThisFrame());

  // Down and up within one frame: pressed and released, not held.
  h.PointerDown({1, 1}, 3);
  h.PointerUp({1, 1}, 3);
  h.StepFrames(1);
  EXPECT_TRUE(Input::PointerPressedThisFrame());
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_TRUE(Input::PointerDownThisFrame()) << "the click was down during the frame";
}

TEST_F(InputTest, SliderFollowsThePointerWithinItsRangeAndWholeNumbers) {
  SceneObject* o = Box(canvas, "Slider", 100, 100, 800, 60);
  auto* slider = o->AddComponent<engine::Slider>();
  SceneObject* fill = SceneObject::Create("Fill", o);
  slider->SetFillRect(fill);
  slider->SetWholeNumbers(true);
  slider->SetMaxValue(2);  // e.g. a balance of 250 at a price of 100
  std::vector<float> heard;
  slider->ValueChanged().Add([&](float v) { heard.push_back(v); });

  h.PointerDown({100 + 800 * 0.8f, 130});
  h.StepFrames(1);
  EXPECT_EQ(slider->Value(), 2);
  h.PointerMove({100 + 800 * 0.3f, 130});  // past the drag threshold: a drag
  h.StepFrames(1);
  EXPECT_EQ(slider->Value(), 1);
  h.PointerMove({-500, 130});  // beyond the left end
  h.PointerUp({-500, 130});
  h.StepFrames(1);
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(heard, (std::vector<float>{2, 1, 0}));
  EXPECT_EQ(fill->GetTransform().AnchorMax().x, 0);

  slider->SetValue(7);
  EXPECT_EQ(slider->Value(), 2);
  EXPECT_EQ(fill->GetTransform().AnchorMax().x, 1);
  slider->SetMaxValue(0);  // nothing affordable: held at 0
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(InputTest, SwitchFlipsOnTapAndShowsItsState) {
  SceneObject* o = Box(canvas, "Switch", 100, 100, 200, 100);
  auto* sw = o->AddComponent<engine::Switch>();
  SceneObject* on = SceneObject::Create("On", o);
  SceneObject* off = SceneObject::Create("Off", o);
  sw->SetOnObject(on);
  sw->SetOffObject(off);
  std::vector<bool> heard;
  sw->ValueChanged().Add([&](bool v) { heard.push_back(v); });
  EXPECT_FALSE(on->ActiveSelf());
  h.Tap("Canvas/Switch");
  EXPECT_TRUE(sw->IsOn());
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  sw->SetIsOnWithoutNotify(false);
  h.Tap("Canvas/Switch");
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(InputTest, ScrollViewDragsItsContentClipsItsRowsAndTakesThePressFromARow) {
  SceneObject* view = Box(canvas, "View", 100, 500, 600, 300);
  auto* scroll = view->AddComponent<engine::ScrollView>();
  SceneObject* content = SceneObject::Create("Content", view);
  scroll->SetContent(content);
  auto* column = content->AddComponent<engine::VerticalLayout>();
  column->SetStretchChildren(true);
  content->AddComponent<engine::ContentSizeFitter>()->SetFit(false, true);
  int clicks[10] = {};
  for (int i = 0; i < 10; ++i) {
    SceneObject* row = SceneObject::Create("Row" + std::to_string(i), content);
    row->GetTransform().SetSizeDelta({0, 100});
    row->AddComponent<engine::Image>();
    CountingButton(row, &clicks[i]);
  }
  h.StepFrames(1);
  EXPECT_EQ(content->GetTransform().Size().y, 1000);

  // Row 0 fills the top 100 units of the view: tapping there clicks it.
  h.TapAt({400, 750});
  EXPECT_EQ(clicks[0], 1);
  // Row 3 lies below the view: clipped away, so the press there hits nothing.
  h.TapAt({400, 450});
  EXPECT_EQ(clicks[3], 0);

  // A drag that starts on row 1 scrolls the list and does not click the row.
  scroll->SetInertia(false);
  h.PointerDown({400, 650});
  h.StepFrames(1);
  h.PointerMove({400, 700});
  h.StepFrames(1);
  h.PointerMove({400, 800});
  h.PointerUp({400, 800});
  h.StepFrames(1);
  EXPECT_EQ(clicks[1], 0);
  EXPECT_NEAR(scroll->ScrollOffset(), 150, 0.01f);

  // Never beyond the ends.
  scroll->SetNormalizedPosition(0);
  EXPECT_NEAR(scroll->ScrollOffset(), 700, 0.01f);
  scroll->SetScrollOffset(5000);
  EXPECT_NEAR(scroll->ScrollOffset(), 700, 0.01f);
  h.StepFrames(1);
  // Now the last row is at the bottom of the view.
  h.TapAt({400, 550});
  EXPECT_EQ(clicks[9], 1);
}

TEST_F(InputTest, TextFieldTakesTypedTextWhileFocused) {
  SceneObject* o = Box(canvas, "Name", 100, 100, 600, 100);
  auto* field = o->AddComponent<engine::TextField>();
  SceneObject* textObject = SceneObject::Create("Text", o);
  auto* text = textObject->AddComponent<engine::Text>();
  SceneObject* hint = SceneObject::Create("Hint", o);
  auto* placeholder = hint->AddComponent<engine::Text>();
  placeholder->SetText("Your name");
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(6);
  std::vector<std::string> submitted;
  field->Submitted().Add([&](const std::string& v) { submitted.push_back(v); });
  Box(canvas, "Elsewhere", 800, 800, 100, 100);

  EXPECT_TRUE(hint->ActiveSelf());
  engine::InputQueue::Push(engine::TextEvent{"ignored"});
  h.StepFrames(1);
  EXPECT_EQ(field->Value(), "");

  h.Tap("Canvas/Name");
  EXPECT_TRUE(field->IsFocused());
  EXPECT_FALSE(hint->ActiveSelf());
  engine::InputQueue::Push(engine::TextEvent{"Li"});
  engine::InputQueue::Push(engine::TextEvent{"\xC3\xA9on"});  // "éon": one character is two bytes
  engine::InputQueue::Push(engine::TextEvent{"abc"});          // over the limit of six
  h.StepFrames(1);
  EXPECT_EQ(field->Value(), "Li\xC3\xA9on" "a");
  engine::InputQueue::Push(engine::KeyEvent{engine::KeyEvent::Key::Backspace});
  engine::InputQueue::Push(engine::KeyEvent{engine::KeyEvent::Key::Backspace});
  engine::InputQueue::Push(engine::KeyEvent{engine::KeyEvent::Key::Backspace});
  engine::InputQueue::Push(engine::KeyEvent{engine::KeyEvent::Key::Backspace});
  h.StepFrames(1);
  EXPECT_EQ(field->Value(), "Li");  // the two-byte character went whole
  engine::InputQueue::Push(engine::KeyEvent{engine::KeyEvent::Key::Enter});
  h.StepFrames(1);
  EXPECT_EQ(submitted, (std::vector<std::string>{"Li"}));
  EXPECT_EQ(text->GetText().substr(0, 2), "Li");

  h.Tap("Canvas/Elsewhere");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(text->GetText(), "Li");  // no caret
  engine::InputQueue::Push(engine::TextEvent{"x"});
  h.StepFrames(1);
  EXPECT_EQ(field->Value(), "Li");
}

// Escape and the phone's Back key raise the Back event, once a press; a
// focused text field takes the key first (to let go of the keyboard), and
// other keys never raise it.
TEST_F(InputTest, TheBackKeyIsRaisedOncePerPressUnlessATextFieldTakesIt) {
  SceneObject* o = Box(canvas, "Name", 100, 100, 600, 100);
  auto* field = o->AddComponent<engine::TextField>();
  field->SetTextComponent(SceneObject::Create("Text", o)->AddComponent<engine::Text>());
  int backs = 0;
  const engine::ListenerId id = engine::Input::BackPressed().Add([&backs] { ++backs; });
  auto press = [this](engine::KeyEvent::Key key) {
    engine::InputQueue::Push(engine::KeyEvent{key});
    h.StepFrames(1);
  };

  press(engine::KeyEvent::Key::Escape);
  press(engine::KeyEvent::Key::Back);
  press(engine::KeyEvent::Key::Enter);
  press(engine::KeyEvent::Key::Backspace);
  EXPECT_EQ(backs, 2);

  h.Tap("Canvas/Name");
  ASSERT_TRUE(field->IsFocused());
  press(engine::KeyEvent::Key::Escape);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(backs, 2);
  press(engine::KeyEvent::Key::Escape);
  EXPECT_EQ(backs, 3);
  engine::Input::BackPressed().Remove(id);
}

// A control can be pressed by a tap only where nothing lies over it, and
// only while it is shown.
TEST_F(InputTest, ATapReachesAControlOnlyWhenNothingCoversItsCentre) {
  int clicks = 0;
  SceneObject* close = Box(canvas, "Close", 100, 100, 100, 100);
  CountingButton(close, &clicks);
  SceneObject::Create("Label", close)->AddComponent<engine::Text>()->SetText("X");
  EXPECT_TRUE(engine::Input::TapWouldReach(close));

  SceneObject* cover = Box(canvas, "Cover", 0, 0, 300, 300);
  EXPECT_FALSE(engine::Input::TapWouldReach(close));
  cover->GetComponent<engine::Image>()->SetRaycastTarget(false);
  EXPECT_TRUE(engine::Input::TapWouldReach(close));

  close->SetActive(false);
  EXPECT_FALSE(engine::Input::TapWouldReach(close));
  EXPECT_FALSE(engine::Input::TapWouldReach(nullptr));
}

}  // namespace
