#pragma once
// An on/off switch: a tap flips it. The "on" object shows while it is on and
// the "off" object while it is off; the knob (optional) slides to the right
// end when on and the left end when off.

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Switch : public Component, public PointerClickHandler {
 public:
  bool IsOn() const { return on_; }
  // Listeners hear only real changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void Toggle() { SetIsOn(!on_); }

  Event<bool>& ValueChanged() { return valueChanged_; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  void SetOnObject(SceneObject* object);
  void SetOffObject(SceneObject* object);
  void SetKnob(SceneObject* knob);

  void OnPointerClick(const PointerInfo& pointer) override;

 protected:
  void OnShow() override { UpdateVisuals(); }

 private:
  void UpdateVisuals();

  bool on_ = false;
  bool interactable_ = true;
  Ref<SceneObject> onObject_, offObject_, knob_;
  Event<bool> valueChanged_;
};

}  // namespace engine
