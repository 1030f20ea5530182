#pragma once
// The game scene with the shipped assets and the real screens, for the
// tests of the first hour of play: the reward popup, the offline earnings,
// the story screens, the break-through screens, the tutorial and the main
// quest. Each test gets a scratch save file, a fixed clock, a seeded random
// generator and fresh services.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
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
#include "core/controllers/Popup.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/services/StoreAccountService.h"
#include "engine/ui/Image.h"
#include "screens/ScreenComponents.h"
#include "tests/support/GameSandbox.h"
#include "tests/support/Harness.h"

namespace tolve::test {

using namespace TOLVE;

class FirstHourTest : public ::testing::Test {
 protected:
  // 2026-12-30T04:33:13Z
  static constexpr std::int64_t kNow = 1798605193;

  void SetUp() override {
    sandbox_.emplace("firsthour");
    dir_ = sandbox_->Dir();
    const auto [width, height] = ScreenSize();
    harness_ = std::make_unique<Harness>(width, height);
    sandbox_->ResetGameState(kNow);
    RegisterControllerComponents();
    RegisterScreenComponents();
    DataController::OpenSave(sandbox_->SaveFile());
    logId_ = engine::Log::AddListener([this](const engine::LogLine& line) {
      if (line.level >= engine::LogLevel::Error) errors_.push_back(line.text);
    });
  }

  void TearDown() override {
    engine::Log::RemoveListener(logId_);
    harness_.reset();
    sandbox_.reset();
  }

  // Tests that take screenshots draw at the full reference size; the others
  // at half of it, which draws four times faster.
  virtual bool FullSizeScreen() const { return false; }
  // The screen's size in pixels.
  virtual std::pair<int, int> ScreenSize() const {
    return FullSizeScreen() ? std::pair{1080, 1920} : std::pair{540, 960};
  }

  // ---- Starting the game --------------------------------------------------------
  // A returning player's record: the tutorial at (plot, step).
  static PlayerInfo ReturningPlayer(std::int32_t plot = 6, std::int32_t step = 0) {
    PlayerInfo player(false, 1, kNow - 86400);
    player.currentPlot = plot;
    player.currentPlotStep = step;
    return player;
  }
  // A player who last left the game the given minutes ago.
  static void SaveLastExit(std::int64_t minutesAgo) {
    DataController::Save(Ids::kLastExitKey, WallClock::FormatUtc(kNow - minutesAgo * 60));
  }
  // The game scene is built (tables, save, main loop); nothing has run a
  // frame yet.
  void BuildGame() {
    harness_->Boot([] { BuildGameScene(); }, "game");
  }
  // The game scene after its start-up: the first screen is open.
  void StartGame() {
    BuildGame();
    harness_->StepFrames(2);
  }
  void SaveAndStart(const PlayerInfo& player) {
    DataController::Save(Ids::kPlayerKey, player);
    StartGame();
  }

  GameController& Controller() {
    GameController* gc = GameController::Instance();
    if (!gc) throw std::runtime_error("no game controller");
    return *gc;
  }
  engine::SceneObject* SafeArea() { return Controller().SafeArea.Get(); }

  // ---- Panels ----------------------------------------------------------------------
  // The newest panel of that name in the safe area that is not being
  // destroyed, as its component T (null when there is none).
  template <class T>
  T* Panel(std::string_view name) {
    engine::SceneObject* area = SafeArea();
    if (!area) return nullptr;
    for (std::size_t i = area->ChildCount(); i-- > 0;) {
      engine::SceneObject* child = area->Child(i);
      if (child->Name() == name && !child->IsBeingDestroyed()) return child->GetComponent<T>();
    }
    return nullptr;
  }
  // Panels of that name that are open and not closing.
  std::size_t OpenPanels(std::string_view name) {
    std::size_t n = 0;
    if (engine::SceneObject* area = SafeArea())
      for (engine::SceneObject* child : area->Children())
        if (child->Name() == name && !child->IsBeingDestroyed())
          if (auto* p = child->GetComponent<Popup>(); p && p->IsOpen()) ++n;
    return n;
  }
  // The look of a price button: "sprites/ui/btn_primary", "..._secondary",
  // "..._disabled" (the unpayable look), or "<other>".
  static std::string ButtonLook(engine::SceneObject* button) {
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!image) return "<no image>";
    for (const char* name : {"sprites/ui/btn_primary", "sprites/ui/btn_secondary", "sprites/ui/btn_disabled"}) {
      if (image->GetSprite() == ResourceManager::Instance().Load<engine::Sprite>(name, ResourceType::Sprite)) {
        return name;
      }
    }
    return "<other>";
  }

  // Opens a screen the way the openers do, without a set-up call.
  template <class T>
  T* Open(std::string_view screen) {
    return ResourceManager::Instance().OpenPopup<T>(screen);
  }

  // ---- Touches -----------------------------------------------------------------------
  static engine::Vec2 Centre() {
    return {static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
  }
  // A touch in the middle of the screen: down, one frame, up, one frame.
  void TouchScreen() {
    harness_->PointerDown(Centre());
    harness_->StepFrames(1);
    harness_->PointerUp(Centre());
    harness_->StepFrames(1);
  }
  // A quick click in the middle of the screen: press and release arrive
  // together and are read in one frame, as a mouse click often is.
  void ClickScreen() { harness_->TapAt(Centre()); }
  // Presses or releases in the middle of the screen; the event is read at
  // the start of the next frame.
  void PressScreen() { harness_->PointerDown(Centre()); }
  void ReleaseScreen() { harness_->PointerUp(Centre()); }

  void Seconds(double s) { harness_->AdvanceSeconds(s); }

  // Sets an environment variable for the test's life.
  void Keep(const std::string& key, const std::string& value) { sandbox_->Keep(key, value); }

  std::optional<GameSandbox> sandbox_;
  std::unique_ptr<Harness> harness_;
  std::filesystem::path dir_;
  std::vector<std::string> errors_;
  int logId_ = 0;
};

// The same at the full reference size, for screenshots.
class FirstHourScreenshotTest : public FirstHourTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

}  // namespace tolve::test
