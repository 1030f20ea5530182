#pragma once
// The game scene with the real main screen on the headless harness: a
// scratch save, a fixed clock, the shipped tables and the main screen's own
// templates, with small stand-ins for the panels the main screen opens (the
// break-through screens, one feature panel), so these tests do not depend
// on how those screens are built.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameIds.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameController.h"
#include "core/controllers/GameScene.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/services/StoreAccountService.h"
#include "engine/ui/Text.h"
#include "screens/effects/EffectComponents.h"
#include "screens/main/GameUI.h"
#include "screens/main/MainScreenComponents.h"
#include "tests/support/GameSandbox.h"
#include "tests/support/Harness.h"

namespace tolve::test {

using namespace TOLVE;

// 2026-12-30T04:33:13Z
inline constexpr std::int64_t kMainStartTime = 1798605193;

inline constexpr std::string_view kMainPath = "Canvas/SafeArea/GameUI";
inline constexpr std::string_view kTapZonePath = "Canvas/SafeArea/GameUI/Pages/MainPage/TapZone";

inline Currency Amount(std::string_view id, std::int64_t n) { return Currency(std::string(id), Number(n)); }

// ---- Stand-ins for the screens the main screen opens ---------------------------

// The break-through animation: done when the test says so.
class StandInLevelUp : public Popup, public LevelUpPanel {
 public:
  static inline int opened = 0;
  static inline engine::Ref<StandInLevelUp> last;
  void SetOnDone(std::function<void()> done) override { onDone = std::move(done); }
  void Finish() {
    auto done = std::move(onDone);
    Close();
    if (done) done();
  }
  std::function<void()> onDone;

 protected:
  void OnCreate() override {
    ++opened;
    last = this;
  }
};

// The realm-reached screen: shows the realm's name, closes when told.
class StandInRealmReached : public Popup, public LevelUpSuccessPanel {
 public:
  static inline int opened = 0;
  static inline engine::Ref<StandInRealmReached> last;
  void Setup(std::string name, std::function<void()> close) override {
    realmName = std::move(name);
    onClose = std::move(close);
  }
  void Finish() {
    auto close = std::move(onClose);
    Close();
    if (close) close();
  }
  std::string realmName;
  std::function<void()> onClose;

 protected:
  void OnCreate() override {
    ++opened;
    last = this;
  }
};

// A feature panel: counts its openings and raises the popup-closed event
// when it closes, as the feature panels do.
class StandInFeaturePanel : public Popup {
 public:
  static inline std::vector<std::string> opened;

 protected:
  void OnCreate() override { opened.push_back(Owner()->Name()); }
  void OnClosing() override { DataController::PopupClosed.Raise(); }
};

inline void RegisterStandIns() {
  engine::ComponentRegistry::Register<StandInLevelUp>("TestLevelUp");
  engine::ComponentRegistry::Register<StandInRealmReached>("TestRealmReached");
  engine::ComponentRegistry::Register<StandInFeaturePanel>("TestFeaturePanel");
}

// The asset folder of these tests, made once per process from the build's
// assets: the tables, settings, fonts, sounds, sprites, the scene, the main
// screen and its effects, and the stand-in panels. Feature panels other than
// the stand-ins are left out on purpose.
inline std::filesystem::path MainScreenAssetRoot() {
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder = [] {
    namespace fs = std::filesystem;
    const fs::path build = engine::AssetRoot();
    Folder f{fs::path(OutputDir()) / ("main-screen-assets-" + std::to_string(getpid()))};
    fs::remove_all(f.path);
    fs::create_directories(f.path);
    fs::copy_file(build / "style.json", f.path / "style.json");
    for (const char* sub : {"tables", "settings", "fonts", "sounds", "sprites", "templates/scenes", "templates/effects",
                            "templates/icons", "templates/ui", "templates/services"}) {
      fs::create_directories(f.path / sub);
      fs::copy(build / sub, f.path / sub, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::create_directories(f.path / "templates/popups");
    fs::copy_file(build / "templates/popups/GameUI.json", f.path / "templates/popups/GameUI.json");
    auto panel = [&](const char* name, const char* type) {
      std::ofstream(f.path / "templates/popups" / (std::string(name) + ".json"))
          << R"({"name": ")" << name << R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                "components": [{"type": "Image", "properties": {"color": "#1b1747"}}, {"type": ")"
          << type << R"("}]})";
    };
    panel("LevelUpUI", "TestLevelUp");
    panel("LevelUpSuccessUI", "TestRealmReached");
    panel("DaoLvUI", "TestFeaturePanel");
    panel("AutoClickUI", "TestFeaturePanel");
    panel("DropMoneyUI", "TestFeaturePanel");
    return f;
  }();
  return folder.path;
}

class MainScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox_.emplace("main");
    dir_ = sandbox_->Dir();
    Keep("TOLVE_ASSETS", MainScreenAssetRoot().string());
    engine::Assets::ClearCache();

    harness_ = std::make_unique<Harness>(ScreenWidth(), ScreenHeight());
    sandbox_->ResetGameState(kMainStartTime);
    RegisterControllerComponents();
    RegisterMainScreenComponents();
    RegisterEffectComponents();
    RegisterStandIns();
    StandInLevelUp::opened = 0;
    StandInRealmReached::opened = 0;
    StandInFeaturePanel::opened.clear();
    DataController::OpenSave(dir_ / "save.db");
    logId_ = engine::Log::AddListener([this](const engine::LogLine& line) { log_.push_back(line); });
    sfx_ = AudioController::SfxRequested.Add([this](SfxType cue) { sfx_played_.push_back(cue); });

    // A returning player past the tutorial, unless the test says otherwise.
    player_ = PlayerInfo(false, 1, kMainStartTime - 3600);
    player_.currentPlot = 6;
  }

  void TearDown() override {
    AudioController::SfxRequested.Remove(sfx_);
    engine::Log::RemoveListener(logId_);
    harness_.reset();
    sandbox_.reset();
    engine::Assets::ClearCache();
  }

  virtual int ScreenWidth() const { return 540; }
  virtual int ScreenHeight() const { return 960; }

  // A balance in the save before the game starts.
  void SetBalance(std::string_view id, std::int64_t amount) { DataController::SetAmount(Amount(id, amount)); }

  // Builds the game scene and runs its start-up until the main screen is
  // open; player_ is the saved player record.
  void Start() {
    DataController::Save(Ids::kPlayerKey, player_);
    harness_->Boot([] { BuildGameScene(); }, "game");
    harness_->StepFrames(3);
    ui_ = harness_->Component<GameUI>(kMainPath);
    ASSERT_NE(ui_, nullptr) << "the main screen did not open";
  }

  Harness& H() { return *harness_; }
  GameUI& Ui() { return *ui_; }
  GameController& Controller() { return *GameController::Instance(); }

  std::string Text(std::string_view pathBelowMain) {
    return harness_->TextOf(std::string(kMainPath) + "/" + std::string(pathBelowMain));
  }
  engine::SceneObject* Node(std::string_view pathBelowMain) {
    return harness_->Find(std::string(kMainPath) + "/" + std::string(pathBelowMain));
  }
  bool Active(std::string_view pathBelowMain) {
    engine::SceneObject* o = Node(pathBelowMain);
    return o && o->ActiveInHierarchy();
  }
  bool TapMain(std::string_view pathBelowMain) { return harness_->Tap(std::string(kMainPath) + "/" + std::string(pathBelowMain)); }

  // One tap on the tap zone, away from the middle where the figure sits.
  void TapZone(int pointerId = 0) { harness_->TapAt(harness_->ScreenCenterOf(kTapZonePath), pointerId); }

  int Played(SfxType cue) const {
    int n = 0;
    for (SfxType s : sfx_played_) n += s == cue;
    return n;
  }
  bool Logged(std::string_view part, engine::LogLevel atLeast = engine::LogLevel::Debug) const {
    for (const engine::LogLine& line : log_)
      if (line.level >= atLeast && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  // The toast showing now and those waiting behind it.
  std::vector<std::string> Toasts() { return Controller().ToastTexts(); }

  void Keep(const std::string& var, const std::string& value) { sandbox_->Keep(var, value); }

  PlayerInfo player_;
  GameUI* ui_ = nullptr;
  std::optional<GameSandbox> sandbox_;
  std::unique_ptr<Harness> harness_;
  std::filesystem::path dir_;
  std::vector<engine::LogLine> log_;
  std::vector<SfxType> sfx_played_;
  engine::ListenerId sfx_ = 0;
  int logId_ = 0;
};

}  // namespace tolve::test
