#pragma once
// Internal to the UI: the visible layout groups and content size fitters,
// and the order the layout pass runs them in (deepest objects first; on one
// object the fitter, then the group).

#include "engine/core/Component.h"

namespace engine {

class LayoutRegistry {
 public:
  static void Add(Component* layoutComponent);
  static void Remove(Component* layoutComponent);
  // Runs every visible fitter and group.
  static void RebuildAll();
  // Runs those in the object's subtree (the object included).
  static void RebuildSubtree(SceneObject* object);
};

}  // namespace engine
