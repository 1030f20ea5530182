#pragma once
// GameController: the component of the game scene that drives the game.
//
// When it is created it sets the frame rate and asks to keep the screen
// awake (which a phone does and a desktop does not: see WindowedApp), loads
// the config tables and the saved state, starts the main loop, and
// finds the safe area and the debug console on the main canvas. In its
// first frame it applies the sound switches and, a frame later, plays the
// background music and opens the first screen (the first-run narration on
// a first game, else the main screen).
//
// The main loop counts 0.02 s per fixed step in single precision: the
// one-second tick (game clock, auto-click, the two per-second incomes, the
// feature timers) fires on every 51st step and the notice slot, which shows
// one queued currency notice, on every 25th. Pausing and quitting store the
// last-exit time and save everything.
//
// A config table that cannot be loaded stops the start-up: one error screen
// and one log line name the table, the cell and the field type; the save
// file is not opened and nothing else runs.
//
// The same class carries the screen openers (GameControllerOpeners.cpp),
// the tutorial highlight chain (GameControllerTutorial.cpp) and the Back
// key, which closes the panel in front (GameControllerBackKey.cpp).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/amount/Currency.h"
#include "core/config/ConfigRecords.h"
#include "core/state/RewardType.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/motion/Tween.h"

namespace engine {
class Button;
class Canvas;
class DebugConsole;
class HighlightMarker;
class Text;
class TutorialOverlay;
}  // namespace engine

namespace TOLVE {

class Popup;
class TableLoadError;

namespace ControllerTexts {
// Objects the scene must hold: the main canvas and its safe-area child.
inline constexpr std::string_view kCanvasName = "Canvas";
inline constexpr std::string_view kSafeAreaName = "SafeArea";
// Templates of the floating currency notice, the toast and the error screen
// of a config table that cannot be loaded.
inline constexpr std::string_view kNoticeTemplate = "templates/effects/CurrencyNotice";
inline constexpr std::string_view kToastTemplate = "templates/effects/Toast";
inline constexpr std::string_view kConfigErrorTemplate = "templates/ui/ConfigError";
// Before the currency name of a notice.
inline constexpr std::string_view kGainPrefix = "+";
inline constexpr std::string_view kLossPrefix = "-";
// The error screen's detail line: {0} table, {1} cell, {2} field type.
inline constexpr std::string_view kConfigErrorDetailFormat =
    "The game table {0} could not be read (cell {1}, {2}). Please reinstall the game.";
// The same for a table that is missing: {0} table.
inline constexpr std::string_view kConfigMissingDetailFormat =
    "The game table {0} is missing. Please reinstall the game.";
// The same for any other fault while loading: {0} what went wrong.
inline constexpr std::string_view kStartupFailedDetailFormat = "The game could not start: {0}";
// The log line: {0} table, {1} cell, {2} field type, {3} the error.
inline constexpr std::string_view kConfigErrorLogFormat =
    "config table failed to load: table {0}, cell {1}, field type {2}: {3}";
}  // namespace ControllerTexts

class GameController : public engine::Component {
 public:
  // The controller of the loaded scenes: the one stored when it was
  // created or, when that one is gone, the first one found (null when
  // there is none).
  static GameController* Instance();

  // ---- Set in the scene, or found at creation --------------------------------
  engine::Ref<engine::Canvas> canvas;
  // The parent of every panel, overlay, notice and toast.
  engine::Ref<engine::SceneObject> SafeArea;
  engine::Ref<engine::DebugConsole> debugConsole;
  engine::Ref<engine::TutorialOverlay> tutorialBG;
  engine::Ref<engine::SceneObject> tutorialFinger;

  // ---- Notices, toasts, log --------------------------------------------------
  // Queues a floating notice of a gain or a loss of the screen in front; the
  // main loop shows one every half second. Notices rise in a lane over the
  // middle of the screen, fast enough that two never overlap; one whose
  // screen no longer is in front when its turn comes (a panel opened over
  // it) is dropped, so a notice never draws over a panel it does not
  // belong to.
  void QueueCurrencyNotice(Currency amount, bool gain);
  std::size_t QueuedNoticeCount() const { return noticeQueue.size(); }
  // Slides a toast in along the bottom edge of the screen, clear of the
  // counters and prices it may speak of. One toast shows at a time: a new
  // one waits until the one showing has been up for a moment, which then
  // slides away for it; the same message as one showing starts that one
  // again, and the same as one waiting is not added.
  void ShowToast(std::string message);
  // The texts of the toast showing (first) and of those waiting.
  std::vector<std::string> ToastTexts() const;
  // Takes away the toast showing and those waiting.
  void DismissToasts();
  void ShowLog();
  void HideLog();

  // ---- Screen openers (GameControllerOpeners.cpp) ------------------------------
  // A screen whose template is missing logs a line and opens nothing.
  void OpenGameUI();
  void ShowReward(RewardType type, std::string id, std::string content, std::function<void()> onClose);
  void ShowDialog(std::function<void()> onDone);
  void ShowChallenge(const ChallengeData& opponent);
  void ShowChallengeResult(bool win, const ChallengeData& opponent, Popup* duelPanel);
  void ShowDropMoney();
  void ShowLevelUp(std::function<void()> onDone);
  void ShowLevelUpSuccess(std::string realmName, std::function<void()> onClose);
  // Opens the offline earnings when there are minutes to pay and an income
  // to pay them with (only the first call of the process can have minutes);
  // otherwise, or when that screen cannot be opened, runs then at once.
  void CheckOfflineEarnings(std::function<void()> then);

  // ---- Tutorial highlights (GameControllerTutorial.cpp) -----------------------
  // Cuts a hole in the tutorial overlay around the control (which carries a
  // button), puts the finger on it and listens to its clicks; a control
  // highlighted already keeps its one highlight. The overlay shows only
  // while one of the highlighted controls can be pressed through its hole.
  void ShowTutorialHighlight(engine::SceneObject* target);
  // Any highlighted control pressed: the oldest highlight goes.
  void OnTutorialHighlightClicked();
  void SetTutorialSmoothness(float value);
  std::size_t TutorialHighlightCount() const { return tutorialHighlights.size(); }

  // ---- The Back key (GameControllerBackKey.cpp) --------------------------------
  // The open panel drawn in front of the others in the safe area, or null;
  // the Back key closes it, and notices of a screen it covers are dropped.
  Popup* FrontPanel() const;

  // ---- State ----------------------------------------------------------------------
  // The config tables and the saved state are loaded and the loop runs.
  bool IsRunning() const { return running_; }
  // Start-up stopped at a config table (or another fault of the start-up).
  bool StartupFailed() const { return startupFailed_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct QueuedNotice {
    Currency amount;
    bool gain = true;
    // A gain or loss of the main screen or one of its tab pages, which
    // stays the current screen while offers and rewards open over it.
    bool ofMainScreen = false;
    // Popup::LastOpened when it was queued: a panel opened after it is not
    // its screen.
    std::uint64_t lastOpened = 0;
  };
  struct Highlight {
    engine::Ref<engine::HighlightMarker> marker;
    engine::Ref<engine::Button> button;
    engine::ListenerId listener = 0;
  };

  // Start-up.
  bool LoadConfigTables();
  bool LoadSavedState();
  void FindSceneObjects();
  void FindDebugConsole(engine::SceneObject& canvasRoot);
  engine::SceneObject* GetCanvasTransform();
  void ShowStartupError(const std::string& detail);
  engine::Task StartUpRoutine();

  // Main loop.
  engine::Task MainLoop();
  void Tick();
  void OnMainClicked();
  void ShowCurrencyNotice(const Currency& amount, bool gain);
  void ShowNextToast();
  // Drops the highlights of destroyed controls, shows the overlay only
  // while a highlighted control can be pressed and puts the finger on it.
  void RefreshTutorialOverlay();
  void PlayToast();
  // The queued notice's screen is still the one in front.
  bool NoticeScreenInFront(const QueuedNotice& notice) const;
  void StoreExitTimeAndSave();

  // The Back key was pressed.
  void OnBackKey();

  static inline engine::Ref<GameController> SharedInstance;
  // The main loop shows at most one queued notice per interval.
  static constexpr float kNoticeInterval = 0.5f;

  std::vector<Highlight> tutorialHighlights;
  // The control highlighted last: the finger's place while it can be pressed.
  engine::Ref<engine::SceneObject> fingerTarget_;
  std::deque<QueuedNotice> noticeQueue;
  engine::Ref<engine::SceneObject> liveToast_;
  std::string liveToastText_;
  double liveToastSince_ = 0;
  std::deque<std::string> toastQueue_;
  engine::Ref<Popup> mainScreen_;
  float secondTimer = 1.0f;
  float noticeTimer = 0.5f;
  engine::Subscription mainClicked_;
  engine::Subscription backPressed_;
  int frameEndHook_ = 0;
  engine::Tween softnessTween_;
  bool running_ = false;
  bool startupFailed_ = false;
};

}  // namespace TOLVE
