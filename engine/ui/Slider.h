#pragma once
// A slider: a value between a minimum and a maximum, set by pressing or
// dragging along the slider's rect (left = minimum), optionally held to
// whole numbers. The fill rect (a child stretched from the left edge) and the
// handle rect follow the value.

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Slider : public Component, public PointerDownHandler, public DragHandler {
 public:
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Changing a bound holds the value inside the new range (and tells the
  // listeners when that moves it).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);

  float Value() const { return value_; }
  // Held within the range (rounded with whole numbers); listeners hear it
  // when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at the minimum, 1 at the maximum (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  Event<float>& ValueChanged() { return valueChanged_; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  void SetFillRect(SceneObject* fill);
  void SetHandleRect(SceneObject* handle);

  void OnPointerDown(const PointerInfo& pointer) override;
  void OnDrag(const PointerInfo& pointer) override;

 protected:
  void OnShow() override { UpdateVisuals(); }

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  void SetFromScreen(Vec2 screen);
  void UpdateVisuals();
  bool CanUse() const;

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  Ref<SceneObject> fill_, handle_;
  Event<float> valueChanged_;
};

}  // namespace engine
