#pragma once
// Calls that do nothing when their target is missing: fields a template may
// leave unbound (a row without a price label, say), and the scene's audio
// controller, which a test scene may not have.

#include <string>
#include <utility>

#include "core/controllers/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace TOLVE {

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

inline void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) { SetActive(object.Get(), active); }

inline void PlaySfx(SfxType cue) {
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(cue);
}

}  // namespace TOLVE
