#pragma once
// Registers the settings panel with the template registry under its type
// name: SettingUI. Calling it again is harmless.

namespace TOLVE {

void RegisterSettingComponents();

}  // namespace TOLVE
