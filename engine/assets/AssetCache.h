#pragma once
// Internal to the asset loader: the assets loaded so far, by kind and path.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {
class Style;
class Template;
namespace detail {

struct AssetCache {
  std::unordered_map<std::string, SpritePtr> sprites;
  std::unordered_map<std::string, std::shared_ptr<const Template>> templates;
  std::unordered_map<std::string, std::shared_ptr<const AudioClip>> audio;
  std::unordered_map<std::string, std::shared_ptr<const TextAsset>> texts;
  std::shared_ptr<const Style> style;  // the style file, parsed
  std::uint64_t reads = 0;
};

AssetCache& TheAssetCache();

}  // namespace detail
}  // namespace engine
