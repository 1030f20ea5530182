// GameController: creation, the first frame, pause and quit, destruction.

#include "core/controllers/GameController.h"

#include <exception>
#include <optional>
#include <string>

#include "core/config/GlobalConfig.h"
#include "core/config/TableLoadError.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "core/state/WallClock.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TutorialOverlay.h"

namespace TOLVE {

namespace {

// Table paths are "tables/<name>.csv"; text assets are found by their path
// without the extension.
std::string WithoutExtension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "tables/LevelConfig.csv" becomes
  // "tables/LevelConfig", while "a.b/c" is returned whole.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(path);
  return std::string(path.substr(0, dot));
}

// Adapts the resource manager to the TableSource interface. A missing asset becomes nullopt, which
// LoadTable reports as a MissingTable error.
TableSource AssetTableSource() {
  return [](std::string_view assetPath) -> std::optional<std::string> {
    auto text = ResourceManager::Instance().Load<engine::TextAsset>(WithoutExtension(assetPath), ResourceType::TextAsset);
    if (!text) return std::nullopt;
    return text->text;
  };
}

}  // namespace

GameController* GameController::Instance() {
  if (!SharedInstance) SharedInstance = engine::Runtime::Get().FindObjectOfType<GameController>();
  return SharedInstance.Get();
}

// Start-up runs in a fixed order: tables, saved state, main loop, scene objects, input. The error
// screen needs none of the later steps, so a failure can be shown at once.
void GameController::OnCreate() {
  SharedInstance = this;
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetScreenNeverSleep(true);
  // The || stops at the first failure, so the saved state is not loaded when the tables are
  // faulty.
  if (!LoadConfigTables() || !LoadSavedState()) {
    // running_ is not set on this path. OnStart and StoreExitTimeAndSave both return early without
    // it, so a failed start plays nothing and does not write over the player's save.
    startupFailed_ = true;
    return;
  }
  StartTask(MainLoop());
  tutorialHighlights.clear();
  FindSceneObjects();
  mainClicked_ = engine::Subscription(DataController::MainClicked, [this] { OnMainClicked(); });
  backPressed_ = engine::Subscription(engine::Input::BackPressed(), [this] { OnBackKey(); });
  running_ = true;
}

// Reports a fault twice: the log gets the full message, the player a shorter detail line.
// Exceptions derived from std::exception end here as a false result.
bool GameController::LoadConfigTables() {
  GlobalConfig::Instance();
  try {
    GlobalConfig::LoadAll(AssetTableSource());
    return true;
  } catch (const TableLoadError& e) {
    // This handler has to stand before the one for std::exception, a base class of TableLoadError,
    // which would otherwise catch the error and lose the cell address.
    engine::Log::Error(engine::Format(ControllerTexts::kConfigErrorLogFormat, e.table(), e.cell(), e.fieldType(),
                                      e.what()));
    // A missing table has no cell or field type, so it gets a text that names the table alone.
    ShowStartupError(e.kind() == TableLoadError::Kind::MissingTable
                         ? engine::Format(ControllerTexts::kConfigMissingDetailFormat, e.table())
                         : engine::Format(ControllerTexts::kConfigErrorDetailFormat, e.table(), e.cell(),
                                          e.fieldType()));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("config tables failed to load: ") + e.what());
    ShowStartupError(engine::Format(ControllerTexts::kStartupFailedDetailFormat, e.what()));
  }
  return false;
}

// The handlers and the frame-end hook are installed only once LoadAll has returned, so a failed
// load leaves none of them behind.
bool GameController::LoadSavedState() {
  try {
    DataController::LoadAll();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the saved state failed to load: ") + e.what());
    ShowStartupError(engine::Format(ControllerTexts::kStartupFailedDetailFormat, e.what()));
    return false;
  }
  // The game state reaches the controller through these hooks; they look the
  // controller up each time, so they never call into a destroyed one.
  DataController::SetToastHandler([](std::string text) {
    if (GameController* gc = Instance()) gc->ShowToast(std::move(text));
  });
  DataController::SetNoticeHandler([](Currency amount, bool gain) {
    if (GameController* gc = Instance()) gc->QueueCurrencyNotice(std::move(amount), gain);
  });
  // Every write of a frame is committed at its end.
  frameEndHook_ = engine::Runtime::Get().AddFrameEndHook([] { DataController::EndFrame(); });
  return true;
}

// Looks the canvas up on first use and again whenever the stored reference is empty. Returns null
// when the scene has no such canvas.
engine::SceneObject* GameController::GetCanvasTransform() {
  if (!canvas) {
    if (engine::SceneObject* root = engine::SceneObject::FindByPath(ControllerTexts::kCanvasName)) {
      canvas = root->GetComponent<engine::Canvas>();
    }
  }
  return canvas ? canvas->Owner() : nullptr;
}

// Missing nodes are logged but do not stop the start, so SafeArea can be null afterwards. The
// debug console is looked for even then, as it needs only the canvas.
void GameController::FindSceneObjects() {
  engine::SceneObject* root = GetCanvasTransform();
  if (!root) {
    engine::Log::Error(std::string("the game scene has no canvas named '") + std::string(ControllerTexts::kCanvasName) +
                       "'");
    return;
  }
  SafeArea = root->FindChild(ControllerTexts::kSafeAreaName);
  if (!SafeArea) {
    engine::Log::Error(std::string("the main canvas has no child named '") +
                       std::string(ControllerTexts::kSafeAreaName) + "'");
  }
  FindDebugConsole(*root);
}

// Finds its parent node itself, because it runs before FindSceneObjects has set SafeArea. Without
// a safe area the screen goes on the canvas, and without a canvas it is created with no parent.
void GameController::ShowStartupError(const std::string& detail) {
  engine::SceneObject* root = GetCanvasTransform();
  engine::SceneObject* parent = root ? root->FindChild(ControllerTexts::kSafeAreaName) : nullptr;
  if (!parent) parent = root;
  auto screen = ResourceManager::Instance().Load<engine::Template>(ControllerTexts::kConfigErrorTemplate,
                                                                   ResourceType::Prefab);
  // Nothing more is reported here, since the callers log the fault before asking for the screen.
  if (!screen) return;
  try {
    engine::SceneObject* o = screen->Instantiate(parent, false);
    // The detail line is the text on the node named "Detail".
    for (engine::Text* text : o->GetComponentsInChildren<engine::Text>(true)) {
      if (text->Owner()->Name() == "Detail") text->SetText(detail);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the error screen could not be shown: ") + e.what());
  }
}

void GameController::OnStart() {
  if (!running_) return;
  HideLog();
  // The saved mute settings are applied before StartUpRoutine begins the music, so a player who
  // turned it off does not hear it start.
  engine::MusicChannel::SetMuted(!DataController::Settings.isMusicOn);
  engine::EffectsChannel::SetMuted(!DataController::Settings.isAudioOn);
  StartTask(StartUpRoutine());
}

engine::Task GameController::StartUpRoutine() {
  // Lets one frame pass, so the music and the first screen start after OnStart has returned.
  co_await engine::NextFrame();
  if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(BgmType::bgm);
  if (DataController::Player.firstGame) {
    ResourceManager::Instance().OpenPopupObject(Screens::kFirstLoadingUI);
  } else {
    OpenGameUI();
  }
  // A damaged save set aside at loading is told to the player over the
  // first screen.
  if (std::optional<std::string> notice = DataController::TakeStartupNotice()) ShowToast(*notice);
}

// Saves on entering the pause only, because a mobile system may end a paused application without a
// quit event.
void GameController::OnApplicationPause(bool paused) {
  if (paused) StoreExitTimeAndSave();
}

void GameController::OnApplicationQuit() { StoreExitTimeAndSave(); }

// The exit time is set first so that SaveAll runs with the new value. A pause followed by a quit
// saves twice, and the later time stands.
void GameController::StoreExitTimeAndSave() {
  if (!running_) return;
  DataController::LastExitTime = WallClock::FormatUtc(WallClock::NowUnixSeconds());
  DataController::SaveAll();
}

void GameController::OnDestroy() {
  // Both handlers capture this, so they must be detached before the controller goes away.
  mainClicked_.Reset();
  backPressed_.Reset();
  // The tutorial's listeners end with the controller: a highlighted
  // control that outlives it calls nothing.
  for (Highlight& h : tutorialHighlights) {
    // The button or its marker may have been destroyed earlier, so each is tested on its own.
    if (h.button) h.button->RemoveListener(h.listener);
    if (h.marker) h.marker->SetEnabled(false);
  }
  tutorialHighlights.clear();
  // Zero means that no hook is held; setting it back keeps the same hook from being removed twice.
  if (frameEndHook_ != 0) {
    engine::Runtime::Get().RemoveFrameEndHook(frameEndHook_);
    frameEndHook_ = 0;
  }
  softnessTween_.Kill();
}

}  // namespace TOLVE
