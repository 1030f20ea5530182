/*
 * Keeps each graphic's visual state and numbers its changes. One shared counter feeds both the
 * epoch and the versions, so a version is never given twice.
 */
#include "engine/render/Graphic.h"

namespace engine {
namespace {
std::uint64_t gVisualEpoch = 1;
std::uint64_t gNextDrawId = 1;
std::size_t gVisible = 0;
}  // namespace

std::size_t Graphic::VisibleCount() { return gVisible; }

void Graphic::MarkVisualChange() { ++gVisualEpoch; }
std::uint64_t Graphic::VisualEpoch() { return gVisualEpoch; }

Graphic::Graphic() : drawId_(gNextDrawId++), visualVersion_(++gVisualEpoch) {}

void Graphic::MarkChanged() { visualVersion_ = ++gVisualEpoch; }

void Graphic::SetColor(Color color) {
  // Setting the same colour again gives no new version and so causes no redraw.
  if (color == color_) return;
  color_ = color;
  MarkChanged();
}

void Graphic::SetAlpha(float alpha) {
  Color c = color_;
  c.a = alpha;
  SetColor(c);
}

void Graphic::SetTint(Color tint) {
  if (tint == tint_) return;
  tint_ = tint;
  MarkChanged();
}

void Graphic::SetRaycastTarget(bool on) { raycastTarget_ = on; }

// A hidden graphic takes no input even with the flag set.
bool Graphic::IsRaycastTarget() const { return raycastTarget_ && IsVisible(); }

bool Graphic::HitTest(Vec2 screenPoint) const { return GetTransform().ContainsWorldPoint(screenPoint); }

Color Graphic::EffectiveColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

void Graphic::OnShow() {
  ++gVisible;
  MarkChanged();
}

void Graphic::OnHide() {
  // The check keeps the unsigned count from wrapping below zero.
  if (gVisible > 0) --gVisible;
  MarkChanged();
}

}  // namespace engine
