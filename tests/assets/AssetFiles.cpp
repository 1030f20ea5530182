/*
 * Finds asset files and reads the lists that say which ones must exist. A name from RequiredNames
 * may hold a table placeholder; Expand replaces it with the ids that TableIds reads, and FindAsset
 * then looks for a file behind each resulting name. Listing and reading start from Root, while
 * FindAsset asks the engine's own resolver.
 */
#include "tests/assets/AssetFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/assets/AssetRoot.h"
#include "tools/artgen/Tables.h"

namespace fs = std::filesystem;

namespace assets_test {

fs::path Root() { return engine::AssetRoot(); }

std::vector<fs::path> FilesUnder(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> out;
  const fs::path base = Root() / folder;
  // Iterating over a folder that does not exist would throw, so it counts as having no files.
  if (!fs::exists(base)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(base)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) out.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting gives the same list on every machine.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> RequiredNames() {
  std::vector<std::string> names;
  std::ifstream in(Root() / "required-assets.txt");
  for (std::string line; std::getline(in, line);) {
    // The comment goes first, then all white space, also inside the name: "sprites/a  # note"
    // becomes "sprites/a", and a line with only a comment ends up empty and is skipped.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }),
               line.end());
    if (!line.empty()) names.push_back(line);
  }
  return names;
}

std::optional<std::vector<std::string>> TableIds(const std::string& table) {
  const auto rows = artgen::LoadTableFile((Root() / "tables" / (table + ".csv")).string());
  if (!rows) return std::nullopt;
  std::vector<std::string> ids;
  for (const auto& row : *rows) {
    if (!row.Cell(0).empty()) ids.emplace_back(row.Cell(0));
  }
  return ids;
}

std::vector<std::string> Expand(const std::string& name, std::string& missingTable) {
  const auto open = name.find('{');
  const auto close = name.find('}', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || close == std::string::npos) return {name};
  // In "sprites/{Pets}.png" the braces are at 8 and 13, so 13 - 8 - 1 = 4 characters give "Pets".
  // Only the first placeholder is expanded.
  const std::string table = name.substr(open + 1, close - open - 1);
  const auto ids = TableIds(table);
  if (!ids) {
    // A table without ids also gives an empty list, so this name is what tells a missing table
    // apart. It is written only here, and the caller must clear it between calls.
    missingTable = table;
    return {};
  }
  std::vector<std::string> out;
  for (const std::string& id : *ids) out.push_back(name.substr(0, open) + id + name.substr(close + 1));
  return out;
}

std::optional<fs::path> FindAsset(const std::string& name) {
  std::vector<std::string> extensions;
  const std::string folder = name.substr(0, name.find('/'));
  if (fs::path(name).has_extension()) {
    extensions = {""};
  } else if (folder == "sprites" || folder == "icons") {
    // The order decides when both files exist: the first extension that resolves is returned.
    extensions = {".svg", ".png"};
  } else if (folder == "sounds") {
    extensions = {".wav", ".ogg"};
  } else if (folder == "fonts") {
    extensions = {".ttf"};
  } else if (folder == "templates") {
    extensions = {".json"};
  } else if (folder == "tables") {
    extensions = {".csv"};
  } else {
    extensions = {""};
  }
  for (const std::string& ext : extensions) {
    if (auto found = engine::ResolveAssetFile(name + ext)) return found;
  }
  return std::nullopt;
}

std::vector<unsigned char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The iterators read raw characters, so white space is kept. A file that cannot be opened gives
  // an empty vector, the same as an empty file.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace assets_test
