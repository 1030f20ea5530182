// Peak memory of a whole session, headless, on a screen of the window's size
// (540x960): the login scene and its warm-up, the game scene, the main
// screen, every feature panel of the main page opened and closed in turn,
// and every tab page. Reports the process's peak resident memory over the
// session (VmHWM, counted from the session's start), what is resident at its
// end, and the renderer's textures then.
//
// The peak is the process's: run this benchmark on its own
// (--benchmark_filter=BM_SessionPeakMemory) for a figure of the session
// alone.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "core/GameIds.h"
#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameScene.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "screens/ScreenComponents.h"
#include "screens/login/LoginScene.h"
#include "tests/support/Harness.h"

namespace {

using namespace TOLVE;

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1.
long StatusKb(std::string_view field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, field.size(), field) != 0 || line.size() <= field.size() || line[field.size()] != ':') continue;
    std::istringstream value(line.substr(field.size() + 1));
    long kb = -1;
    value >> kb;
    return kb;
  }
  return -1;
}

// Counts the peak from now on (Linux: writing 5 to clear_refs resets it).
void ResetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Closes the panels in front, newest first.
void CloseOpenPanels(tolve::test::Harness& h) {
  engine::SceneObject* safeArea = h.Find("Canvas/SafeArea");
  if (!safeArea) return;
  for (std::size_t i = safeArea->ChildCount(); i-- > 0;) {
    if (auto* popup = safeArea->Child(i)->GetComponent<Popup>(); popup && popup->IsOpen() &&
                                                                 safeArea->Child(i)->Name() != Screens::kGameUI) {
      popup->Close();
    }
  }
  h.AdvanceSeconds(1.0);
}

void BM_SessionPeakMemory(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tolve-memory-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  setenv("TOLVE_SAVE_PATH", (dir / "save.db").c_str(), 1);
  setenv("TOLVE_ACCOUNT_PATH", (dir / "account.json").c_str(), 1);
  std::ofstream(dir / "account.json") << R"({"unionId": "u-1", "openId": "o-1", "name": "Lin"})";

  for (auto _ : state) {
    state.PauseTiming();
    DataController::Reset();
    engine::Assets::ClearCache();
    std::filesystem::remove(dir / "save.db");
    // A returning mid-game player past the tutorial.
    DataController::OpenSave(dir / "save.db");
    PlayerInfo player(false, 2, 0);
    player.currentPlot = 6;
    DataController::Save(Ids::kPlayerKey, player);
    DataController::SetAmount(Currency(std::string(Ids::kLevel), Number(31)));
    DataController::SetAmount(Currency(std::string(Ids::kExp), Number(486213)));
    DataController::SetAmount(Currency(std::string(Ids::kLingshi), Number(73950)));
    DataController::Reset();
    ResetPeak();
    state.ResumeTiming();

    auto h = std::make_unique<tolve::test::Harness>(540, 960);
    engine::Tweens::Get();
    RegisterControllerComponents();
    RegisterScreenComponents();
    RegisterGameScene();
    RegisterLoginScene();
    engine::SceneLoader::Load(Scenes::kLogin);
    // The bar's smoothed wait, then the game scene and its first screen.
    h->AdvanceSeconds(7.0);
    CloseOpenPanels(*h);

    int panels = 0;
    for (const char* button : {"daolv", "gongfa", "shenqi", "lingmai", "liandanlu", "xunbao", "setting", "mission",
                               "challenge", "paoshang", "autoclick", "doubleclick"}) {
      const std::string path = std::string("Canvas/SafeArea/GameUI/Pages/MainPage/") + button;
      if (!h->Find(path)) continue;
      h->TapAt(h->ScreenCenterOf(path));
      h->AdvanceSeconds(1.0);
      ++panels;
      CloseOpenPanels(*h);
    }
    if (h->Find("Canvas/SafeArea/GameUI/TopBar/Attributes")) {
      h->TapAt(h->ScreenCenterOf("Canvas/SafeArea/GameUI/TopBar/Attributes"));
      h->AdvanceSeconds(1.0);
      ++panels;
      CloseOpenPanels(*h);
    }
    int tabs = 0;
    for (const char* tab : {"tab_yunyou", "tab_lilian", "tab_mijing", "tab_store", "tab_main"}) {
      const std::string path = std::string("Canvas/SafeArea/GameUI/TabBar/") + tab;
      if (!h->Find(path)) continue;
      h->TapAt(h->ScreenCenterOf(path));
      h->AdvanceSeconds(1.0);
      ++tabs;
    }

    state.PauseTiming();
    const auto stats = engine::RenderSystem::Current()->GetStats();
    state.counters["peak_MB"] = static_cast<double>(StatusKb("VmHWM")) / 1024.0;
    state.counters["end_MB"] = static_cast<double>(StatusKb("VmRSS")) / 1024.0;
    state.counters["textures_MB"] = static_cast<double>(stats.textureBytes) / (1024.0 * 1024.0);
    state.counters["panels"] = panels;
    state.counters["tabs"] = tabs;
    h.reset();
    DataController::Reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SessionPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
