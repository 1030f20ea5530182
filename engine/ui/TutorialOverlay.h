#pragma once
// The tutorial overlay: darkens the whole screen, above every panel of its
// canvas wherever it sits in the tree (a canvas of a higher sort order, such
// as a full-screen video, still covers it), except
// soft-edged holes around the controls that carry an enabled highlight marker
// (at most five; the oldest markers first). Touches inside a hole go through
// to what lies beneath; touches anywhere else stop at the overlay.
//
// Softness sets how far the edge of a hole fades, as a share of the hole's
// shorter side: 0.6 is very soft, 0.02 sharp.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphic.h"

namespace engine {

class TutorialOverlay : public Graphic {
 public:
  static constexpr int kMaxHoles = 5;

  TutorialOverlay();
  ~TutorialOverlay() override;

  float Softness() const { return softness_; }
  void SetSoftness(float softness);

  // The holes now, in screen pixels (the rects of the oldest markers).
  std::vector<RectF> HoleRects() const;

  bool IsRaycastTarget() const override;
  bool HitTest(Vec2 screenPoint) const override;
  int RaycastLayer() const override { return 1; }
  int DrawLayer() const override { return 1; }
  void Draw(Painter& painter) override;
  // The holes follow their controls, so the picture changes with them.
  std::uint64_t ExtraDrawKey() const override;

 private:
  struct MaskCache;
  float softness_ = 0.02f;
  std::unique_ptr<MaskCache> mask_;
};

// Placed on a control: while enabled it registers the control with the
// tutorial overlay, whose hole then follows the control's current rect;
// disabled, the hole closes.
class HighlightMarker : public Component {
 public:
  // Extra room around the control's rect, in reference units.
  float Padding() const { return padding_; }
  void SetPadding(float padding);

  // Screen rect of the hole for this marker.
  RectF HoleRect() const;

  // Enabled markers, oldest first.
  static std::vector<HighlightMarker*> Active();

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  float padding_ = 12;
};

}  // namespace engine
