#pragma once
// The game scene on the headless harness, for the controller tests: a
// scratch save file, a fixed clock, the services reset, the controllers'
// component types registered, and helpers to build the game scene, step to
// a point of its start-up and read the log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameIds.h"
#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameController.h"
#include "core/controllers/GameScene.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/services/StoreAccountService.h"
#include "screens/ScreenComponents.h"
#include "tests/support/GameSandbox.h"
#include "tests/support/Harness.h"

namespace tolve::test {

using namespace TOLVE;

// 2026-12-30T04:33:13Z
inline constexpr std::int64_t kStartTime = 1798605193;

inline Currency C(std::string_view id, std::int64_t amount) { return Currency(std::string(id), Number(amount)); }

// Copies folders (or single files, such as the style file) of the build's
// asset folder into a scratch asset root (for tests that add or break assets
// of their own).
inline void CopyAssetFolders(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (std::filesystem::is_regular_file(from / folder)) {
      std::filesystem::create_directories((to / folder).parent_path());
      std::filesystem::copy_file(from / folder, to / folder, std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    std::filesystem::create_directories(to / folder);
    std::filesystem::copy(from / folder, to / folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
}

// The asset folder of the controller tests, made once per process: the
// build's tables, settings, fonts, sounds, interface sprites and the
// controllers' own templates, with plain panels in place of the main screen
// and the first-run narration, so that these tests do not depend on the
// screens.
inline std::filesystem::path ControllerAssetRoot() {
  struct Folder {
    std::filesystem::path path;
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder = [] {
    const std::filesystem::path build = engine::AssetRoot();
    Folder f{std::filesystem::path(OutputDir()) / ("controllers-assets-" + std::to_string(getpid()))};
    std::filesystem::remove_all(f.path);
    CopyAssetFolders(build, f.path,
                     {"style.json", "tables", "settings", "fonts", "sounds", "sprites/ui", "sprites/currency",
                      "sprites/daolv", "sprites/challenge", "templates/scenes", "templates/effects", "templates/ui",
                      "templates/services"});
    std::filesystem::create_directories(f.path / "templates/popups");
    for (const char* name : {"GameUI", "FirstLoadingUI"}) {
      std::ofstream(f.path / "templates/popups" / (std::string(name) + ".json"))
          << R"({"name": ")" << name << R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/bg_game"}}},
                               {"type": "Popup"}],
                "children": [{"name": "Title", "rect": {"size": [900, 140], "pos": [0, 700]},
                  "components": [{"type": "Text", "properties": {"text": ")"
          << name << R"(", "fontSize": 72, "bold": true, "color": "#f2c95b"}}]}]})";
    }
    return f;
  }();
  return folder.path;
}

// Writes a file of the controller tests' asset folder (use a name of the
// test's own: the asset cache keeps what it read).
inline void WriteTestAsset(const std::string& relative, const std::string& content) {
  const std::filesystem::path file = ControllerAssetRoot() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// A panel template under templates/popups/<name>: a framed panel with a
// title, a line of text and an "Ok" button, with the open and close states
// of a panel's animator; extraComponents are added to its root.
inline void WriteTestPanel(const std::string& name, const std::string& extraComponents = R"({"type": "Popup"})",
                           const std::string& title = "A panel") {
  WriteTestAsset("templates/popups/" + name + ".json", R"({
    "name": ")" + name + R"(",
    "rect": {"size": [860, 900]},
    "components": [
      {"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/panel"}, "type": "Sliced", "border": [72, 72, 72, 72]}},
      )" + extraComponents + R"(,
      {"type": "Animator", "properties": {"states": [
        {"name": "Open", "duration": 0.25, "scaleFrom": [0.8, 0.8, 1], "scaleTo": [1, 1, 1], "ease": "OutBack"},
        {"name": "Close", "duration": 0.2, "scaleFrom": [1, 1, 1], "scaleTo": [0.8, 0.8, 1], "alphaFrom": 1, "alphaTo": 0}
      ], "entry": "Open"}}
    ],
    "children": [
      {"name": "Title", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "size": [560, 120]},
       "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/panel_title"}, "type": "Sliced", "border": [96, 0, 96, 0]}}],
       "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Text", "properties": {"text": ")" + title + R"(", "fontSize": 48, "bold": true, "color": "#f6f0e1"}}]}]},
      {"name": "Body", "rect": {"size": [700, 300], "pos": [0, 80]},
       "components": [{"type": "Text", "properties": {"text": "Panels open over a dim overlay; what lies below stays visible, dimmed.", "fontSize": 38, "color": "#f6f0e1"}}]},
      {"name": "Ok", "rect": {"size": [300, 120], "pos": [0, -300]},
       "components": [{"type": "Image", "properties": {"sprite": {"sprite": "sprites/ui/btn_primary"}, "type": "Sliced", "border": [60, 44, 60, 52]}}, {"type": "Button"}],
       "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
         "components": [{"type": "Text", "properties": {"text": "Ok", "fontSize": 44, "bold": true, "color": "#f6f0e1"}}]}]}
    ]
  })");
}

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox_.emplace("controllers");
    dir_ = sandbox_->Dir();
    saveFile_ = sandbox_->SaveFile();
    accountFile_ = sandbox_->AccountFile();
    // (Every test of this program reads the same folder, so what the asset
    // cache holds stays right from one test to the next.)
    Keep("TOLVE_ASSETS", ControllerAssetRoot().string());

    // Half the reference size draws four times faster; screenshots use
    // the full size.
    harness_ = std::make_unique<Harness>(FullSizeScreen() ? 1080 : 540, FullSizeScreen() ? 1920 : 960);
    sandbox_->ResetGameState(kStartTime);
    RegisterControllerComponents();
    RegisterScreenComponents();  // the game scene carries the tutorial panel
    DataController::OpenSave(saveFile_);
    logId_ = engine::Log::AddListener([this](const engine::LogLine& line) { log_.push_back(line); });
  }

  void TearDown() override {
    engine::Log::RemoveListener(logId_);
    harness_.reset();
    sandbox_.reset();
  }

  // Tests that take screenshots draw at the full reference size.
  virtual bool FullSizeScreen() const { return false; }

  // A returning player: the player record saved before the game starts.
  void SavePlayer(bool firstGame, std::int32_t doubleMoneyLevel = 1) {
    PlayerInfo player(firstGame, doubleMoneyLevel, kStartTime - 3600);
    DataController::Save(Ids::kPlayerKey, player);
  }

  // Builds the game scene: the controller is created (tables, save, main
  // loop) inside this call; nothing has run a frame yet.
  void BuildGame() {
    harness_->Boot([] { BuildGameScene(); }, "game");
  }
  // The game scene after its start-up: the first screen is open.
  void StartGame() {
    BuildGame();
    harness_->StepFrames(2);
  }

  GameController& Controller() {
    GameController* gc = GameController::Instance();
    if (!gc) throw std::runtime_error("no game controller");
    return *gc;
  }
  engine::SceneObject* SafeArea() { return Controller().SafeArea.Get(); }

  // Children of the safe area by name, in drawing order.
  std::vector<std::string> SafeAreaChildren() {
    std::vector<std::string> names;
    if (engine::SceneObject* area = SafeArea())
      for (engine::SceneObject* c : area->Children())
        if (!c->IsBeingDestroyed()) names.push_back(c->Name());
    return names;
  }
  std::size_t CountInSafeArea(std::string_view name) {
    std::size_t n = 0;
    for (const std::string& c : SafeAreaChildren()) n += c == name;
    return n;
  }

  bool Logged(std::string_view part, engine::LogLevel atLeast = engine::LogLevel::Debug) const {
    for (const engine::LogLine& line : log_)
      if (line.level >= atLeast && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  std::size_t ErrorCount() const {
    std::size_t n = 0;
    for (const engine::LogLine& line : log_) n += line.level == engine::LogLevel::Error;
    return n;
  }

  // Sets an environment variable for the test's life.
  void Keep(const std::string& name, const std::string& value) { sandbox_->Keep(name, value); }

  std::optional<GameSandbox> sandbox_;
  std::unique_ptr<Harness> harness_;
  std::filesystem::path dir_;
  std::filesystem::path saveFile_;
  std::filesystem::path accountFile_;
  std::vector<engine::LogLine> log_;
  int logId_ = 0;
};

}  // namespace tolve::test
