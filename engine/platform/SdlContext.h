#pragma once
// Internal to the engine: the SDL window of the windowed backend, for the
// renderer. Never included by a public engine header.

struct SDL_Window;

namespace engine::sdl {

// The game window, or null when running headless.
SDL_Window* Window();
void SetWindow(SDL_Window* window);

}  // namespace engine::sdl
