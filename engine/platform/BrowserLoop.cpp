#include "engine/platform/BrowserLoop.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/FramePacing.h"
#include "engine/platform/BrowserStorage.h"
#include "engine/platform/WindowedApp.h"

namespace engine {

namespace {

constexpr const char* kClosedText = "The game has closed. Reload the page to play again.";
constexpr const char* kNoWindowText =
    "This browser cannot show the game. It needs WebGL: try a recent Chrome, Firefox or Safari.";

// The page offers a frame at every refresh of the screen (60 or 120 times a
// second) while its frames run. The window loop plans when it needs the next
// one: a frame offered before that is passed over at the cost of a look at
// the clock and the event queue, and a wait of more than a few refreshes
// stops the page's frames altogether until a timer or the next event starts
// them again, so a still screen is not woken at every refresh. A hidden page
// pauses the game and stops its frames until it is shown.
constexpr double kStopAfterFrames = 2.5;

struct Loop {
  std::unique_ptr<WindowedApp> app;
  bool stopped = false;  // the page's frames are paused
  long timer = 0;        // the timer that starts them again, when one is set
  bool shownFirst = false;
};

Loop& L() {
  static Loop loop;
  return loop;
}

double FrameInterval() { return 1.0 / std::max(1, Application::TargetFrameRate()); }

void CancelTimer() {
  Loop& l = L();
  if (l.timer == 0) return;
  emscripten_clear_timeout(l.timer);
  l.timer = 0;
}

void Resume() {
  Loop& l = L();
  CancelTimer();
  if (!l.stopped || !l.app) return;
  l.stopped = false;
  emscripten_resume_main_loop();
}

void OnTimer(void*) {
  L().timer = 0;
  Resume();
}

// Stops the page's frames for that many seconds (kNever: until an event).
void StopFor(double seconds) {
  Loop& l = L();
  if (!l.stopped) {
    l.stopped = true;
    emscripten_pause_main_loop();
  }
  CancelTimer();
  if (seconds >= FramePacing::kNever) return;
  // The page's first frame after the timer comes within one refresh.
  const double ms = std::max(0.0, (seconds - FrameInterval()) * 1000.0);
  l.timer = emscripten_set_timeout(OnTimer, ms, nullptr);
}

void Hide() {
  Loop& l = L();
  l.app->SetHidden(true);  // the game saves as it pauses
  BrowserStorage::Flush();
  StopFor(FramePacing::kNever);
}

// Sees every event as the page sends it, before any frame: a hidden page
// gets no frames, so the pause (and its save) cannot wait for one.
int Watch(void*, SDL_Event* e) {
  Loop& l = L();
  if (!l.app) return 0;
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN) {
    Hide();
    return 0;
  }
  if (e->type == SDL_APP_TERMINATING) {
    // The page is being left: saved and written back now, in case the
    // page does not come to hide itself first.
    Hide();
    l.app->SetHidden(false);
  } else if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) {
    l.app->SetHidden(false);
  }
  Resume();
  return 0;
}

void Finish() {
  Loop& l = L();
  emscripten_cancel_main_loop();
  CancelTimer();
  SDL_DelEventWatch(Watch, nullptr);
  l.app->Close();
  l.app.reset();
  BrowserStorage::Flush();
  ShowPageMessage(kClosedText);
}

void Frame() {
  Loop& l = L();
  if (!l.app) return;
  WindowedApp& app = *l.app;
  const double due = app.DueIn();
  if (due >= FramePacing::kNever) {
    app.Step();  // holds the game's clock
    StopFor(FramePacing::kNever);
    return;
  }
  if (due > FrameInterval() / 4) {
    if (due > kStopAfterFrames * FrameInterval()) StopFor(due);
    return;
  }
  if (!app.Step()) {
    Finish();
    return;
  }
  if (!l.shownFirst && app.GetCounts().presented > 0) {
    l.shownFirst = true;
    EM_ASM({
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    });
  }
  const double next = app.DueIn();
  if (next > kStopAfterFrames * FrameInterval()) StopFor(next);
}

}  // namespace

int RunInBrowser(const WindowConfig& config, const std::function<void()>& boot) {
  Loop& l = L();
  l.app = std::make_unique<WindowedApp>();
  if (!l.app->Open(config, boot)) {
    l.app.reset();
    ShowPageMessage(kNoWindowText);
    return 1;
  }
  SDL_AddEventWatch(Watch, nullptr);
  // The page's animation frames; returns at once.
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}

void ShowPageMessage(const std::string& text) {
  EM_ASM(
      {
        var text = UTF8ToString($0);
        if (Module['showMessage']) {
          Module['showMessage'](text);
        } else {
          alert(text);
        }
      },
      text.c_str());
}

void SetPageTextInput(bool on) {
  EM_ASM(
      {
        if (Module['setTextInput']) Module['setTextInput']($0 != 0);
      },
      on ? 1 : 0);
}

}  // namespace engine

// What a phone's on-screen keyboard types into the page's text entry, which
// the page's keys alone do not carry (such keyboards send no key presses,
// only the text they put in). Handed to the game as SDL's own text and keys.
extern "C" {

EMSCRIPTEN_KEEPALIVE void tolve_text_typed(const char* utf8) {
  std::string_view text(utf8);
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  constexpr std::size_t kRoom = sizeof(e.text.text) - 1;
  while (!text.empty()) {
    // Whole characters only: a piece never ends inside one.
    std::size_t n = std::min(kRoom, text.size());
    if (n < text.size()) {
      while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    if (n == 0) return;
    std::fill(std::begin(e.text.text), std::end(e.text.text), '\0');
    std::copy_n(text.data(), n, e.text.text);
    e.text.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
    text.remove_prefix(n);
  }
}

// 0: Backspace, 1: Enter.
EMSCRIPTEN_KEEPALIVE void tolve_text_key(int key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.timestamp = SDL_GetTicks();
  e.key.keysym.sym = key == 0 ? SDLK_BACKSPACE : SDLK_RETURN;
  e.key.keysym.scancode = key == 0 ? SDL_SCANCODE_BACKSPACE : SDL_SCANCODE_RETURN;
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

}  // extern "C"

#endif
