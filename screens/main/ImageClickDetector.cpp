/*
 * Keeps the ids of the fingers now down in a set, and lets Fire choose by the owner's tag what a
 * click does.
 */
#include "screens/main/ImageClickDetector.h"

#include <exception>
#include <string>

#include "core/GameIds.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

namespace TOLVE {

void ImageClickDetector::OnPointerDown(const engine::PointerInfo& pointer) {
  // A second down with an id already held inserts nothing and is dropped.
  if (!pressedPointers.insert(pointer.pointerId).second) return;
  // Fingers 1 and 2 land, 1 lifts, 3 lands: the size runs 1, 2, 1, 2, so only finger 1 clicks.
  if (pressedPointers.size() == 1 && !fired) {
    Fire(pointer.position);
    fired = true;
  }
}

void ImageClickDetector::OnPointerUp(const engine::PointerInfo& pointer) {
  // An up for an id not held, such as one OnHide has cleared, changes nothing.
  if (pressedPointers.erase(pointer.pointerId) == 0) return;
  if (pressedPointers.empty()) fired = false;
}

void ImageClickDetector::OnHide() {
  pressedPointers.clear();
  fired = false;
}

void ImageClickDetector::Fire(engine::Vec2 screenPosition) {
  const std::string& tag = Owner()->Tag();
  if (tag == Buttons::kMainTapTag) {
    DataController::MainClicked.Raise();
    // The listeners may have hidden or destroyed the zone.
    if (!IsVisible()) return;
    auto effect = ResourceManager::Instance().Load<engine::Template>(kClickEffectTemplate, ResourceType::Prefab);
    if (effect) {
      // The click was raised above, so a splash that fails to build is only logged.
      try {
        engine::SceneObject* splash = effect->Instantiate(Owner(), false);
        splash->GetTransform().SetWorldPosition({screenPosition.x, screenPosition.y, 0});
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("click effect: ") + e.what());
      }
    }
  }
  if (tag == Buttons::kDuelTapTag) DataController::ChallengeTapped.Raise();
}

}  // namespace TOLVE
