/*
 * Turns anchors, pivot, size delta, scale and rotation into a cached size, local position and
 * world matrix. Setters store a value and mark the subtree dirty; getters call Recompute, which
 * reads the parent's size and matrix and so cleans the ancestors first. A dirty transform
 * therefore has no clean descendants, which lets MarkDirty stop early.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
int gScreenW = 1080, gScreenH = 1920;
unsigned gScreenVersion = 1;
}  // namespace

int Screen::Width() { return gScreenW; }
int Screen::Height() { return gScreenH; }
unsigned Screen::Version() { return gScreenVersion; }
void Screen::SetSize(int width, int height) {
  if (width == gScreenW && height == gScreenH) return;
  gScreenW = width;
  gScreenH = height;
  ++gScreenVersion;
  // Roots are laid out against the screen, so cached values anywhere in the tree may be stale.
  SceneObject::MarkAllTransformsDirty();
}

Transform* Transform::Parent() const {
  SceneObject* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
  // Counts even when already dirty, but the descendants don't count again: two changes with no
  // read between add 2 here and 1 to each child.
  ++version_;
  if (dirty_) return;  // a dirty transform's descendants are dirty already
  dirty_ = true;
  for (std::size_t i = 0; i < owner_->ChildCount(); ++i) owner_->Child(i)->GetTransform().MarkDirty();
}

void Transform::SetAnchorMin(Vec2 v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  MarkDirty();
}
void Transform::SetAnchorMax(Vec2 v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  MarkDirty();
}
void Transform::SetAnchors(Vec2 min, Vec2 max) {
  SetAnchorMin(min);
  SetAnchorMax(max);
}
void Transform::SetPivot(Vec2 v) {
  if (v == pivot_) return;
  pivot_ = v;
  MarkDirty();
}
void Transform::SetAnchoredPosition(Vec2 v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  MarkDirty();
}
void Transform::SetSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 v) {
  if (v == localScale_) return;
  localScale_ = v;
  MarkDirty();
}
void Transform::SetLocalRotationZ(float degrees) {
  if (degrees == rotationZ_) return;
  rotationZ_ = degrees;
  MarkDirty();
}
void Transform::StretchToParent() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

namespace {
// The parent's size and the offset of its rect's lower-left corner from its
// pivot, in the parent's local space. The screen is the parent of roots.
void ParentRect(const Transform& t, Vec2& size, Vec2& min) {
  if (Transform* p = t.Parent()) {
    size = p->Size();
    min = Vec2{-p->Pivot().x * size.x, -p->Pivot().y * size.y};
  } else {
    size = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // A root's position counts from the screen's lower-left corner: default anchors on a 1080 by
    // 1920 screen give a reference point of (540, 960).
    min = {0, 0};
  }
}
}  // namespace

void Transform::Recompute() const {
  if (!dirty_) return;
  Vec2 psize, pmin;
  ParentRect(*this, psize, pmin);
  size_ = {psize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
           psize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  // For a 400 by 200 parent with a centred pivot, pmin is (-200, -100). Both anchors at (1, 1) put
  // the reference point at (200, 100), its upper-right corner.
  Vec2 ref{pmin.x + psize.x * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
           pmin.y + psize.y * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
  localPos_ = ref + anchoredPosition_;
  Affine2 local = Affine2::Compose(localPos_, rotationZ_, {localScale_.x, localScale_.y});
  if (Transform* p = Parent()) {
    world_ = p->LocalToWorld() * local;
  } else {
    world_ = local;
  }
  dirty_ = false;
}

Vec2 Transform::Size() const {
  Recompute();
  return size_;
}

// Inverts the size formula in Recompute: a parent 400 wide, anchors 0 to 1 and a wanted width of
// 380 give a delta of -20.
void Transform::SetSize(Vec2 size) {
  Vec2 psize, pmin;
  ParentRect(*this, psize, pmin);
  SetSizeDelta({size.x - psize.x * (anchorMax_.x - anchorMin_.x), size.y - psize.y * (anchorMax_.y - anchorMin_.y)});
}

RectF Transform::LocalRect() const {
  Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec3 Transform::LocalPosition() const {
  Recompute();
  return {localPos_.x, localPos_.y, localZ_};
}

void Transform::SetLocalPosition(Vec3 p) {
  Recompute();
  Vec2 delta{p.x - localPos_.x, p.y - localPos_.y};
  localZ_ = p.z;
  // The reference point doesn't depend on anchoredPosition, so shifting that by the difference
  // moves the pivot exactly as far. A change of z alone marks nothing dirty, as z is not in the
  // matrix.
  if (delta.x != 0 || delta.y != 0) SetAnchoredPosition(anchoredPosition_ + delta);
}

const Affine2& Transform::LocalToWorld() const {
  Recompute();
  return world_;
}

Vec3 Transform::WorldPosition() const {
  const Affine2& m = LocalToWorld();
  // The pivot is the local origin, so the matrix translation is its world position.
  return {m.tx, m.ty, localZ_};
}

void Transform::SetWorldPosition(Vec3 p) {
  Vec2 local{p.x, p.y};
  if (Transform* parent = Parent()) local = parent->WorldToLocal(local);
  SetLocalPosition({local.x, local.y, p.z});
}

RectF Transform::WorldBounds() const { return LocalToWorld().ApplyBounds(LocalRect()); }

bool Transform::ContainsWorldPoint(Vec2 world) const {
  Affine2 m = LocalToWorld();
  // A scale of 0 on either axis leaves the matrix without an inverse, and the flattened rect
  // contains no point.
  if (m.Determinant() == 0) return false;
  return LocalRect().Contains(m.Inverse().Apply(world));
}

}  // namespace engine
