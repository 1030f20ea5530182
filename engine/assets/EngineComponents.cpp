#include "engine/assets/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents() {}

}  // namespace engine
