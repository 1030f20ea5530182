// GameController: the tutorial highlight chain. Each highlight cuts a hole
// in the tutorial overlay around one control and listens to its button;
// pressing any highlighted control removes the oldest highlight, and when
// none is left the overlay and the finger go away.
//
// The overlay never locks the player out: it shows only while a tap can
// reach one of the highlighted controls through its hole. While every one
// of them is hidden (a start button while its trip runs, a page not
// showing) or covered by a panel opened over it, the overlay steps aside
// and the screen takes touches as usual; it comes back when one can be
// pressed again. A highlighted control that is destroyed loses its
// highlight. The finger is not a child of the control, so it is never
// destroyed with one: it follows the most recently highlighted control that
// can be pressed.

#include <algorithm>
#include <string>

#include "core/controllers/GameController.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/TutorialOverlay.h"

namespace TOLVE {

namespace {
// The hole's edge goes from very soft to sharp over 0.6 s.
constexpr float kSoftStart = 0.6f;
constexpr float kSoftEnd = 0.02f;
constexpr float kSoftSeconds = 0.6f;

// A tap at the control's centre, through its hole, would reach it.
bool CanBePressed(engine::HighlightMarker* marker) {
  if (!marker || !marker->Enabled()) return false;
  engine::SceneObject* control = marker->Owner();
  if (control->IsBeingDestroyed() || !control->ActiveInHierarchy()) return false;
  engine::SceneObject* hit = engine::Input::Raycast(control->GetTransform().WorldBounds().Center());
  return hit && (hit == control || hit->IsDescendantOf(control));
}
}  // namespace

void GameController::ShowTutorialHighlight(engine::SceneObject* target) {
  if (!target) return;
  if (!tutorialBG) {
    engine::Log::Error("the game scene has no tutorial overlay");
    return;
  }

  auto* marker = target->GetComponent<engine::HighlightMarker>();
  if (!marker) marker = target->AddComponent<engine::HighlightMarker>();
  // A control that is highlighted already keeps its one highlight: a second
  // would outlive the press that ends the first and leave the overlay up
  // with its hole closed.
  const bool already = std::any_of(tutorialHighlights.begin(), tutorialHighlights.end(),
                                   [marker](const Highlight& h) { return h.marker.Get() == marker; });
  if (!already) {
    Highlight entry;
    entry.marker = marker;
    if (auto* button = target->GetComponent<engine::Button>()) {
      entry.button = button;
      entry.listener = button->AddListener([this] { OnTutorialHighlightClicked(); });
    } else {
      engine::Log::Error("tutorial highlight on '" + target->Path() + "', which has no button");
    }
    tutorialHighlights.push_back(entry);
  }
  marker->SetEnabled(true);
  fingerTarget_ = target;
  RefreshTutorialOverlay();

  // Every new highlight starts the softness over.
  softnessTween_.Kill();
  softnessTween_ = engine::Tweens::Float([] { return kSoftStart; }, [this](float v) { SetTutorialSmoothness(v); },
                                         kSoftEnd, kSoftSeconds)
                       .SetEase(engine::Ease::Linear)
                       .SetTarget(*this);
}

void GameController::OnTutorialHighlightClicked() {
  if (tutorialHighlights.empty()) return;
  Highlight oldest = tutorialHighlights.front();
  tutorialHighlights.erase(tutorialHighlights.begin());
  if (oldest.marker) oldest.marker->SetEnabled(false);
  if (oldest.button) oldest.button->RemoveListener(oldest.listener);
  RefreshTutorialOverlay();
}

void GameController::RefreshTutorialOverlay() {
  // Highlights whose control has gone (or is going) are dropped.
  const auto gone = [](const Highlight& h) {
    return !h.marker || h.marker->Owner()->IsBeingDestroyed();
  };
  for (Highlight& h : tutorialHighlights) {
    if (gone(h) && h.button) h.button->RemoveListener(h.listener);
  }
  std::erase_if(tutorialHighlights, gone);

  // The most recently highlighted control that can be pressed takes the
  // finger; with none, overlay and finger stand aside.
  engine::SceneObject* pointAt = nullptr;
  if (fingerTarget_) {
    auto* marker = fingerTarget_->GetComponent<engine::HighlightMarker>();
    const bool listed = std::any_of(tutorialHighlights.begin(), tutorialHighlights.end(),
                                    [marker](const Highlight& h) { return h.marker.Get() == marker; });
    if (listed && CanBePressed(marker)) pointAt = fingerTarget_.Get();
  }
  for (auto it = tutorialHighlights.rbegin(); !pointAt && it != tutorialHighlights.rend(); ++it) {
    if (CanBePressed(it->marker.Get())) pointAt = it->marker->Owner();
  }

  if (tutorialBG) {
    engine::SceneObject* overlay = tutorialBG->Owner();
    if (overlay->ActiveSelf() != (pointAt != nullptr)) overlay->SetActive(pointAt != nullptr);
  }
  engine::SceneObject* finger = tutorialFinger.Get();
  if (!finger) return;
  if (tutorialBG && finger->Parent() != tutorialBG->Owner()) finger->SetParent(tutorialBG->Owner(), true);
  if (finger->ActiveSelf() != (pointAt != nullptr)) finger->SetActive(pointAt != nullptr);
  if (pointAt) finger->GetTransform().SetWorldPosition(pointAt->GetTransform().WorldPosition());
}

void GameController::SetTutorialSmoothness(float value) {
  if (tutorialBG) tutorialBG->SetSoftness(value);
}

}  // namespace TOLVE
