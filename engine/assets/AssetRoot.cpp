#include "engine/assets/AssetRoot.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {

#ifndef TOLVE_DEFAULT_ASSET_DIR
#define TOLVE_DEFAULT_ASSET_DIR "assets"
#endif

std::filesystem::path AssetRoot() {
  const char* env = std::getenv("TOLVE_ASSETS");
  std::filesystem::path root = (env && *env) ? std::filesystem::path(env) : std::filesystem::path(TOLVE_DEFAULT_ASSET_DIR);
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::canonical(root, ec);
  return ec ? root : canonical;
}

bool IsSafeAssetPath(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  for (char ch : relative) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || ch == '\\' || ch == ':') return false;
  }
  std::size_t start = 0;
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
  if (rootEnd != root.end()) return std::nullopt;
  return full;
}

}  // namespace engine
