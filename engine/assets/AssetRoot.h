#pragma once
// Where the game's built-in assets live, and the one check every asset path
// passes before it touches the file system.
//
// The root is, in this order: the folder chosen on the command line
// (SetAssetRootOverride); the folder named by TOLVE_ASSETS; assets/ beside
// the program; the installed data folder, found from the program's folder
// (../share/tolve from bin/). A folder chosen by the command line or the
// variable is taken as it is, so a wrong one is reported rather than passed
// over; the two places beside the program are taken when they exist.
//
// Asset paths are relative to the root, with '/' between folders
// ("sprites/ui/close"). Paths are made from the game's own constants and
// table ids, yet every path is still checked: one that is empty, absolute,
// holds a ".." or "." part, a backslash, a control character or an empty
// part is refused, and so is one that resolves (through links) outside the
// root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The asset folder (absolute when it exists).
std::filesystem::path AssetRoot();

// The folder chosen on the command line, ahead of everything else; an empty
// path takes the choice back.
void SetAssetRootOverride(std::filesystem::path folder);

// The search behind AssetRoot(): the folders looked at in order, and the
// one taken, if any exists.
struct AssetRootSearch {
  std::vector<std::filesystem::path> looked;
  std::optional<std::filesystem::path> found;
};
AssetRootSearch SearchAssetRoot();

// True when the relative path has a safe form (see above); does not look at
// the file system.
bool IsSafeAssetPath(std::string_view relative);

// The full path of an existing regular file at root/relative, or nothing when
// the path is unsafe, the file is missing, or it lies outside the root.
std::optional<std::filesystem::path> ResolveAssetFile(std::string_view relative);

}  // namespace engine
