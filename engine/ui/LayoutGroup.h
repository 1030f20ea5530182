#pragma once
// Layout groups place the active children of their object: in a row
// (HorizontalLayout), in a column (VerticalLayout), or in a grid of equal
// cells (GridLayout), inside the rect less the padding, with spacing between
// children and the block of children aligned as asked. Children keep their
// own sizes, except that a row or column can stretch them across (to the
// inner height of a row, the inner width of a column).
//
// The UI's layout pass rebuilds groups when anything in their trees changed;
// RebuildNow() does it at once for this group and everything below it
// (content size fitters included), so code can read the new rects in the
// same frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding padding) {
    padding_ = padding;
    Changed();
  }
  Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment) {
    alignment_ = alignment;
    Changed();
  }

  // Places the children now (this group only).
  virtual void Arrange() = 0;
  // The size that holds every child with padding and spacing.
  virtual Vec2 PreferredSize() const = 0;

  // Rebuilds this object's subtree now: deepest groups and fitters first.
  void RebuildNow();

  // The active children that take part.
  std::vector<SceneObject*> LayoutChildren() const;

 protected:
  // A setting changed: the next layout pass runs.
  static void Changed();
  void OnShow() override;
  void OnHide() override;

  Padding padding_;
  Alignment alignment_ = Alignment::UpperLeft;
};

// A row (horizontal) or a column (vertical).
class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) {
    spacing_ = spacing;
    Changed();
  }
  // Children fill the cross direction (a column's width, a row's height).
  bool StretchChildren() const { return stretch_; }
  void SetStretchChildren(bool on) {
    stretch_ = on;
    Changed();
  }

  void Arrange() override;
  Vec2 PreferredSize() const override;

 protected:
  explicit LinearLayout(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0;
  bool stretch_ = false;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(false) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(true) {}
};

// Cells of one size, filled row by row from the upper left. Columns: a fixed
// count, or (0) as many as fit the inner width.
class GridLayout : public LayoutGroup {
 public:
  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) {
    cellSize_ = size;
    Changed();
  }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Changed();
  }
  int Columns() const { return columns_; }
  void SetColumns(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    Changed();
  }

  // Columns in use for the current width and child count.
  int ColumnCount() const;

  void Arrange() override;
  Vec2 PreferredSize() const override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  int columns_ = 0;
};

// Sizes its object to fit what it holds, along the axes asked for: the
// preferred size of the layout group on the same object, else of its text
// (wrapped at the current width when only the height fits), else its image's
// sprite's native size.
class ContentSizeFitter : public Component {
 public:
  bool FitWidth() const { return fitWidth_; }
  bool FitHeight() const { return fitHeight_; }
  void SetFit(bool width, bool height);
  void Fit();

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  bool fitWidth_ = false;
  bool fitHeight_ = true;
};

}  // namespace engine
