#pragma once
// Registers the component types of the service stand-ins' screens with the
// template registry. The services call it before they build a screen; the
// application and tests may call it too. Calling it again is harmless.

namespace engine {

void RegisterServiceComponents();

}  // namespace engine
