/*
 * Finds the asset folder and turns relative asset paths into real files inside it. SearchAssetRoot
 * tries the candidates and records each one, AssetRoot reduces the result to a single folder, and
 * ResolveAssetFile checks a path's form before joining it to that folder and its real location
 * afterwards. The search runs anew on each call, so a changed override counts from the next
 * lookup; only the program's folder is remembered.
 */
#include "engine/assets/AssetRoot.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/base/EngineVariables.h"
#include "engine/base/Environment.h"

namespace engine {

// The installed data folder relative to the program's folder; the build
// sets it from its install layout.
#ifndef TOLVE_INSTALLED_ASSET_DIR
#define TOLVE_INSTALLED_ASSET_DIR "../share/tolve"
#endif

namespace {

std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

// The program's own folder (it does not move while the program runs), or
// empty when the system cannot tell.
const std::filesystem::path& ProgramFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path out;
    if (char* base = SDL_GetBasePath()) {
      out = base;
      // SDL hands over ownership of this string, and it must be released with SDL_free.
      SDL_free(base);
    }
    return out;
  }();
  return folder;
}

std::filesystem::path Absolute(const std::filesystem::path& folder) {
  std::error_code ec;
  // Links are resolved here because ResolveAssetFile compares the root with a canonical file path,
  // part by part.
  std::filesystem::path canonical = std::filesystem::canonical(folder, ec);
  return ec ? folder : canonical;
}

bool IsFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec);
}

}  // namespace

void SetAssetRootOverride(std::filesystem::path folder) { Override() = std::move(folder); }

AssetRootSearch SearchAssetRoot() {
  AssetRootSearch search;
  auto chosen = [&search](const std::filesystem::path& folder) {
    search.looked.push_back(folder);
    // When the folder does not exist, found stays empty and the search still ends here, with
    // looked naming the folder.
    if (IsFolder(folder)) search.found = Absolute(folder);
    return search;
  };
  if (!Override().empty()) return chosen(Override());
  if (auto folder = Environment::Text(Variables::kAssets)) return chosen(*folder);
  const std::filesystem::path& program = ProgramFolder();
  if (program.empty()) return chosen("assets");
  for (const std::filesystem::path& folder :
       {program / "assets", (program / TOLVE_INSTALLED_ASSET_DIR).lexically_normal()}) {
    search.looked.push_back(folder);
    // The first existing folder wins, but the loop goes on so that looked lists both.
    if (!search.found && IsFolder(folder)) search.found = Absolute(folder);
  }
  return search;
}

std::filesystem::path AssetRoot() {
  AssetRootSearch search = SearchAssetRoot();
  // Every way through the search adds to looked, so front() has an element even when nothing was
  // found.
  return search.found ? *search.found : search.looked.front();
}

bool IsSafeAssetPath(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  for (char ch : relative) {
    // As a signed char, a UTF-8 byte of 0x80 or more would be negative and pass for a control
    // character.
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || ch == '\\' || ch == ':') return false;
  }
  std::size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "a/" start becomes 2, the
  // last part is empty and the path is refused.
  while (start <= relative.size()) {
    std::size_t slash = relative.find('/', start);
    std::string_view part = relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::filesystem::path> ResolveAssetFile(std::string_view relative) {
  if (!IsSafeAssetPath(relative)) return std::nullopt;
  const std::filesystem::path root = AssetRoot();
  std::error_code ec;
  std::filesystem::path full = std::filesystem::canonical(root / std::filesystem::path(relative), ec);
  if (ec || !std::filesystem::is_regular_file(full, ec) || ec) return std::nullopt;
  // A link inside the folder must not lead out of it.
  auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
  // Comparing whole parts tells /x/assets2 from /x/assets, which a plain text prefix would not.
  if (rootEnd != root.end()) return std::nullopt;
  return full;
}

}  // namespace engine
