// GameController: the tutorial highlight chain. Each highlight cuts a hole
// in the tutorial overlay around one control and listens to its button;
// pressing any highlighted control removes the oldest highlight, and when
// none is left the overlay and the finger go away.

#include <string>

#include "core/controllers/GameController.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/TutorialOverlay.h"

namespace TOLVE {

namespace {
// The hole's edge goes from very soft to sharp over 0.6 s.
constexpr float kSoftStart = 0.6f;
constexpr float kSoftEnd = 0.02f;
constexpr float kSoftSeconds = 0.6f;
}  // namespace

void GameController::ShowTutorialHighlight(engine::SceneObject* target) {
  if (!target) return;
  if (!tutorialBG) {
    engine::Log::Error("the game scene has no tutorial overlay");
    return;
  }
  tutorialBG->Owner()->SetActive(true);

  auto* marker = target->GetComponent<engine::HighlightMarker>();
  if (!marker) marker = target->AddComponent<engine::HighlightMarker>();
  Highlight entry;
  entry.marker = marker;
  marker->SetEnabled(true);

  if (auto* button = target->GetComponent<engine::Button>()) {
    entry.button = button;
    entry.listener = button->AddListener([this] { OnTutorialHighlightClicked(); });
  } else {
    engine::Log::Error("tutorial highlight on '" + target->Path() + "', which has no button");
  }
  tutorialHighlights.push_back(entry);

  if (engine::SceneObject* finger = tutorialFinger.Get()) {
    finger->SetParent(target, true);
    finger->GetTransform().SetLocalPosition({0, 0, 0});
    finger->SetActive(true);
  }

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

  if (!tutorialHighlights.empty()) return;
  if (tutorialBG) tutorialBG->Owner()->SetActive(false);
  if (engine::SceneObject* finger = tutorialFinger.Get()) {
    finger->SetActive(false);
    if (tutorialBG) finger->SetParent(tutorialBG->Owner(), true);
  }
}

void GameController::SetTutorialSmoothness(float value) {
  if (tutorialBG) tutorialBG->SetSoftness(value);
}

}  // namespace TOLVE
