#pragma once
// Registers every screen's component types with the template registry, so
// that the panel templates can name them. The application calls it at start;
// each area of the screens has its own registration, called from here.
// Calling it again is harmless.

namespace TOLVE {

void RegisterScreenComponents();

}  // namespace TOLVE
