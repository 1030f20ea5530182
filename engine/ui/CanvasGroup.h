#pragma once
// Settings for a whole subtree: an alpha multiplied into everything drawn
// below it, whether the controls below take input (interactable), and
// whether anything below can be hit by the pointer at all (blocks raycasts).
// Groups nest: alphas multiply, and any group that says no wins.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on);

  // Every enabled group on the object and above it lets controls be used.
  static bool AllowsInteraction(const SceneObject* object);

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
