#pragma once
// A canvas: the root of a UI tree, laid out at a portrait reference
// resolution (1080x1920 by default) and scaled to fit the screen whole. The
// space left over (letterbox bars) shows the renderer's background colour.
//
// Put a canvas on a root object; its rect becomes the reference size,
// centred on the screen and scaled by ScaleFactor(). Everything below it is
// laid out in reference units. Several root canvases may exist: they draw in
// ascending sort order (equal orders in scene order), and input goes to the
// topmost.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 ReferenceSize() const { return reference_; }
  void SetReferenceSize(Vec2 size);
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);

  // Reference units to screen pixels: min(screen w / ref w, screen h / ref h).
  float ScaleFactor() const;

  // Sizes and places the canvas's rect for the current screen. The UI's
  // layout pass calls it every frame; cheap when nothing changed.
  void Fit();

  // The canvas whose tree holds the object (the nearest canvas above it).
  static Canvas* Of(const SceneObject* object);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Vec2 reference_{1080, 1920};
  int sortOrder_ = 0;
};

}  // namespace engine
