/*
 * Installs the input system, then the render system, into the runtime.
 */
#include "engine/ui/UiSystems.h"

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void InstallUiSystems() {
  InputSystem::Install();
  RenderSystem::Install();
}

}  // namespace engine
