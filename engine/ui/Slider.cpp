/*
 * Maps a press or drag along the rect to a value, and the value back to the anchors of the fill
 * and handle. Value changes go through Set, which cleans the number, refreshes the visuals and
 * then raises the event if asked.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Slider::Clean(float v) const {
  if (std::isnan(v)) v = min_;
  // The bounds may be in reverse order, while std::clamp needs the lower one first.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) {
    float wlo = std::ceil(lo), whi = std::floor(hi);
    // The second clamp matters when rounding leaves the range: with a maximum of 2.7, 2.6 rounds
    // to 3 and comes back to 2.
    v = wlo <= whi ? std::clamp(std::round(v), wlo, whi) : lo;  // no whole number in range: the minimum
  }
  return v;
}

void Slider::Set(float v, bool notify) {
  v = Clean(v);
  if (v == value_) {
    // A new bound can move the handle without changing the value: 5 in 0 to 10 sits at 0.5, but in
    // 0 to 20 at 0.25.
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) valueChanged_.Raise(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (std::isnan(v) || v == min_) return;
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (std::isnan(v) || v == max_) return;
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  if (on == wholeNumbers_) return;
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  if (std::isnan(t)) t = 0;
  t = std::clamp(t, 0.0f, 1.0f);
  SetValue(min_ + (max_ - min_) * t);
}

void Slider::SetFillRect(SceneObject* fill) {
  fill_ = Ref<SceneObject>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(SceneObject* handle) {
  handle_ = Ref<SceneObject>(handle);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  if (SceneObject* f = fill_.Get()) {
    Transform& ft = f->GetTransform();
    ft.SetAnchors({0, ft.AnchorMin().y}, {t, ft.AnchorMax().y});
    // With no size delta, the fill's width is exactly the fraction t of its parent's.
    ft.SetSizeDelta({0, ft.SizeDelta().y});
    ft.SetAnchoredPosition({0, ft.AnchoredPosition().y});
  }
  if (SceneObject* h = handle_.Get()) {
    Transform& ht = h->GetTransform();
    ht.SetAnchors({t, ht.AnchorMin().y}, {t, ht.AnchorMax().y});
    ht.SetAnchoredPosition({0, ht.AnchoredPosition().y});
  }
}

bool Slider::CanUse() const { return interactable_ && IsVisible() && CanvasGroup::AllowsInteraction(Owner()); }

void Slider::SetFromScreen(Vec2 screen) {
  const Transform& t = GetTransform();
  Vec2 local = t.WorldToLocal(screen);
  RectF r = t.LocalRect();
  if (r.w <= 0) return;
  // With a rect from x -100 and 200 wide, local x 50 gives 0.75. Points past either end are
  // clamped by SetNormalizedValue.
  SetNormalizedValue((local.x - r.x) / r.w);
}

void Slider::OnPointerDown(const PointerInfo& pointer) {
  if (CanUse()) SetFromScreen(pointer.position);
}

void Slider::OnDrag(const PointerInfo& pointer) {
  if (CanUse()) SetFromScreen(pointer.position);
}

}  // namespace engine
