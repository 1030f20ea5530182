/*
 * Positions the active children of a group in a line or grid, and sizes objects to their content.
 * Groups and fitters enter LayoutRegistry when shown and leave it when hidden; changing a setting
 * only marks a visual change, and the work is done when Arrange or Fit runs. Arrange settles child
 * sizes before it computes positions from them. PreferredSize does matching sums without moving
 * anything, and Fit reads it. Both routes write through PlaceChild and Resize, which ignore tiny
 * differences.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct Inner {
  float left, right, top, bottom;
  // Padding larger than the rect would give a negative size; it counts as zero instead.
  float Width() const { return std::max(0.0f, right - left); }
  float Height() const { return std::max(0.0f, top - bottom); }
};

Inner InnerRect(const Transform& t, const Padding& p) {
  RectF r = t.LocalRect();
  return {r.x + p.left, r.x + r.w - p.right, r.y + r.h - p.top, r.y + p.bottom};
}

// Puts a child's rect with its lower-left corner at (x, y) of the parent's
// local space, whatever the child's anchors and pivot.
// Moves below a thousandth of a unit are left out, so that float rounding
// does not count as a change and a settled layout stays settled.
void PlaceChild(Transform& child, float x, float y) {
  Vec2 size = child.Size();
  Vec2 pivot = child.Pivot();
  Vec3 now = child.LocalPosition();
  // The local position is where the pivot sits, so the corner is shifted by the pivot's share of
  // the size: a 40 by 20 child with a centred pivot, wanted at (10, 10), goes to (30, 20). Depth
  // is kept.
  Vec3 want{x + pivot.x * size.x, y + pivot.y * size.y, now.z};
  if (std::fabs(want.x - now.x) < 1e-3f && std::fabs(want.y - now.y) < 1e-3f) return;
  child.SetLocalPosition(want);
}

void Resize(Transform& t, Vec2 size) {
  Vec2 now = t.Size();
  if (std::fabs(size.x - now.x) < 1e-3f && std::fabs(size.y - now.y) < 1e-3f) return;
  t.SetSize(size);
}

}  // namespace

std::vector<SceneObject*> LayoutGroup::LayoutChildren() const {
  std::vector<SceneObject*> out;
  // The order of the children is kept and decides their places; skipped ones leave no gap.
  for (SceneObject* c : Owner()->Children()) {
    if (c->ActiveSelf() && !c->IsBeingDestroyed()) out.push_back(c);
  }
  return out;
}

void LayoutGroup::RebuildNow() {
  if (!Owner()) return;
  LayoutRegistry::RebuildSubtree(Owner());
}

void LayoutGroup::Changed() { Graphic::MarkVisualChange(); }

void LayoutGroup::OnShow() { LayoutRegistry::Add(this); }
void LayoutGroup::OnHide() { LayoutRegistry::Remove(this); }

// ---- rows and columns ---------------------------------------------------------

void LinearLayout::Arrange() {
  Transform& t = GetTransform();
  Inner in = InnerRect(t, padding_);
  std::vector<SceneObject*> kids = LayoutChildren();
  // Also protects the gap count below: size() - 1 is unsigned and would wrap round to a huge
  // number for no children.
  if (kids.empty()) return;
  float total = 0;
  for (SceneObject* k : kids) {
    Transform& ct = k->GetTransform();
    if (stretch_) {
      Vec2 size = ct.Size();
      // Only the cross direction is stretched, and it must happen before the placing loops, which
      // read the size again to align each child.
      Resize(ct, vertical_ ? Vec2{in.Width(), size.y} : Vec2{size.x, in.Height()});
    }
    total += vertical_ ? ct.Size().y : ct.Size().x;
  }
  total += spacing_ * static_cast<float>(kids.size() - 1);
  const float hf = HorizontalFactor(alignment_), vf = VerticalFactorFromTop(alignment_);
  if (vertical_) {
    // The factor shares out the spare height: inner height 200, total 120 and a factor of 0.5
    // start the column 40 below the top. When the children need more than there is, the spare
    // height is negative and the block runs over the edge.
    float cursor = in.top - (in.Height() - total) * vf;  // top edge of the next child
    for (SceneObject* k : kids) {
      Transform& ct = k->GetTransform();
      Vec2 s = ct.Size();
      // The cursor is a top edge while PlaceChild takes the lower-left corner, hence the child's
      // height is taken off.
      PlaceChild(ct, in.left + (in.Width() - s.x) * hf, cursor - s.y);
      cursor -= s.y + spacing_;
    }
  } else {
    float cursor = in.left + (in.Width() - total) * hf;  // left edge of the next child
    for (SceneObject* k : kids) {
      Transform& ct = k->GetTransform();
      Vec2 s = ct.Size();
      PlaceChild(ct, cursor, in.top - (in.Height() - s.y) * vf - s.y);
      cursor += s.x + spacing_;
    }
  }
}

Vec2 LinearLayout::PreferredSize() const {
  std::vector<SceneObject*> kids = LayoutChildren();
  float along = 0, across = 0;
  for (SceneObject* k : kids) {
    // Uses the children's sizes as they are now, so nested groups and fitters must have run before
    // this for the result to be current.
    Vec2 s = k->GetTransform().Size();
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  if (!kids.empty()) along += spacing_ * static_cast<float>(kids.size() - 1);
  if (vertical_) return {across + padding_.left + padding_.right, along + padding_.top + padding_.bottom};
  return {along + padding_.left + padding_.right, across + padding_.top + padding_.bottom};
}

// ---- grid ---------------------------------------------------------------------

int GridLayout::ColumnCount() const {
  if (columns_ > 0) return columns_;
  Inner in = InnerRect(GetTransform(), padding_);
  float step = cellSize_.x + spacing_.x;
  // A row of k cells has k - 1 gaps, so adding one gap to the width makes it k whole steps: width
  // 320, cell 100 and gap 10 give 330 / 110 = 3. The small addition stops rounding from losing a
  // column that fits exactly.
  int fit = step > 0 ? static_cast<int>(std::floor((in.Width() + spacing_.x) / step + 1e-4f)) : 1;
  // At least one column, since callers divide by this.
  return std::max(1, fit);
}

void GridLayout::Arrange() {
  Transform& t = GetTransform();
  Inner in = InnerRect(t, padding_);
  std::vector<SceneObject*> kids = LayoutChildren();
  if (kids.empty()) return;
  const int n = static_cast<int>(kids.size());
  // Capped at the child count so that a single part-filled row is aligned by the width it really
  // takes; rows and cell positions still use the full column count.
  const int cols = std::min(ColumnCount(), n);
  // Division rounded up: 7 children in 3 columns need 3 rows.
  const int rows = (n + ColumnCount() - 1) / ColumnCount();
  const float blockW = cols * cellSize_.x + (cols - 1) * spacing_.x;
  const float blockH = rows * cellSize_.y + (rows - 1) * spacing_.y;
  const float x0 = in.left + (in.Width() - blockW) * HorizontalFactor(alignment_);
  const float top = in.top - (in.Height() - blockH) * VerticalFactorFromTop(alignment_);
  const int perRow = ColumnCount();
  for (int i = 0; i < n; ++i) {
    Transform& ct = kids[static_cast<std::size_t>(i)]->GetTransform();
    Resize(ct, cellSize_);
    // With 3 per row, child 4 lands in column 1 of row 1. A short last row starts at the block's
    // left edge like the others.
    int col = i % perRow, row = i / perRow;
    PlaceChild(ct, x0 + col * (cellSize_.x + spacing_.x), top - row * (cellSize_.y + spacing_.y) - cellSize_.y);
  }
}

Vec2 GridLayout::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  const int perRow = ColumnCount();
  const int cols = std::min(perRow, n);
  const int rows = n > 0 ? (n + perRow - 1) / perRow : 0;
  float w = cols > 0 ? cols * cellSize_.x + (cols - 1) * spacing_.x : 0;
  float h = rows > 0 ? rows * cellSize_.y + (rows - 1) * spacing_.y : 0;
  // An automatic column count comes from the current width, so that width is handed back; fitting
  // the width then leaves it, and the count, unchanged.
  if (columns_ == 0) w = GetTransform().Size().x - padding_.left - padding_.right;  // fills the width it has
  return {w + padding_.left + padding_.right, h + padding_.top + padding_.bottom};
}

// ---- fitting ------------------------------------------------------------------

void ContentSizeFitter::Fit() {
  if (!fitWidth_ && !fitHeight_) return;
  Transform& t = GetTransform();
  Vec2 now = t.Size();
  Vec2 want = now;
  // The first match decides; with none of the three, want stays the current size and nothing is
  // resized.
  if (auto* group = GetComponent<LayoutGroup>()) {
    want = group->PreferredSize();
  } else if (auto* text = GetComponent<Text>()) {
    want = text->PreferredSize(fitWidth_ ? 0 : now.x);
  } else if (auto* image = GetComponent<Image>()) {
    if (image->GetSprite()) want = image->GetSprite()->NativeSize();
  }
  Resize(t, {fitWidth_ ? want.x : now.x, fitHeight_ ? want.y : now.y});
}

void ContentSizeFitter::SetFit(bool width, bool height) {
  fitWidth_ = width;
  fitHeight_ = height;
  Graphic::MarkVisualChange();
}

void ContentSizeFitter::OnShow() { LayoutRegistry::Add(this); }
void ContentSizeFitter::OnHide() { LayoutRegistry::Remove(this); }

}  // namespace engine
