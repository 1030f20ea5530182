#include "core/state/SavePath.h"

#include <cstdlib>

namespace TOLVE {

namespace {
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return (value != nullptr && *value != '\0') ? value : nullptr;
}
}  // namespace

std::filesystem::path DefaultSavePath() {
  if (const char* path = NonEmptyEnv("TOLVE_SAVE_PATH")) return path;
  if (const char* data = NonEmptyEnv("XDG_DATA_HOME")) return std::filesystem::path(data) / "tolve" / "save.db";
  if (const char* home = NonEmptyEnv("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / "tolve" / "save.db";
  // No home folder at all: the working folder.
  return std::filesystem::path("tolve-save.db");
}

}  // namespace TOLVE
