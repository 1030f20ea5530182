/*
 * Works out the save path afresh on each call, from one process-wide override first and then the
 * environment, so a later override does not change paths already returned.
 */
#include "core/state/SavePath.h"

#include <optional>
#include <string>
#include <utility>

#include "core/GameVariables.h"
#include "engine/base/Environment.h"

namespace TOLVE {

namespace {
// Built on first use, so it is ready even during another file's static initialisation.
std::filesystem::path& Override() {
  static std::filesystem::path file;
  return file;
}
}  // namespace

void SetSavePathOverride(std::filesystem::path file) { Override() = std::move(file); }

std::filesystem::path DefaultSavePath() {
  if (!Override().empty()) return Override();
  if (auto path = engine::Environment::Text(Variables::kSavePath)) return *path;
  // Names a folder, unlike the variable above: "/data" gives "/data/tolve/save.db".
  if (auto data = engine::Environment::Text(Variables::kDataHome))
    return std::filesystem::path(*data) / "tolve" / "save.db";
  if (auto home = engine::Environment::System("HOME"))
    return std::filesystem::path(*home) / ".local" / "share" / "tolve" / "save.db";
  // No home folder at all: the working folder.
  return std::filesystem::path("tolve-save.db");
}

}  // namespace TOLVE
