// The windowed backend on SDL's offscreen display: a run of a set number of
// frames that ends as a closed window does, the window's icon, and the
// screen saver, which a desktop keeps even when the game asks to keep the
// screen awake (as the game scene does).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/WindowedApp.h"

namespace {

// Notes, every frame, whether the screen may sleep, and hears the quit.
class Probe : public engine::Component {
 public:
  static inline std::vector<bool> screenMaySleep;
  static inline int quits = 0;

 protected:
  void OnUpdate(float) override { screenMaySleep.push_back(engine::WindowedApp::ScreenSaverEnabled()); }
  void OnApplicationQuit() override { ++quits; }
};

TEST(WindowedApp, ADesktopRunKeepsTheScreenSaverAndEndsAfterItsFramesLikeAClosedWindow) {
  std::vector<std::string> warnings;
  const int logId = engine::Log::AddListener([&warnings](const engine::LogLine& line) {
    if (line.level >= engine::LogLevel::Warning) warnings.push_back(line.text);
  });
  engine::WindowConfig config;
  config.icon = "icons/tolve.svg";
  config.maxFrames = 5;
  const int code = engine::WindowedApp::Run(config, [] {
    engine::Runtime::Get().ReplaceActiveScene("probe");
    engine::Application::SetScreenNeverSleep(true);
    engine::SceneObject::Create("Probe")->AddComponent<Probe>();
  });
  engine::Log::RemoveListener(logId);

  EXPECT_EQ(code, 0);
  EXPECT_EQ(Probe::screenMaySleep, std::vector<bool>(5, true));
  EXPECT_EQ(Probe::quits, 1);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
