#include "engine/ui/Button.h"

#include "engine/render/Graphic.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on) pressCount_ = 0;
  ApplyLook();
}

bool Button::IsInteractable() const {
  return interactable_ && IsVisible() && CanvasGroup::AllowsInteraction(Owner());
}

void Button::Click() {
  if (IsInteractable()) clicked_.Raise();
}

Graphic* Button::TargetGraphic() const {
  if (hasTarget_) return target_.Get();
  return Owner() ? Owner()->GetComponent<Graphic>() : nullptr;
}

void Button::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetTint(Color::White());
  target_ = Ref<Graphic>(graphic);
  hasTarget_ = true;
  ApplyLook();
}

void Button::SetTints(Color normal, Color pressed, Color disabled) {
  normal_ = normal;
  pressed_ = pressed;
  disabled_ = disabled;
  ApplyLook();
}

void Button::OnPointerDown(const PointerInfo&) {
  if (!IsInteractable()) return;
  ++pressCount_;
  ApplyLook();
}

void Button::OnPointerUp(const PointerInfo&) {
  if (pressCount_ > 0) --pressCount_;
  ApplyLook();
}

void Button::OnPointerClick(const PointerInfo&) { Click(); }

void Button::OnShow() { ApplyLook(); }

void Button::OnHide() {
  // A hidden button loses its press; it comes back unpressed.
  pressCount_ = 0;
  ApplyLook();
}

void Button::OnUpdate(float) {
  // An enclosing canvas group can change interaction without telling us.
  if (IsInteractable() != lastInteractable_) ApplyLook();
}

void Button::ApplyLook() {
  lastInteractable_ = IsInteractable();
  Graphic* g = TargetGraphic();
  if (!g) return;
  if (!lastInteractable_ && IsVisible()) {
    g->SetTint(disabled_);
  } else if (pressCount_ > 0) {
    g->SetTint(pressed_);
  } else {
    g->SetTint(normal_);
  }
}

}  // namespace engine
