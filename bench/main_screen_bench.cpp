// One frame of the game scene with the main screen open, drawn by the
// headless software renderer at 1080x1920: with a tap on the tap zone in
// every frame (experience, sound cue, click effect, counter redraw, the
// save's frame-end commit), with no input at all (only the figures'
// breathing and the once-a-second ticks move), the same drawn whole every
// frame, and with the breathing stopped too. "share" is the part of the
// screen the last frame drew. Also the first opening of the companions panel in a window
// of half the reference size, with the sprite cache cold and after the
// login screen's warm-up (which makes the first screens' pictures, not the
// panels').

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/GameScene.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SpriteWarmup.h"
#include "engine/base/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/render/RenderSystem.h"
#include "screens/ScreenComponents.h"
#include "screens/companion/DaoLvUI.h"
#include "screens/effects/EffectComponents.h"
#include "screens/login/LoginUI.h"
#include "screens/main/MainScreenComponents.h"
#include "tests/support/Harness.h"

namespace {

using namespace TOLVE;

// A scratch save for the benchmark, never the player's own.
std::filesystem::path ScratchSave() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tolve-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "save.db";
  std::filesystem::remove(file);
  setenv("TOLVE_SAVE_PATH", file.c_str(), 1);
  setenv("TOLVE_ACCOUNT_PATH", (dir / "account.json").c_str(), 1);
  return file;
}

// A mid-game player in front of the main screen, with four companions.
// treasureInterval: seconds between flying treasures (0: as the tables say).
std::unique_ptr<tolve::test::Harness> StartMainScreen(std::int32_t treasureInterval = 0, int width = 1080,
                                                      int height = 1920) {
  const std::filesystem::path save = ScratchSave();
  DataController::Reset();
  RegisterMainScreenComponents();
  RegisterEffectComponents();
  RegisterScreenComponents();
  auto harness = std::make_unique<tolve::test::Harness>(width, height);
  DataController::OpenSave(save);
  PlayerInfo player(false, 2, 0);
  player.currentPlot = 6;
  player.lingmaiSecondAddExp = Number(3460);
  DataController::Save(Ids::kPlayerKey, player);
  DataController::SetAmount(Currency(std::string(Ids::kLevel), Number(31)));
  DataController::SetAmount(Currency(std::string(Ids::kExp), Number(486213)));
  DataController::SetAmount(Currency(std::string(Ids::kLingshi), Number(73950)));
  harness->Boot([] { BuildGameScene(); }, "game");
  // The tables are loaded; the main screen, which reads the interval, opens
  // in a later frame.
  if (treasureInterval > 0) GlobalConfig::Configuration[std::string(ConfigKeys::kDropInterval)] = treasureInterval;
  int companions = 0;
  for (const DaoLvData& row : GlobalConfig::DaoLvConfig) {
    if (companions++ == 4) break;
    DataController::Save(row.id, true);
  }
  harness->StepFrames(5);
  DataController::DaoLvChanged.Raise();
  harness->StepFrames(5);
  return harness;
}

void Finish(std::unique_ptr<tolve::test::Harness>& harness) {
  harness.reset();
  DataController::Reset();
}

void BM_MainScreenFrameWithTap(benchmark::State& state) {
  auto harness = StartMainScreen();
  const engine::Vec2 zone = harness->ScreenCenterOf("Canvas/SafeArea/GameUI/Pages/MainPage/TapZone");
  const auto before = engine::RenderSystem::Current()->GetStats();
  int clicks = 0;
  engine::Subscription counting(DataController::MainClicked, [&clicks] { ++clicks; });
  for (auto _ : state) {
    harness->PointerDown(zone);
    harness->PointerUp(zone);
    harness->Runner().Frame();
  }
  const auto after = engine::RenderSystem::Current()->GetStats();
  state.counters["drawn"] =
      static_cast<double>(after.framesDrawn - before.framesDrawn) / static_cast<double>(state.iterations());
  state.counters["clicks"] = static_cast<double>(clicks) / static_cast<double>(state.iterations());
  state.counters["share"] = after.lastDrawnShare;
  counting.Reset();
  Finish(harness);
}
BENCHMARK(BM_MainScreenFrameWithTap)->Unit(benchmark::kMillisecond);

void BM_MainScreenFrameIdle(benchmark::State& state) {
  auto harness = StartMainScreen();
  const auto before = engine::RenderSystem::Current()->GetStats();
  for (auto _ : state) harness->Runner().Frame();
  const auto after = engine::RenderSystem::Current()->GetStats();
  state.counters["drawn"] =
      static_cast<double>(after.framesDrawn - before.framesDrawn) / static_cast<double>(state.iterations());
  Finish(harness);
}
BENCHMARK(BM_MainScreenFrameIdle)->Unit(benchmark::kMillisecond);

// The idle frame drawn whole every time, as every frame was drawn before
// the renderer drew only what changed: the cost the idle frame saves.
void BM_MainScreenFrameWhole(benchmark::State& state) {
  auto harness = StartMainScreen();
  engine::RenderSystem& renderer = *engine::RenderSystem::Current();
  for (auto _ : state) {
    renderer.Invalidate();
    harness->Runner().Frame();
  }
  Finish(harness);
}
BENCHMARK(BM_MainScreenFrameWhole)->Unit(benchmark::kMillisecond);

// The same with the figures' breathing stopped and no flying treasure:
// most frames change nothing on screen and draw nothing; the counters'
// once-a-second redraws remain.
void BM_MainScreenFrameStill(benchmark::State& state) {
  auto harness = StartMainScreen(1000000);
  // Past the longest pause before a figure starts to breathe.
  harness->AdvanceSeconds(1.5);
  engine::Tweens::KillAll();
  harness->StepFrames(2);
  const auto before = engine::RenderSystem::Current()->GetStats();
  for (auto _ : state) harness->Runner().Frame();
  const auto after = engine::RenderSystem::Current()->GetStats();
  state.counters["drawn"] =
      static_cast<double>(after.framesDrawn - before.framesDrawn) / static_cast<double>(state.iterations());
  Finish(harness);
}
BENCHMARK(BM_MainScreenFrameStill)->Unit(benchmark::kMillisecond);

// The frames from the call that opens the panel until it has been drawn
// once: arg 0 with nothing in the sprite cache but the main screen's
// pictures, arg 1 after the warm-up the login screen runs.
void BM_FirstPanelOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Assets::ClearCache();
    auto harness = StartMainScreen(0, 540, 960);
    if (state.range(0) == 1) {
      engine::SpriteWarmup warmup(0.5f, LoginUI::FirstScreens());
      while (!warmup.Run(std::chrono::seconds(1))) {
      }
    }
    state.ResumeTiming();
    ResourceManager::Instance().OpenPopup<DaoLvUI>(Screens::kDaoLvUI);
    harness->StepFrames(2);
    state.PauseTiming();
    Finish(harness);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstPanelOpen)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
