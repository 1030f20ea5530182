/*
 * Holds the application's settings and flags in plain globals without a lock, and forwards changes
 * of pause and quit to the runtime. Quit only raises a flag that others poll; NotifyQuit also
 * informs the components.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
int gFrameRate = 60;
bool gNeverSleep = false;
bool gQuitRequested = false;
bool gQuitSent = false;
bool gPaused = false;
}  // namespace

void Application::SetTargetFrameRate(int fps) { gFrameRate = fps > 0 ? fps : 60; }
int Application::TargetFrameRate() { return gFrameRate; }
void Application::SetScreenNeverSleep(bool never) { gNeverSleep = never; }
bool Application::ScreenNeverSleep() { return gNeverSleep; }
void Application::Quit() { gQuitRequested = true; }
bool Application::QuitRequested() { return gQuitRequested; }
bool Application::Paused() { return gPaused; }

void Application::NotifyPause(bool paused) {
  if (paused == gPaused) return;
  // Stored before sending, so a handler that asks Paused() sees the new state.
  gPaused = paused;
  Runtime::Get().SendApplicationPause(paused);
}

void Application::NotifyQuit() {
  gQuitRequested = true;
  if (gQuitSent) return;
  // Set before sending, so a handler that reports quit again does not start a second round.
  gQuitSent = true;
  Runtime::Get().SendApplicationQuit();
}

void Application::ResetState() {
  gFrameRate = 60;
  gNeverSleep = false;
  gQuitRequested = false;
  gQuitSent = false;
  gPaused = false;
}

}  // namespace engine
