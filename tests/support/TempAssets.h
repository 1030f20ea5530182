#pragma once
// A scratch asset folder for a test: files written under the test output
// folder, TOLVE_ASSETS pointed at it for the test's life, and the asset
// cache emptied on both ends. The folder is the process's own (tests of one
// program may run side by side in several processes) and goes at the end.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "tests/support/Harness.h"

namespace tolve::test {

class TempAssets {
 public:
  explicit TempAssets(const std::string& name) {
    root_ = std::filesystem::path(OutputDir()) / ("assets-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    if (const char* old = std::getenv("TOLVE_ASSETS")) old_ = old;
    setenv("TOLVE_ASSETS", root_.c_str(), 1);
    engine::Assets::ClearCache();
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    if (old_) {
      setenv("TOLVE_ASSETS", old_->c_str(), 1);
    } else {
      unsetenv("TOLVE_ASSETS");
    }
    engine::Assets::ClearCache();
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  void Write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path root_;
  std::optional<std::string> old_;
};

}  // namespace tolve::test
