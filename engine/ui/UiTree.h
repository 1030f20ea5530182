#pragma once
// The walk over everything on screen, in draw order, shared by the renderer,
// the input system and the layout pass: root objects of the loaded scenes
// (the active scene's, then the kept scene's), ordered by their canvases'
// sort order (objects without a canvas count as order 0, ties keep scene
// order), each tree depth first with children in sibling order. Inactive
// subtrees are skipped.
//
// Each visited object comes with what the objects above it say: the alpha
// and interaction of canvas groups, and the clip of rect masks.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class SceneObject;

struct UiNodeState {
  float alpha = 1;              // product of the canvas groups' alphas
  bool blocksRaycasts = true;   // no group above says otherwise
  bool interactable = true;
  bool clipped = false;         // a rect mask above clips to `clip`
  RectF clip;                   // screen pixels, y up
  const Canvas* canvas = nullptr;
  float canvasScale = 1;
  const SceneObject* root = nullptr;  // the root whose tree this is
};

// Root objects in draw order.
std::vector<SceneObject*> UiRootsInDrawOrder();

// Visits every active object in draw order (the object's own state includes
// its own canvas group and its mask applies to its children only).
void WalkUi(const std::function<void(SceneObject&, const UiNodeState&)>& visit);

// A hash of everything that places or orders what is on screen: every active
// object's transform version in draw order, the screen's size and the count
// of visual changes. Equal between two frames: nothing on screen moved.
std::uint64_t UiSignature();

}  // namespace engine
