/*
 * Loads assets by path and keeps them in one shared cache, with a map for each kind. The loaders
 * here follow one pattern: look up the path as given, let Locate find a file, build the asset,
 * store it and return it. A failed load stores nothing, so the next request tries the disk again.
 * Since the key is the path as asked for, "a" and "a.json" are two entries with separate objects,
 * even when they name the same file.
 */
#include "engine/assets/Assets.h"

#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetCache.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/Style.h"
#include "engine/assets/Template.h"

namespace engine {
namespace {

// The order is the order of preference. The arrays are static, so the returned span stays valid.
std::span<const std::string_view> Extensions(AssetKind kind) {
  static constexpr std::array<std::string_view, 2> sprite{".svg", ".png"};
  static constexpr std::array<std::string_view, 1> templ{".json"};
  static constexpr std::array<std::string_view, 2> audio{".wav", ".ogg"};
  static constexpr std::array<std::string_view, 3> text{".csv", ".txt", ".json"};
  switch (kind) {
    case AssetKind::Sprite: return sprite;
    case AssetKind::Template: return templ;
    case AssetKind::Audio: return audio;
    case AssetKind::Text: return text;
  }
  return {};
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // Only the input stream is checked: inserting an empty file sets the fail bit on out, yet it is
  // a valid, empty result.
  if (in.bad()) return std::nullopt;
  ++detail::TheAssetCache().reads;
  return std::move(out).str();
}

}  // namespace

namespace detail {
AssetCache& TheAssetCache() {
  static AssetCache cache;
  return cache;
}
}  // namespace detail

std::optional<std::filesystem::path> Assets::Locate(std::string_view path, AssetKind kind) {
  if (!IsSafeAssetPath(path)) return std::nullopt;
  // A path that already ends with one of the kind's extensions names its file.
  for (std::string_view ext : Extensions(kind)) {
    if (path.size() > ext.size() && path.substr(path.size() - ext.size()) == ext) {
      // If no such file exists the search goes on, so "a.wav" may still find "a.wav.wav".
      if (auto file = ResolveAssetFile(path)) return file;
    }
  }
  std::string candidate(path);
  for (std::string_view ext : Extensions(kind)) {
    // Cuts off the extension tried before: "ui/close.svg" goes back to "ui/close" and then becomes
    // "ui/close.png".
    candidate.resize(path.size());
    candidate += ext;
    if (auto file = ResolveAssetFile(candidate)) return file;
  }
  return std::nullopt;
}

std::shared_ptr<const Template> Assets::LoadTemplate(std::string_view path) {
  detail::AssetCache& cache = detail::TheAssetCache();
  std::string key(path);
  if (auto it = cache.templates.find(key); it != cache.templates.end()) return it->second;
  auto file = Locate(path, AssetKind::Template);
  if (!file) return nullptr;
  auto text = ReadFile(*file);
  if (!text) return nullptr;
  // The file named in errors is the asset path with its extension.
  std::string source = key;
  if (!source.ends_with(".json")) source += ".json";
  // A throw leaves the cache untouched, so a corrected file can be loaded by asking again.
  auto parsed = Template::Parse(*text, source, key);  // throws TemplateError
  cache.templates.emplace(std::move(key), parsed);
  return parsed;
}

std::shared_ptr<const AudioClip> Assets::LoadAudio(std::string_view path) {
  detail::AssetCache& cache = detail::TheAssetCache();
  std::string key(path);
  if (auto it = cache.audio.find(key); it != cache.audio.end()) return it->second;
  auto file = Locate(path, AssetKind::Audio);
  if (!file) return nullptr;
  // The clip is given the file's location; its contents are not read in this function.
  auto clip = std::make_shared<const AudioClip>(key, *file);
  cache.audio.emplace(std::move(key), clip);
  return clip;
}

std::shared_ptr<const TextAsset> Assets::LoadText(std::string_view path) {
  detail::AssetCache& cache = detail::TheAssetCache();
  std::string key(path);
  if (auto it = cache.texts.find(key); it != cache.texts.end()) return it->second;
  auto file = Locate(path, AssetKind::Text);
  if (!file) return nullptr;
  auto text = ReadFile(*file);
  if (!text) return nullptr;
  auto asset = std::make_shared<const TextAsset>(TextAsset{key, std::move(*text)});
  cache.texts.emplace(std::move(key), asset);
  return asset;
}

std::uint64_t Assets::FileReads() { return detail::TheAssetCache().reads; }

void Assets::ClearCache() {
  detail::AssetCache& cache = detail::TheAssetCache();
  // Drops only the cache's own references: assets still held elsewhere live on, and a later load
  // makes a new object beside them. The read count is kept.
  cache.sprites.clear();
  cache.templates.clear();
  cache.audio.clear();
  cache.texts.clear();
  cache.style.reset();
}

}  // namespace engine
