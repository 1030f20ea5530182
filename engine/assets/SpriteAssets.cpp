// Sprites by asset path: the SVG or PNG file, decoded by the renderer's
// sprite type.

#include "engine/assets/AssetCache.h"
#include "engine/assets/Assets.h"

namespace engine {

SpritePtr Assets::LoadSprite(std::string_view path) {
  detail::AssetCache& cache = detail::TheAssetCache();
  std::string key(path);
  if (auto it = cache.sprites.find(key); it != cache.sprites.end()) return it->second;
  auto file = Locate(path, AssetKind::Sprite);
  if (!file) return nullptr;
  ++cache.reads;
  SpritePtr sprite = Sprite::FromFile(file->string());
  if (sprite) cache.sprites.emplace(std::move(key), sprite);
  return sprite;
}

}  // namespace engine
