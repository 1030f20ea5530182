#pragma once
// Base of everything drawn on a canvas: images, texts, overlays.
//
// A graphic has a colour (with alpha), a tint that controls such as buttons
// set for their pressed and disabled looks (multiplied with the colour, so a
// colour tween and a pressed look do not fight), and a raycast-target flag.
// Every visual change marks the screen for redrawing; a frame in which
// nothing visual changed draws nothing. Subclasses that override OnShow or
// OnHide call the base.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Painter;

class Graphic : public Component, public RaycastTarget {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha);

  Color Tint() const { return tint_; }
  void SetTint(Color tint);

  bool IsRaycastTargetFlag() const { return raycastTarget_; }
  void SetRaycastTarget(bool on);

  // RaycastTarget: inside the rect (rotation respected) while visible.
  bool IsRaycastTarget() const override;
  bool HitTest(Vec2 screenPoint) const override;

  // Draws the graphic; called in draw order while it is visible.
  virtual void Draw(Painter& painter) = 0;
  // 0: in tree order; 1: after everything else of its root canvas (the
  // tutorial overlay), still below canvases of a higher sort order.
  virtual int DrawLayer() const { return 0; }

  // The colour to draw with: colour times tint.
  Color EffectiveColor() const;

  // Tells the renderer that something visual changed.
  static void MarkVisualChange();
  // Counts visual changes; the renderer compares it between frames.
  static std::uint64_t VisualEpoch();
  // Graphics visible now, in every scene.
  static std::size_t VisibleCount();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
