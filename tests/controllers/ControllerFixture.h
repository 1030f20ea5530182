#pragma once
// The game scene on the headless harness, for the controller tests: a
// scratch save file, a fixed clock, the services reset, the controllers'
// component types registered, and helpers to build the game scene, step to
// a point of its start-up and read the log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameIds.h"
#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameController.h"
#include "core/controllers/GameScene.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/services/StoreAccountService.h"
#include "tests/support/Harness.h"

namespace tolve::test {

using namespace TOLVE;

// 2026-12-30T04:33:13Z
inline constexpr std::int64_t kStartTime = 1798605193;

inline Currency C(std::string_view id, std::int64_t amount) { return Currency(std::string(id), Number(amount)); }

// Copies folders of the build's asset folder into a scratch asset root (for
// tests that add or break assets of their own).
inline void CopyAssetFolders(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    std::filesystem::create_directories(to / folder);
    std::filesystem::copy(from / folder, to / folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
}

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::path(OutputDir()) / ("controllers-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    saveFile_ = dir_ / "save.db";
    accountFile_ = dir_ / "account.json";
    setenv("TOLVE_SAVE_PATH", saveFile_.c_str(), 1);
    setenv("TOLVE_ACCOUNT_PATH", accountFile_.c_str(), 1);

    harness_ = std::make_unique<Harness>();
    DataController::Reset();
    WallClock::UseFixed(kStartTime, 0);
    GameRandom::Seed(20261230);
    engine::RewardedVideoService::Reset();
    engine::StoreAccountService::Reset();
    engine::MusicChannel::Stop(0);
    engine::MusicChannel::SetMuted(false);
    engine::EffectsChannel::SetMuted(false);
    RegisterControllerComponents();
    DataController::OpenSave(saveFile_);
    logId_ = engine::Log::AddListener([this](const engine::LogLine& line) { log_.push_back(line); });
  }

  void TearDown() override {
    engine::Log::RemoveListener(logId_);
    harness_.reset();
    engine::RewardedVideoService::Reset();
    engine::StoreAccountService::Reset();
    DataController::Reset();
    WallClock::UseSystem();
    GameRandom::Reseed();
    unsetenv("TOLVE_SAVE_PATH");
    unsetenv("TOLVE_ACCOUNT_PATH");
    std::error_code ec;
    if (!HasFailure()) std::filesystem::remove_all(dir_, ec);
  }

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

  std::unique_ptr<Harness> harness_;
  std::filesystem::path dir_;
  std::filesystem::path saveFile_;
  std::filesystem::path accountFile_;
  std::vector<engine::LogLine> log_;
  int logId_ = 0;
};

}  // namespace tolve::test
