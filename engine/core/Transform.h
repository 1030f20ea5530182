#pragma once
// The rect transform every scene object carries.
//
// Layout follows the usual anchor model. A rect's size is its parent's size
// times (anchorMax - anchorMin) plus sizeDelta; its pivot sits at the anchor
// reference point plus anchoredPosition. Local y grows upward. World space is
// screen pixels with the origin at the lower-left corner of the window (a
// root transform's parent is the screen rectangle).
//
// World values are computed lazily and cached; any change marks the transform
// and every descendant dirty.

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject* Owner() const { return owner_; }
  Transform* Parent() const;

  // ---- layout fields -----------------------------------------------------
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec3 LocalScale() const { return localScale_; }
  float LocalRotationZ() const { return rotationZ_; }  // degrees, counter-clockwise

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec3 v);
  void SetLocalRotationZ(float degrees);
  // Fills the parent: anchors (0,0)-(1,1), no size delta, centred.
  void StretchToParent();

  // Size of the rect (the parent's size for stretched anchors plus sizeDelta).
  Vec2 Size() const;
  // Sets sizeDelta so that Size() becomes the given size.
  void SetSize(Vec2 size);
  void SetWidth(float w) { SetSize({w, Size().y}); }
  void SetHeight(float h) { SetSize({Size().x, h}); }
  // The rect in local space: origin at the pivot.
  RectF LocalRect() const;

  // ---- positions -----------------------------------------------------------
  // Pivot position in the parent's local space (the parent's pivot is 0,0).
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  // Pivot position in world space (screen pixels, y up).
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);

  // Local-to-world matrix (x and y; z is carried separately).
  const Affine2& LocalToWorld() const;
  Vec2 WorldToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
  // Axis-aligned bounds of the rect's four corners in world space.
  RectF WorldBounds() const;
  // World scale along x and y (product of local scales).
  Vec2 WorldScale() const { return LocalToWorld().ScaleFactors(); }
  float WorldRotationZ() const { return LocalToWorld().RotationDegrees(); }
  // True if the world point lies inside the rect (rotation respected).
  bool ContainsWorldPoint(Vec2 world) const;

  // Changes since the transform last became clean; readers such as layout or
  // rendering compare it to spot work to do.
  unsigned Version() const { return version_; }

  // Marks this transform and all descendants dirty (for owners and layout).
  void MarkDirty();

 private:
  friend class SceneObject;
  void Recompute() const;

  SceneObject* owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  Vec3 localScale_{1, 1, 1};
  float rotationZ_ = 0;
  float localZ_ = 0;

  mutable bool dirty_ = true;
  mutable Vec2 size_{};
  mutable Vec2 localPos_{};
  mutable Affine2 world_{};
  unsigned version_ = 0;
};

// The screen's size in pixels, as the window or the headless surface reports it.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);  // backends only
  // Bumped every time the size changes.
  static unsigned Version();
};

}  // namespace engine
