#pragma once
// The tables the game ships, loaded once per test process from the game's
// asset folder (TOLVE_ASSETS, else the build's), plus small helpers shared by the content
// tests: the raw cells of a table file, the currency ids the game knows, and
// whole-number parsing of quest targets.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/CsvReader.h"
#include "core/config/GlobalConfig.h"

namespace TOLVE::ContentTest {

// The asset folder the game reads (TOLVE_ASSETS, else the build's).
std::string AssetsDir();

// Folder for scratch files (TOLVE_TEST_OUTPUT, else the system's temporary
// folder).
std::string ScratchDir();

// The text of a shipped table file, e.g. TableText(TableNames::kLevel).
std::string TableText(std::string_view tableName);

// The rows of cells of a shipped table file, header included.
std::vector<CsvRow> TableCells(std::string_view tableName);

// Loads every shipped table through GlobalConfig::LoadAll with strict amount
// cells, once per process; later calls do nothing. A failure throws.
void LoadShippedTables();

// The sixteen currency ids.
const std::set<std::string, std::less<>>& CurrencyIds();
// The artifact-material ids of the loaded artifact table.
std::set<std::string, std::less<>> ArtifactMaterialIds();
// Currency ids that may appear in prices and rewards: the sixteen and the
// artifact materials.
std::set<std::string, std::less<>> KnownCurrencyIds();

// A whole decimal number ("12", "-3"); nothing for any other text.
std::optional<std::int64_t> WholeNumber(std::string_view text);

// The realm levels at which LevelConfig rows begin.
std::set<std::int64_t> RealmLevels();

}  // namespace TOLVE::ContentTest
