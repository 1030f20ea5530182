#include "engine/platform/WindowedApp.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/InputEvents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/platform/SdlContext.h"

namespace engine {
namespace sdl {
namespace {
SDL_Window* gWindow = nullptr;
}
SDL_Window* Window() { return gWindow; }
void SetWindow(SDL_Window* window) { gWindow = window; }
}  // namespace sdl

namespace {

// Window coordinates (y down) to screen pixels (y up), honouring high-DPI
// windows whose pixel size differs from their window size.
struct Mapper {
  SDL_Window* window;
  Vec2 FromWindow(float x, float y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    return {x * sx, static_cast<float>(ph) - y * sy};
  }
  Vec2 FromNormalized(float nx, float ny) const {
    int pw = 1, ph = 1;
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    return {nx * static_cast<float>(pw), static_cast<float>(ph) - ny * static_cast<float>(ph)};
  }
};

void UpdateScreenSize(SDL_Window* window) {
  int pw = 0, ph = 0;
  SDL_GetWindowSizeInPixels(window, &pw, &ph);
  if (pw > 0 && ph > 0) Screen::SetSize(pw, ph);
}

class EventPump {
 public:
  explicit EventPump(SDL_Window* w) : map_{w} {}

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        Application::NotifyQuit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        Application::NotifyPause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Application::NotifyPause(false);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED: Application::NotifyPause(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: UpdateScreenSize(map_.window); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        InputQueue::Push(PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                      0, map_.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        InputQueue::Push(PointerEvent{PointerEvent::Kind::Move, 0,
                                      map_.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id == 0) break;
        PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                  : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
        InputQueue::Push(PointerEvent{kind, id, map_.FromNormalized(e.tfinger.x, e.tfinger.y)});
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        break;
      }
      case SDL_TEXTINPUT:
        InputQueue::Push(TextEvent{e.text.text});
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_BACKSPACE: InputQueue::Push(KeyEvent{KeyEvent::Key::Backspace}); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: InputQueue::Push(KeyEvent{KeyEvent::Key::Enter}); break;
          case SDLK_ESCAPE: InputQueue::Push(KeyEvent{KeyEvent::Key::Escape}); break;
          case SDLK_LEFT: InputQueue::Push(KeyEvent{KeyEvent::Key::Left}); break;
          case SDLK_RIGHT: InputQueue::Push(KeyEvent{KeyEvent::Key::Right}); break;
          case SDLK_HOME: InputQueue::Push(KeyEvent{KeyEvent::Key::Home}); break;
          case SDLK_END: InputQueue::Push(KeyEvent{KeyEvent::Key::End}); break;
          case SDLK_DELETE: InputQueue::Push(KeyEvent{KeyEvent::Key::Delete}); break;
          case SDLK_AC_BACK: InputQueue::Push(KeyEvent{KeyEvent::Key::Back}); break;
          default: break;
        }
        break;
      default:
        break;
    }
  }

 private:
  // Touch ids are large numbers; pointers are small ones from 1 up.
  int FingerId(SDL_FingerID finger, bool down) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!down) return 0;
    int id = 1;
    for (;; ++id) {
      bool used = false;
      for (auto& [f, i] : fingers_) used |= (i == id);
      if (!used) break;
    }
    fingers_[finger] = id;
    return id;
  }

  Mapper map_;
  std::unordered_map<SDL_FingerID, int> fingers_;
};

}  // namespace

void WindowedApp::ShowMessage(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

int WindowedApp::Run(const WindowConfig& config, const std::function<void()>& boot) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("could not start the video system: ") + SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.width, config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(std::string("could not open the game window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 270, 480);
  sdl::SetWindow(window);
  UpdateScreenSize(window);
  // Text input (and a phone's on-screen keyboard) only while a field has focus.
  SDL_StopTextInput();
  bool textInput = false;

  boot();

  EventPump pump(window);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool sleepBlocked = false;
  bool audioPaused = false;

  while (!Application::QuitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) pump.Handle(e);
    if (Application::QuitRequested()) break;

    if ((KeyboardFocus::Get() != nullptr) != textInput) {
      textInput = !textInput;
      if (textInput) SDL_StartTextInput();
      else SDL_StopTextInput();
    }

    if (Application::ScreenNeverSleep() != sleepBlocked) {
      sleepBlocked = Application::ScreenNeverSleep();
      if (sleepBlocked) SDL_DisableScreenSaver();
      else SDL_EnableScreenSaver();
    }

    Uint64 now = SDL_GetPerformanceCounter();
    double real = static_cast<double>(now - last) / frequency;
    last = now;

    if (Application::Paused() != audioPaused) {
      audioPaused = Application::Paused();
      AudioDevice::SetPaused(audioPaused);
    }

    if (Application::Paused()) {
      // Like a phone in the background: the game stands still until it is back.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }

    // A stall (a dragged window, a breakpoint) does not become a jump in game time.
    double game = std::min(real, 0.25);
    Runtime::Get().Frame(game, real);

    const double target = 1.0 / Application::TargetFrameRate();
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < target) {
      // The renderer's vsync usually paces us already; this caps the rate
      // where it does not (software rendering, a monitor above 60 Hz).
      Uint32 ms = static_cast<Uint32>((target - spent) * 1000.0);
      if (ms > 0) SDL_Delay(ms);
    }
  }

  Application::NotifyQuit();
  Runtime::Get().Reset();
  sdl::SetWindow(nullptr);
  SDL_StopTextInput();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace engine
