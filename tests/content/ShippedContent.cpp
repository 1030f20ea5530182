/*
 * Gives the content tests two views of the shipped data: the raw text and cells of a table file,
 * read afresh on each call, and values derived from the rows held in GlobalConfig. The
 * artifact-material ids and realm levels come from whatever is loaded at that moment, so
 * LoadShippedTables has to run first.
 */
#include "tests/content/ShippedContent.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/GameIds.h"
#include "core/config/TableNames.h"
#include "engine/assets/AssetRoot.h"

namespace TOLVE::ContentTest {

std::string AssetsDir() { return engine::AssetRoot().string(); }

std::string ScratchDir() {
  const char* dir = std::getenv("TOLVE_TEST_OUTPUT");
  // A variable that is set but empty counts as unset.
  if (dir != nullptr && *dir != '\0') return dir;
  return std::filesystem::temp_directory_path().string();
}

std::string TableText(std::string_view tableName) {
  const std::string path = AssetsDir() + "/" + std::string(TableNames::kTableFolder) + std::string(tableName);
  // Binary mode keeps line breaks as stored, so the file-rule test can see a trailing carriage
  // return.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<CsvRow> TableCells(std::string_view tableName) { return CsvReader::Read(TableText(tableName)); }

void LoadShippedTables() {
  static bool loaded = false;
  if (loaded) return;
  GlobalConfig::LoadAll(FileTableSource(AssetsDir()), AmountCheck::Strict);
  // Set only after a successful load, so a call that threw is tried again next time.
  loaded = true;
}

const std::set<std::string, std::less<>>& CurrencyIds() {
  static const std::set<std::string, std::less<>> ids = [] {
    std::set<std::string, std::less<>> result;
    for (const auto& c : Ids::kCurrencies) result.emplace(c.id);
    return result;
  }();
  return ids;
}

std::set<std::string, std::less<>> ArtifactMaterialIds() {
  std::set<std::string, std::less<>> ids;
  for (const auto& artifact : GlobalConfig::ShenQiConfig) {
    ids.insert(artifact.id + std::string(Ids::kArtifactMaterialSuffix));
  }
  return ids;
}

std::set<std::string, std::less<>> KnownCurrencyIds() {
  auto ids = ArtifactMaterialIds();
  ids.insert(CurrencyIds().begin(), CurrencyIds().end());
  return ids;
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first unfit character, so "12a" yields 12 but leaves ptr short of the end
  // and is rejected. Values too large for 64 bits set the error.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::set<std::int64_t> RealmLevels() {
  std::set<std::int64_t> levels;
  for (const auto& row : GlobalConfig::LevelConfig) levels.insert(row.level);
  return levels;
}

}  // namespace TOLVE::ContentTest
