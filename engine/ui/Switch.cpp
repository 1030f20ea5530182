/*
 * Keeps one on/off state and mirrors it in two optional objects and a knob. Taps go through Toggle
 * to SetIsOn, which updates the visuals before raising the event, so listeners see the finished
 * state.
 */
#include "engine/ui/Switch.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Switch::SetIsOn(bool on) {
  if (on == on_) return;
  on_ = on;
  UpdateVisuals();
  valueChanged_.Raise(on_);
}

void Switch::SetIsOnWithoutNotify(bool on) {
  on_ = on;
  UpdateVisuals();
}

void Switch::SetOnObject(SceneObject* object) {
  onObject_ = Ref<SceneObject>(object);
  UpdateVisuals();
}

void Switch::SetOffObject(SceneObject* object) {
  offObject_ = Ref<SceneObject>(object);
  UpdateVisuals();
}

void Switch::SetKnob(SceneObject* knob) {
  knob_ = Ref<SceneObject>(knob);
  UpdateVisuals();
}

void Switch::OnPointerClick(const PointerInfo&) {
  if (interactable_ && IsVisible() && CanvasGroup::AllowsInteraction(Owner())) Toggle();
}

void Switch::UpdateVisuals() {
  if (SceneObject* o = onObject_.Get()) o->SetActive(on_);
  if (SceneObject* o = offObject_.Get()) o->SetActive(!on_);
  if (SceneObject* k = knob_.Get()) {
    Transform& t = k->GetTransform();
    float x = on_ ? 1.0f : 0.0f;
    t.SetAnchors({x, t.AnchorMin().y}, {x, t.AnchorMax().y});
    // The pivot moves with the anchor to keep the knob inside its parent: 40 wide in 100, it
    // covers 0 to 40 or 60 to 100.
    t.SetPivot({x, t.Pivot().y});
    t.SetAnchoredPosition({0, t.AnchoredPosition().y});
  }
}

}  // namespace engine
