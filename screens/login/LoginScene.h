#pragma once
// The login scene: its layout is the login scene template (background,
// title, the login button, the progress bar and tip, and the LoginUI that
// drives them).

namespace TOLVE {

// Registers LoginUI with the template registry.
void RegisterLoginComponents();
// Registers the login scene with the scene loader.
void RegisterLoginScene();
// Builds the login scene's objects in the active scene.
void BuildLoginScene();

}  // namespace TOLVE
