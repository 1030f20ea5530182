#pragma once
// Internal to the engine: the windowed loop in a browser page, where the page
// calls each frame (emscripten's main loop on the page's animation frames)
// and the loop must return between frames instead of sleeping.

#include <functional>
#include <string>

namespace engine {

struct WindowConfig;

// Opens the window, runs boot and hands the frames to the page; returns 0
// at once (1 when no window can be had).
int RunInBrowser(const WindowConfig& config, const std::function<void()>& boot);
// Shows a text in the page in place of the game.
void ShowPageMessage(const std::string& text);
// The game takes typed text (a field has focus) or no longer does: the page
// focuses or lets go of its text entry, which brings up or puts away a
// phone's on-screen keyboard.
void SetPageTextInput(bool on);

}  // namespace engine
