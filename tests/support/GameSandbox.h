#pragma once
// What a test of the game scene sets up around it and puts back afterwards:
// a scratch folder of the test's own under the test output folder (kept
// when the test failed, for a look at its save), the save and account files
// in it, environment variables set for the test's life, and the game's
// process-wide state (save, clock, random generator, video and account
// services, audio) fresh for each test.
//
// Make it before the harness and let it go after the harness (it puts back
// what the harness's scene may still use):
//   sandbox_.emplace("main");
//   harness_ = std::make_unique<Harness>(540, 960);
//   sandbox_->ResetGameState(kNow);
//   ...
//   harness_.reset();
//   sandbox_.reset();

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/services/RewardedVideoService.h"
#include "engine/services/StoreAccountService.h"
#include "tests/support/Harness.h"

namespace tolve::test {

class GameSandbox {
 public:
  // The folder is <output>/<prefix>-<suite>-<test>-<process>; the save and
  // account paths point into it.
  explicit GameSandbox(std::string_view prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::path(OutputDir()) / (std::string(prefix) + "-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Keep("TOLVE_SAVE_PATH", SaveFile().string());
    Keep("TOLVE_ACCOUNT_PATH", AccountFile().string());
  }

  ~GameSandbox() {
    engine::RewardedVideoService::Reset();
    engine::StoreAccountService::Reset();
    TOLVE::DataController::Reset();
    TOLVE::WallClock::UseSystem();
    TOLVE::GameRandom::Reseed();
    for (auto it = environment_.rbegin(); it != environment_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
    std::error_code ec;
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir_, ec);
  }

  GameSandbox(const GameSandbox&) = delete;
  GameSandbox& operator=(const GameSandbox&) = delete;

  // The game's state as a fresh start finds it, with the clock fixed at
  // now (Unix seconds) and the random generator seeded the same each time.
  void ResetGameState(std::int64_t now) {
    TOLVE::DataController::Reset();
    TOLVE::WallClock::UseFixed(now, 0);
    TOLVE::GameRandom::Seed(20261230);
    engine::RewardedVideoService::Reset();
    engine::StoreAccountService::Reset();
    engine::MusicChannel::Stop(0);
    engine::MusicChannel::SetMuted(false);
    engine::EffectsChannel::SetMuted(false);
  }

  // Sets an environment variable until the sandbox goes.
  void Keep(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    environment_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path SaveFile() const { return dir_ / "save.db"; }
  std::filesystem::path AccountFile() const { return dir_ / "account.json"; }

 private:
  std::filesystem::path dir_;
  std::vector<std::pair<std::string, std::optional<std::string>>> environment_;
};

}  // namespace tolve::test
