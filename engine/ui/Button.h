#pragma once
// A button: a control that runs its click listeners when tapped.
//
// Listeners are added and removed at run time (each Add returns its own id).
// A button that is not interactable (its own flag, or an enclosing canvas
// group's) takes no clicks and shows its disabled look. While pressed it
// shows its pressed look. Looks are tints of the target graphic (the image on
// the same object unless set otherwise), so colour tweens on that image still
// work.

#include <functional>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Graphic;

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  // Raised on every click, listeners in the order they were added.
  Event<>& Clicked() { return clicked_; }
  ListenerId AddListener(std::function<void()> listener) { return clicked_.Add(std::move(listener)); }
  void RemoveListener(ListenerId id) { clicked_.Remove(id); }
  void RemoveAllListeners() { clicked_.Clear(); }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own flag, visible, and every enclosing canvas group interactable.
  bool IsInteractable() const;
  bool IsPressed() const { return pressCount_ > 0; }

  // Clicks the button as a tap would (nothing when not interactable).
  void Click();

  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  Color NormalTint() const { return normal_; }
  Color PressedTint() const { return pressed_; }
  Color DisabledTint() const { return disabled_; }
  void SetTints(Color normal, Color pressed, Color disabled);

  void OnPointerDown(const PointerInfo& pointer) override;
  void OnPointerUp(const PointerInfo& pointer) override;
  void OnPointerClick(const PointerInfo& pointer) override;

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnUpdate(float dt) override;

 private:
  void ApplyLook();

  Event<> clicked_;
  bool interactable_ = true;
  int pressCount_ = 0;
  bool lastInteractable_ = true;
  bool hasTarget_ = false;
  Ref<Graphic> target_;
  Color normal_ = Color::White();
  Color pressed_{0.78f, 0.78f, 0.78f, 1};
  Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
