/*
 * Opens the SDL window, turns SDL events into engine input and into pause and quit notices, and
 * paces the frames. Events enter through Impl::Handle from two places, the polling in Step and the
 * sleeps in WaitForNextFrame, and go on to the pump, which fills the input queue. Step and the
 * wait share the frame clock and the eventsCame flag: Step plans when the next frame is due, and
 * an event that comes during the wait can bring it forward. Without an open window Step returns
 * false, and the wait and Close do nothing.
 */
#include "engine/platform/WindowedApp.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetRoot.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/EngineVariables.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/FramePacing.h"
#include "engine/core/InputEvents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/SdlContext.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace sdl {
namespace {
// Not owned here: Open sets it before boot runs, and Close sets it back to null before the window
// is destroyed.
SDL_Window* gWindow = nullptr;
}
SDL_Window* Window() { return gWindow; }
void SetWindow(SDL_Window* window) { gWindow = window; }
}  // namespace sdl

namespace {

// Whether the game's wish to keep the screen awake is honoured (see the header).
#if defined(__ANDROID__) || defined(__IPHONEOS__)
constexpr bool kScreenMayStayAwake = true;
#else
// With false, the screen saver branch in Step is never taken, and Open tells SDL to allow the
// screen saver.
constexpr bool kScreenMayStayAwake = false;
#endif

// Every failure leaves the window as it is: an empty name is silent, while a missing or unreadable
// file logs a warning.
void SetWindowIcon(SDL_Window* window, const std::string& asset) {
  if (asset.empty()) return;
  const std::optional<std::filesystem::path> file = ResolveAssetFile(asset);
  if (!file) {
    Log::Warning("no window icon at '" + asset + "'");
    return;
  }
  SDL_Surface* icon = IMG_Load(file->c_str());
  if (!icon) {
    Log::Warning("the window icon '" + asset + "' cannot be read: " + IMG_GetError());
    return;
  }
  // SDL copies the picture into the window, so the surface can be freed at once.
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Window coordinates (y down) to screen pixels (y up), honouring high-DPI
// windows whose pixel size differs from their window size.
struct Mapper {
  SDL_Window* window;
  Vec2 FromWindow(float x, float y) const {
    // The starting values and the checks for zero keep the scale finite when SDL reports no size.
    // For a 540x960 window of 1080x1920 pixels both scales are 2, so the window point (100, 200)
    // becomes (200, 1920 - 400) = (200, 1520).
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
    return {x * sx, static_cast<float>(ph) - y * sy};
  }
  // SDL gives touches as fractions of the window, so no window size is needed. On 1080x1920
  // pixels, (0.5, 0.25) becomes (540, 1920 - 480) = (540, 1440).
  Vec2 FromNormalized(float nx, float ny) const {
    int pw = 1, ph = 1;
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    return {nx * static_cast<float>(pw), static_cast<float>(ph) - ny * static_cast<float>(ph)};
  }
};

void UpdateScreenSize(SDL_Window* window) {
  int pw = 0, ph = 0;
  SDL_GetWindowSizeInPixels(window, &pw, &ph);
  // A size of zero is ignored, so the screen keeps its last usable size.
  if (pw > 0 && ph > 0) Screen::SetSize(pw, ph);
}

// Translates one SDL event at a time. The mouse is pointer 0 and fingers are numbered from 1, so
// the two cannot be confused in the queue. The finger table is the one state kept from event to
// event.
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
          // A minimised window can come back maximised, so both events end the pause.
          case SDL_WINDOWEVENT_MAXIMIZED: Application::NotifyPause(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: UpdateScreenSize(map_.window); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also sends touches as made-up mouse events. They are dropped here and under motion,
        // or one tap would arrive both as pointer 0 and as a finger.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        InputQueue::Push(PointerEvent{e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                      0, map_.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        break;
      case SDL_MOUSEMOTION:
        // Moves are passed on whether or not a button is held.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        InputQueue::Push(PointerEvent{PointerEvent::Kind::Move, 0,
                                      map_.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // Only a finger going down may be given a new id. A move or lift of a finger that is not
        // in the table yields 0 and is dropped.
        int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id == 0) break;
        PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                  : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                           : PointerEvent::Kind::Move;
        InputQueue::Push(PointerEvent{kind, id, map_.FromNormalized(e.tfinger.x, e.tfinger.y)});
        // The id is released after the Up event is queued, so that event still carries the id of
        // its Down.
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        break;
      }
      case SDL_TEXTINPUT:
        InputQueue::Push(TextEvent{e.text.text});
        break;
      case SDL_KEYDOWN:
        // A held Escape or Back goes back once, not once per repeat.
        if (e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) break;
        // Repeats of the other keys pass, so holding Backspace or an arrow keeps working. Keys not
        // listed are dropped here; typed characters come as SDL_TEXTINPUT instead.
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
    // A known finger keeps its id until it lifts. A new one takes the smallest free id: with
    // fingers 1 and 2 down, lifting the first makes the next finger 1 again, not 3.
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

bool WindowedApp::ScreenSaverEnabled() { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

// The state of one open window. The pump and the clock's origin are set after boot, so Handle must
// not be called before Open has finished.
struct WindowedApp::Impl {
  SDL_Window* window = nullptr;
  std::unique_ptr<EventPump> pump;
  // This value means no wake event is registered; SDL_RegisterEvents returns the same one when it
  // fails.
  Uint32 wakeEvent = static_cast<Uint32>(-1);
  // Replaced in Open by the real counter frequency; 1 keeps the division in Seconds defined until
  // then.
  double frequency = 1;
  Uint64 origin = 0;
  FrameClock clock{0};
  bool eventsCame = false;  // since the last frame: the next one comes as soon as the rate allows
  bool textInput = false;
  bool sleepBlocked = false;
  bool audioPaused = false;
  bool frameLog = false;
  int maxFrames = 0;  // the application quits after this many frames (0: never)
  double logFrom = 0;
  Counts counts, logged;

  double Seconds(Uint64 ticks) const { return static_cast<double>(ticks) / frequency; }
  // Seconds since the window opened.
  double Now() const { return Seconds(SDL_GetPerformanceCounter() - origin); }

  void Handle(const SDL_Event& e) {
    // Set before the wake event is filtered out, so work posted from another thread also brings
    // the next frame forward.
    eventsCame = true;
    if (e.type == wakeEvent) return;  // only ends the wait
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN)) {
      // The window lost its picture: show the last one again.
      if (RenderSystem* renderer = RenderSystem::Current()) renderer->PresentAgain();
    }
    pump->Handle(e);
  }

  // Logs rates over the time since the last line, from the difference of two copies of the counts:
  // 300 more frames over 5.0 s give 60.0. Paused steps do not get here, so a pause makes the span
  // longer and the rates lower.
  void LogCounts(double now) {
    if (!frameLog || now - logFrom < 5.0) return;
    const double span = now - logFrom;
    char line[160];
    std::snprintf(line, sizeof line, "frames: %.1f run, %.1f shown, %.1f waits a second over %.1f s",
                  static_cast<double>(counts.frames - logged.frames) / span,
                  static_cast<double>(counts.presented - logged.presented) / span,
                  static_cast<double>(counts.waits - logged.waits) / span, span);
    Log::Info(line);
    logged = counts;
    logFrom = now;
  }
};

WindowedApp::WindowedApp() : impl_(std::make_unique<Impl>()) {}
WindowedApp::~WindowedApp() { Close(); }

WindowedApp::Counts WindowedApp::GetCounts() const { return impl_->counts; }

bool WindowedApp::Open(const WindowConfig& config, const std::function<void()>& boot) {
  // SDL keeps the screen awake from the start unless told otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, kScreenMayStayAwake ? "0" : "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("could not start the video system: ") + SDL_GetError());
    return false;
  }
  SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.width, config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(std::string("could not open the game window: ") + SDL_GetError());
    // Undoes SDL_Init. The window member is still null, so a later Close does nothing.
    SDL_Quit();
    return false;
  }
  Impl& m = *impl_;
  m.window = window;
  SDL_SetWindowMinimumSize(window, config.minWidth, config.minHeight);
  SetWindowIcon(window, config.icon);
  // The window and the screen size are published before boot, so that systems set up there, such
  // as the renderer, can find them.
  sdl::SetWindow(window);
  UpdateScreenSize(window);
  // Text input (and a phone's on-screen keyboard) only while a field has focus.
  SDL_StopTextInput();
  m.textInput = false;
  // Work posted from any thread ends a wait on events.
  m.wakeEvent = SDL_RegisterEvents(1);
  if (m.wakeEvent != static_cast<Uint32>(-1)) {
    // The handler captures the number by value and so holds no reference to this object.
    // SDL_PushEvent may be called from any thread.
    const Uint32 type = m.wakeEvent;
    FramePacing::SetWakeHandler([type] {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);
    });
  }
  m.frameLog = Environment::Flag(Variables::kFrameLog);
  m.maxFrames = config.maxFrames;

  // Boot runs before the time origin is taken, so the time spent loading is not counted in the
  // first frame.
  boot();

  m.pump = std::make_unique<EventPump>(window);
  m.frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  m.origin = SDL_GetPerformanceCounter();
  m.clock = FrameClock(0);
  m.logFrom = 0;
  return true;
}

bool WindowedApp::Step() {
  Impl& m = *impl_;
  if (!m.window) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) m.Handle(e);
  if (Application::QuitRequested()) return false;

  // SDL is called only when the focus state differs from the last one applied, not on each frame.
  if ((KeyboardFocus::Get() != nullptr) != m.textInput) {
    m.textInput = !m.textInput;
    if (m.textInput) SDL_StartTextInput();
    else SDL_StopTextInput();
  }

  if (kScreenMayStayAwake && Application::ScreenNeverSleep() != m.sleepBlocked) {
    m.sleepBlocked = Application::ScreenNeverSleep();
    if (m.sleepBlocked) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }

  if (Application::Paused() != m.audioPaused) {
    m.audioPaused = Application::Paused();
    AudioDevice::SetPaused(m.audioPaused);
  }

  const double now = m.Now();
  // Checked after the events are handled, so a pause or return that has just come counts at once.
  // A paused step still returns true, which keeps the loop alive, but it runs no frame and adds to
  // no count.
  if (Application::Paused()) {
    // Like a phone in the background: the game stands still until it is back.
    m.clock.Hold(now);
    return true;
  }

  const FrameClock::Times times = m.clock.Begin(now);
  // Cleared before the frame runs, so that during the next wait the flag tells of events that came
  // after this point.
  m.eventsCame = false;
  Runtime& runtime = Runtime::Get();
  runtime.Frame(times.game, times.real, times.waited);
  ++m.counts.frames;
  // Takes effect in this same call: with maxFrames 3, the third frame runs and its Step returns
  // false.
  if (m.maxFrames > 0 && m.counts.frames >= static_cast<std::uint64_t>(m.maxFrames)) Application::NotifyQuit();
  if (RenderSystem* renderer = RenderSystem::Current()) {
    const auto presented = renderer->GetStats().framesPresented;
    // Must be tested before the count is overwritten below, as the old value 0 is what marks the
    // first picture.
    if (presented > 0 && m.counts.presented == 0 && m.frameLog) {
      Log::Info("frames: the first picture was shown " + std::to_string(SDL_GetTicks64()) +
                " ms after the video system started");
    }
    m.counts.presented = presented;
  }
  // A run of a set number of frames plays them at the full rate, still
  // screen or not, so that it ends in a known time.
  m.clock.Plan(m.maxFrames > 0 ? 0.0 : runtime.NextFrameIn(), 1.0 / Application::TargetFrameRate());
  m.LogCounts(m.Now());
  return !Application::QuitRequested();
}

void WindowedApp::WaitForNextFrame() {
  Impl& m = *impl_;
  if (!m.window) return;
  SDL_Event e;
  // The time limit lets Step look at the pause state again after a second even if no event comes.
  if (Application::Paused()) {
    // Nothing runs until the window or the app is back, which an event says.
    if (SDL_WaitEventTimeout(&e, 1000)) m.Handle(e);
    return;
  }
  for (;;) {
    // Worked out anew on each pass, because an event just handled may have set eventsCame and so
    // moved the end of the wait.
    const double left = m.clock.WaitEnd(m.eventsCame) - m.Now();
    if (left <= 0) return;
    // Whole milliseconds, rounded up so the frame does not come a hair early.
    const int ms = static_cast<int>(std::ceil(left * 1000.0));
    ++m.counts.waits;
    if (SDL_WaitEventTimeout(&e, ms)) m.Handle(e);
  }
}

void WindowedApp::Close() {
  Impl& m = *impl_;
  // Makes a second call harmless, such as the destructor's after Run has closed the window.
  if (!m.window) return;
  Application::NotifyQuit();
  // The runtime is reset while the window and SDL still exist, since its systems may hold renderer
  // objects made from them. The wake handler is removed before SDL_Quit because it pushes SDL
  // events.
  Runtime::Get().Reset();
  FramePacing::SetWakeHandler({});
  sdl::SetWindow(nullptr);
  SDL_StopTextInput();
  SDL_DestroyWindow(m.window);
  m.window = nullptr;
  m.pump.reset();
  SDL_Quit();
}

int WindowedApp::Run(const WindowConfig& config, const std::function<void()>& boot) {
  WindowedApp app;
  // A failed Open returns before boot is called, so there is nothing to run or take down.
  if (!app.Open(config, boot)) return 1;
  while (app.Step()) app.WaitForNextFrame();
  app.Close();
  return 0;
}

}  // namespace engine
