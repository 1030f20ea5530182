#pragma once
// A small state player for panels: named states on one layer (layer 0), each
// a short clip that moves the object's local scale and its alpha (through a
// canvas group on the same object, added when a clip needs one) from one
// value to another. The entry state starts every time the animator becomes
// visible; Play switches to another state, which then runs from its start
// and holds its last frame when done.
//
// A panel opens with its open state as entry and, on close, plays its close
// state only while it is in the open state.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float duration = 0.25f;  // seconds; 0 jumps to the end
  bool animatesScale = false;
  Vec3 scaleFrom{1, 1, 1};
  Vec3 scaleTo{1, 1, 1};
  bool animatesAlpha = false;
  float alphaFrom = 1;
  float alphaTo = 1;
  Ease ease = kDefaultEase;
};

class Animator : public Component {
 public:
  // Adds a state, or replaces the one of the same name.
  void AddState(AnimatorState state);
  bool HasState(std::string_view name) const;
  const std::vector<AnimatorState>& States() const { return states_; }

  void SetEntryState(std::string name) { entry_ = std::move(name); }
  const std::string& EntryState() const { return entry_; }

  // Name of the state playing on the layer, empty when none (or when the
  // layer does not exist: there is only layer 0).
  std::string_view CurrentState(int layer = 0) const;
  bool IsInState(int layer, std::string_view name) const;
  // How far the current state's clip is, 0..1 (1 once it has ended).
  float NormalizedTime() const;

  // Switches to the state and runs it from its start; playing the state it
  // is already in lets it go on. False (nothing changes) for an unknown name.
  bool Play(std::string_view name);

 protected:
  void OnShow() override;
  void OnUpdate(float dt) override;

 private:
  const AnimatorState* Find(std::string_view name) const;
  void Enter(const AnimatorState& state);
  void ApplyCurrent();

  std::vector<AnimatorState> states_;
  std::string entry_;
  int current_ = -1;
  float time_ = 0;
};

}  // namespace engine
