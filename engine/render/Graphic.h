#pragma once
// Base of everything drawn on a canvas: images, texts, overlays.
//
// A graphic has a colour (with alpha), a tint that controls such as buttons
// set for their pressed and disabled looks (multiplied with the colour, so a
// colour tween and a pressed look do not fight), and a raycast-target flag.
// Every visual change of a graphic (MarkChanged) gives it a new visual
// version; the renderer redraws the screen area of the graphics whose
// version, place or group state changed since the last frame, and a frame
// in which nothing changed draws nothing. Subclasses that override OnShow or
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

  // Something visual changed that no one graphic owns (a canvas group's
  // alpha, a layout, a mask): the layout pass runs again.
  static void MarkVisualChange();
  // Counts visual changes of any kind.
  static std::uint64_t VisualEpoch();
  // Graphics visible now, in every scene.
  static std::size_t VisibleCount();

  // Unique for the life of the process; the renderer's records of what it
  // drew where are kept under it.
  std::uint64_t DrawId() const { return drawId_; }
  // Changes with every visual change of this graphic; never repeats, even
  // across graphics.
  std::uint64_t VisualVersion() const { return visualVersion_; }
  // What else the picture depends on beyond the graphic's own state, its
  // place and the groups above it (the tutorial overlay: the rects of the
  // controls it cuts holes for). 0 for most graphics.
  virtual std::uint64_t ExtraDrawKey() const { return 0; }

 protected:
  Graphic();
  // This graphic looks different now.
  void MarkChanged();
  void OnShow() override;
  void OnHide() override;

 private:
  std::uint64_t drawId_;
  std::uint64_t visualVersion_;
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
