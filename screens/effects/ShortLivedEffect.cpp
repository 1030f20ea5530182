/*
 * Schedules the removal in OnStart, so the countdown does not begin at creation.
 */
#include "screens/effects/ShortLivedEffect.h"

#include "engine/core/SceneObject.h"

namespace TOLVE {

void ShortLivedEffect::OnStart() {
  CallLater(kLifeSeconds, [this] { DestroySelf(); });
}

void ShortLivedEffect::DestroySelf() { engine::Destroy(Owner()); }

}  // namespace TOLVE
