#pragma once
// Helpers of the asset tests: the build's asset folder, the list of names the
// game asks for, and the files behind a name.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assets_test {

// The asset folder under test (TOLVE_ASSETS, else the build's).
std::filesystem::path Root();

// All files under Root()/folder with the extension (".svg"), sorted.
std::vector<std::filesystem::path> FilesUnder(const std::string& folder, const std::string& extension);

// The lines of required-assets.txt without comments and blanks.
std::vector<std::string> RequiredNames();

// The row ids (column A, header skipped, empty ids left out) of
// tables/<table>.csv, or nothing when the table is not there.
std::optional<std::vector<std::string>> TableIds(const std::string& table);

// A name with "{Table}" expanded for every id of that table; names without a
// placeholder come back as they are. `missingTable` is set to the table's
// name when the table is not there (and nothing is returned).
std::vector<std::string> Expand(const std::string& name, std::string& missingTable);

// The file that the game would load for an asset name (tries the loader's
// extensions for the name's folder), or nothing.
std::optional<std::filesystem::path> FindAsset(const std::string& name);

// The whole file, as bytes.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& path);

}  // namespace assets_test
