// The main() of every test program. It gives the process the headless
// environment the tests expect (offscreen video, dummy audio, this build's
// assets, a scratch folder) unless the caller set those already, and keeps
// the player's own save and account files out of reach: a test that boots the
// game without naming a save file gets one of its own in the scratch folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TOLVE_ASSETS", TOLVE_TEST_ASSET_DIR, 0);
  setenv("TOLVE_TEST_OUTPUT", TOLVE_TEST_OUTPUT_DIR, 0);
  std::filesystem::path scratch = std::getenv("TOLVE_TEST_OUTPUT");
  std::filesystem::create_directories(scratch);
  const std::string pid = std::to_string(getpid());
  setenv("TOLVE_SAVE_PATH", (scratch / ("save-" + pid + ".db")).c_str(), 0);
  setenv("TOLVE_ACCOUNT_PATH", (scratch / ("account-" + pid + ".json")).c_str(), 0);

  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
