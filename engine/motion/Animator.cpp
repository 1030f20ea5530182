/*
 * Plays one named state at a time, easing local scale and CanvasGroup alpha between two values.
 * Play and OnShow go through Enter, which rewinds the time and applies the first frame; OnUpdate
 * then advances until the last frame holds. current_ is an index into states_, negative when
 * nothing plays.
 */
#include "engine/motion/Animator.h"

#include "engine/core/FramePacing.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/ValueTween.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Animator::AddState(AnimatorState state) {
  for (auto& s : states_) {
    if (s.name == state.name) {
      // Replaced in place, so the indices stay as they are and current_ remains valid.
      s = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

const AnimatorState* Animator::Find(std::string_view name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

std::string_view Animator::CurrentState(int layer) const {
  if (layer != 0 || current_ < 0) return {};
  return states_[static_cast<std::size_t>(current_)].name;
}

bool Animator::IsInState(int layer, std::string_view name) const {
  return current_ >= 0 && layer == 0 && CurrentState(layer) == name;
}

float Animator::NormalizedTime() const {
  if (current_ < 0) return 0;
  const float d = states_[static_cast<std::size_t>(current_)].duration;
  // A zero duration counts as finished and shows the end values; the negated test catches NaN too.
  if (!(d > 0)) return 1;
  return time_ >= d ? 1.0f : time_ / d;
}

bool Animator::Play(std::string_view name) {
  const AnimatorState* state = Find(name);
  if (!state) return false;
  // Asking for the state already current succeeds without restarting it.
  if (current_ >= 0 && &states_[static_cast<std::size_t>(current_)] == state) return true;
  Enter(*state);
  return true;
}

void Animator::Enter(const AnimatorState& state) {
  // The state must be an element of states_, since its index comes from its address.
  current_ = static_cast<int>(&state - states_.data());
  time_ = 0;
  // Added before ApplyCurrent, which leaves alpha alone when there is no group.
  if (state.animatesAlpha && !GetComponent<CanvasGroup>()) Owner()->AddComponent<CanvasGroup>();
  ApplyCurrent();
  FramePacing::RequestFrame();
}

void Animator::OnShow() {
  // Shown again: from the entry state's first frame, so nothing flashes at
  // its resting look before the clip begins.
  if (const AnimatorState* entry = Find(entry_)) {
    Enter(*entry);
  }
}

void Animator::OnUpdate(float dt) {
  if (current_ < 0) return;
  const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
  if (time_ >= s.duration && s.duration > 0) return;  // holding the last frame
  // May overshoot: 0.19 + 0.02 passes a duration of 0.2, and NormalizedTime clamps it to 1, so the
  // end values are applied once before updates stop.
  time_ += dt;
  ApplyCurrent();
  if (time_ < s.duration) FramePacing::RequestFrame();
}

void Animator::ApplyCurrent() {
  if (current_ < 0) return;
  const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
  const float p = Evaluate(s.ease, NormalizedTime());
  if (s.animatesScale) GetTransform().SetLocalScale(Lerp(s.scaleFrom, s.scaleTo, p));
  if (s.animatesAlpha) {
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->SetAlpha(Lerp(s.alphaFrom, s.alphaTo, p));
  }
}

}  // namespace engine
