#pragma once
// Where the game's built-in assets live, and the one check every asset path
// passes before it touches the file system.
//
// The root is the folder named by the environment variable TOLVE_ASSETS when
// it is set and not empty, else the build's asset folder. Asset paths are
// relative to the root, with '/' between folders ("sprites/ui/close"). Paths
// are made from the game's own constants and table ids, yet every path is
// still checked: one that is empty, absolute, holds a ".." or "." part, a
// backslash, a control character or an empty part is refused, and so is one
// that resolves (through links) outside the root.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The asset folder (absolute when it exists).
std::filesystem::path AssetRoot();

// True when the relative path has a safe form (see above); does not look at
// the file system.
bool IsSafeAssetPath(std::string_view relative);

// The full path of an existing regular file at root/relative, or nothing when
// the path is unsafe, the file is missing, or it lies outside the root.
std::optional<std::filesystem::path> ResolveAssetFile(std::string_view relative);

}  // namespace engine
