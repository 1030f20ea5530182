/*
 * Turns the frame's queued pointer events into press, drag and click calls on components, and
 * passes text and keys to the keyboard focus. BeforeUpdate clears the one-frame flags, drops lost
 * presses and sends the events through Route, which updates gPrimary before Impl calls any
 * handler. Impl keeps a Press per pointer id from down to up or cancel, with its targets behind
 * Ref because objects can go away in between. The static Input functions read gPrimary directly,
 * so polling needs no system instance.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InputEvents.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

InputSystem* gCurrent = nullptr;

// Polling state of the primary pointer.
struct Primary {
  int id = -1;  // -1: none held
  bool held = false;
  bool pressed = false;
  bool released = false;
  Vec2 position;
  // Counts all pointers that are down, while the other fields follow the primary one.
  int heldCount = 0;
} gPrimary;

bool Usable(const SceneObject* o) { return o && !o->IsBeingDestroyed() && o->ActiveInHierarchy(); }

// Visible components of the object that implement H.
template <class H>
std::vector<H*> Handlers(SceneObject* o) {
  std::vector<H*> out;
  if (!Usable(o)) return out;
  for (const auto& c : o->Components()) {
    if (!c->IsVisible()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
  }
  return out;
}

// One of the three interfaces is enough: an object that only handles clicks still becomes the
// press target and stops the search upward.
bool HasPressHandler(SceneObject* o) {
  return !Handlers<PointerDownHandler>(o).empty() || !Handlers<PointerUpHandler>(o).empty() ||
         !Handlers<PointerClickHandler>(o).empty();
}

// The nearest object from o upward that passes the test.
template <class F>
SceneObject* Nearest(SceneObject* o, F&& test) {
  for (; o; o = o->Parent()) {
    if (test(o)) return o;
  }
  return nullptr;
}

// The topmost hit in draw order. Within one root's tree a target of the
// layer above (the tutorial overlay) beats every other target of that tree;
// a later root's hit beats both.
SceneObject* RaycastAt(Vec2 p) {
  SceneObject* top = nullptr;
  SceneObject* rootTop = nullptr;       // last ordinary hit in the current root
  SceneObject* rootTopAbove = nullptr;  // last layer-above hit in the current root
  const SceneObject* root = nullptr;
  auto endRoot = [&] {
    // A root without a hit leaves top as it was, so the hit of an earlier root stands. If root A
    // is hit on a button and on its overlay, and root B on an image, top becomes the overlay and
    // then the image.
    if (rootTopAbove) top = rootTopAbove;
    else if (rootTop) top = rootTop;
    rootTop = rootTopAbove = nullptr;
  };
  WalkUi([&](SceneObject& o, const UiNodeState& state) {
    if (state.root != root) {
      endRoot();
      root = state.root;
    }
    if (!state.blocksRaycasts) return;
    if (state.clipped && !state.clip.Contains(p)) return;
    for (const auto& c : o.Components()) {
      auto* target = dynamic_cast<RaycastTarget*>(c.get());
      if (!target || !c->IsVisible() || !target->IsRaycastTarget() || !target->HitTest(p)) continue;
      if (target->RaycastLayer() > 0) {
        rootTopAbove = &o;
      } else {
        rootTop = &o;
      }
    }
  });
  // The walk closes a root when the next one begins, so the last root has to be closed here.
  endRoot();
  return top;
}

}  // namespace

struct InputSystem::Impl {
  struct Press {
    int id = 0;
    Ref<SceneObject> target;      // got the down; gets the up and the click
    Ref<SceneObject> dragTarget;  // takes over once the pointer moves far enough
    Vec2 pressPosition, lastPosition;
    bool dragging = false;
    bool targetReleased = false;  // the target already had its up (a drag took over)
  };
  std::vector<Press> presses;

  Press* Find(int id) {
    for (Press& p : presses)
      if (p.id == id) return &p;
    return nullptr;
  }

  PointerInfo Info(const Press& p, Vec2 position) const {
    return {p.id, position, p.pressPosition, position - p.lastPosition};
  }

  void Down(const PointerEvent& e) {
    if (Find(e.pointerId)) Cancel(e.pointerId, e.position);  // a repeated down replaces the old press
    UiLayout::Run();
    SceneObject* hit = RaycastAt(e.position);
    // Press and drag targets are looked up separately from the same hit: for a button inside a
    // scrolling list, the button can get the press and the list the drag.
    SceneObject* target = Nearest(hit, HasPressHandler);
    SceneObject* drag = Nearest(hit, [](SceneObject* o) { return !Handlers<DragHandler>(o).empty(); });
    // A press anywhere else lets go of the keyboard.
    if (SceneObject* focused = KeyboardFocus::Object()) {
      if (!target || (target != focused && !target->IsDescendantOf(focused))) KeyboardFocus::Clear();
    }
    Press p;
    p.id = e.pointerId;
    p.target = Ref<SceneObject>(target);
    p.dragTarget = Ref<SceneObject>(drag);
    p.pressPosition = p.lastPosition = e.position;
    presses.push_back(p);
    if (target) {
      // Built from the local p and not from the stored element, since a handler may route another
      // event and change the vector.
      PointerInfo info = Info(p, e.position);
      for (auto* h : Handlers<PointerDownHandler>(target)) h->OnPointerDown(info);
    }
  }

  void Move(const PointerEvent& e) {
    Press* p = Find(e.pointerId);
    if (!p) return;
    SceneObject* drag = p->dragTarget.Get();
    if (!p->dragging && Usable(drag)) {
      Vec2 d = e.position - p->pressPosition;
      // Measured from where the pointer went down, not from the last event, so slow movement in
      // small steps still adds up to a drag.
      if (std::sqrt(d.x * d.x + d.y * d.y) > gCurrent->DragThreshold()) {
        p->dragging = true;
        SceneObject* target = p->target.Get();
        // When the drag handler is itself the press target, it keeps the press and gets its
        // OnPointerUp at release, though still no click.
        if (target != drag && Usable(target)) {
          // The drag takes the press: the pressed control lets go, no click.
          PointerInfo info = Info(*p, e.position);
          for (auto* h : Handlers<PointerUpHandler>(target)) h->OnPointerUp(info);
          p->targetReleased = true;
        }
        PointerInfo info = Info(*p, e.position);
        for (auto* h : Handlers<DragHandler>(drag)) h->OnBeginDrag(info);
      }
    }
    // Checked again because OnBeginDrag may have hidden the object. The move that starts a drag
    // falls through to here and also delivers the first OnDrag.
    if (p->dragging && Usable(p->dragTarget.Get())) {
      PointerInfo info = Info(*p, e.position);
      for (auto* h : Handlers<DragHandler>(p->dragTarget.Get())) h->OnDrag(info);
    }
    // Updated after the handlers, because Info computes the delta from the previous position.
    p->lastPosition = e.position;
  }

  void Up(const PointerEvent& e, bool cancelled) {
    Press* found = Find(e.pointerId);
    if (!found) return;
    // Copied and removed before any handler runs, so a handler that routes a further event finds
    // this press already gone.
    Press p = *found;
    std::erase_if(presses, [&](const Press& q) { return q.id == e.pointerId; });
    PointerInfo info = Info(p, e.position);
    if (p.dragging && Usable(p.dragTarget.Get())) {
      for (auto* h : Handlers<DragHandler>(p.dragTarget.Get())) h->OnEndDrag(info);
    }
    SceneObject* target = p.target.Get();
    // A target hidden or destroyed since the down has lost its press.
    if (!Usable(target) || p.targetReleased) return;
    for (auto* h : Handlers<PointerUpHandler>(target)) h->OnPointerUp(info);
    // OnPointerUp may hide or destroy the target, so it is tested once more before the click.
    if (cancelled || p.dragging || !Usable(target)) return;
    SceneObject* hit = RaycastAt(e.position);
    // A hit on a descendant counts, such as the label inside a button. Anything else now lying on
    // top prevents the click.
    if (hit && (hit == target || hit->IsDescendantOf(target))) {
      for (auto* h : Handlers<PointerClickHandler>(target)) h->OnPointerClick(info);
    }
  }

  void Cancel(int id, Vec2 at) { Up(PointerEvent{PointerEvent::Kind::Cancel, id, at}, true); }

  // Presses whose target went away end quietly.
  void DropLost() {
    std::erase_if(presses, [](const Press& p) {
      return !Usable(p.target.Get()) && !(p.dragging && Usable(p.dragTarget.Get()));
    });
  }
};

InputSystem::InputSystem() : impl_(std::make_unique<Impl>()) {}
InputSystem::~InputSystem() {
  if (gCurrent == this) gCurrent = nullptr;
}

InputSystem& InputSystem::Install() {
  if (auto* existing = Runtime::Get().GetSystem<InputSystem>()) {
    gCurrent = existing;
    return *existing;
  }
  auto* added = static_cast<InputSystem*>(Runtime::Get().AddSystem(std::make_unique<InputSystem>()));
  gCurrent = added;
  // Reset only for a newly added system; an existing one keeps the state of pointers that are
  // down.
  gPrimary = Primary{};
  return *added;
}

InputSystem* InputSystem::Current() { return gCurrent; }

float InputSystem::DragThreshold() const {
  // One percent of the shorter screen side, at least 8 pixels: 1080 gives 10.8, while 720 would
  // give 7.2 and is raised to 8.
  return std::max(8.0f, 0.01f * static_cast<float>(std::min(Screen::Width(), Screen::Height())));
}

std::size_t InputSystem::ActivePresses() const { return impl_->presses.size(); }

void InputSystem::Route(const PointerEvent& e) {
  // Must be set before Move runs, which reads the drag threshold through gCurrent.
  gCurrent = this;
  switch (e.kind) {
    case PointerEvent::Kind::Down:
      ++gPrimary.heldCount;
      if (gPrimary.id < 0) {
        gPrimary.id = e.pointerId;
        gPrimary.held = true;
        gPrimary.pressed = true;
      }
      if (gPrimary.id == e.pointerId) gPrimary.position = e.position;
      impl_->Down(e);
      break;
    case PointerEvent::Kind::Move:
      // With no primary held, pointer 0 still updates the position, so a hovering mouse can be
      // polled.
      if (gPrimary.id == e.pointerId || (gPrimary.id < 0 && e.pointerId == 0)) gPrimary.position = e.position;
      impl_->Move(e);
      break;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
      // An up may arrive without a counted down, for example after Shutdown reset the state; the
      // count must not go below zero.
      if (gPrimary.heldCount > 0) --gPrimary.heldCount;
      if (gPrimary.id == e.pointerId) {
        gPrimary.position = e.position;
        gPrimary.held = false;
        gPrimary.released = true;
        gPrimary.id = -1;
      }
      impl_->Up(e, e.kind == PointerEvent::Kind::Cancel);
      break;
  }
}

void InputSystem::BeforeUpdate() {
  gCurrent = this;
  gPrimary.pressed = false;
  gPrimary.released = false;
  impl_->DropLost();
  for (const PointerEvent& e : InputQueue::TakePointerEvents()) Route(e);
  // Text and keys follow the pointer events, so a press in this frame has already moved the focus.
  // Text comes before keys, so typed characters reach the receiver before a key can end its focus.
  std::vector<TextEvent> texts = InputQueue::TakeTextEvents();
  std::vector<KeyEvent> keys = InputQueue::TakeKeyEvents();
  for (const TextEvent& t : texts) {
    if (KeyboardReceiver* r = KeyboardFocus::Get()) r->OnTextInput(t.text);
  }
  for (const KeyEvent& k : keys) {
    // Looked up anew for each key: if the first of two Escape presses makes the receiver drop its
    // focus, the second raises BackPressed.
    if (KeyboardReceiver* r = KeyboardFocus::Get()) {
      r->OnKey(k.key);
    } else if (k.key == KeyEvent::Key::Escape || k.key == KeyEvent::Key::Back) {
      Input::BackPressed().Raise();
    }
  }
}

void InputSystem::Shutdown() {
  // Held presses are dropped without an up or an end of drag.
  impl_->presses.clear();
  gPrimary = Primary{};
  if (gCurrent == this) gCurrent = nullptr;
}

// ---- polling --------------------------------------------------------------------

bool Input::PointerHeld() { return gPrimary.held; }
bool Input::PointerPressedThisFrame() { return gPrimary.pressed; }
bool Input::PointerReleasedThisFrame() { return gPrimary.released; }
bool Input::PointerDownThisFrame() { return gPrimary.held || gPrimary.pressed; }
Vec2 Input::PointerPosition() { return gPrimary.position; }
int Input::PointersHeld() { return gPrimary.heldCount; }

SceneObject* Input::Raycast(Vec2 screenPoint) {
  UiLayout::Run();
  return RaycastAt(screenPoint);
}

bool Input::TapWouldReach(const SceneObject* target) {
  if (!Usable(target)) return false;
  UiLayout::Run();
  SceneObject* hit = RaycastAt(target->GetTransform().WorldBounds().Center());
  // The hit is resolved as Down does it, so a label inside the target passes. A target without a
  // press handler gives false.
  return hit && Nearest(hit, HasPressHandler) == target;
}

Event<>& Input::BackPressed() {
  static Event<> pressed;
  return pressed;
}

}  // namespace engine
