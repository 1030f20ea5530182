#pragma once
// ResourceManager: the one loader of assets by path, with a cache that is
// never emptied, and the operation that opens a popup panel by its screen
// name.
//
// The manager is made on first use, on a scene object of its own that is
// kept across scene loads, and lives for the rest of the process. Each
// asset is read once per (resource type, path); asking for a cached entry
// as another asset type gives nothing, and a miss is not cached, so a later
// call tries again.

#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/controllers/ResourceLoader.h"
#include "core/controllers/ResourceType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace TOLVE {

namespace SpritePaths {
inline constexpr std::string_view kDaoLvPrefix = "sprites/daolv/";        // + companion id
inline constexpr std::string_view kCurrencyPrefix = "sprites/currency/";  // + currency id
inline constexpr std::string_view kChallengePrefix = "sprites/challenge/";  // + duel id + suffix
// The large picture of a companion or a duel opponent.
inline constexpr std::string_view kVariantSuffix = "_portrait";
}  // namespace SpritePaths

class ResourceManager : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "ResourceManager";
  // {0} = the resource type's name, {1} = the path. Type names hold no ':',
  // so two keys meet only for the same type and path.
  static constexpr std::string_view kCacheKeyFormat = "{0}:{1}";

  static ResourceManager& Instance();

  // The asset of type T at path, from the cache or loaded (and then kept).
  template <class T>
  ResourceLoader::Handle<T> Load(std::string_view path, ResourceType type) {
    using H = ResourceLoader::Handle<T>;
    const std::string key = CacheKey(path, type);
    if (auto it = cache_.find(key); it != cache_.end()) {
      if (const H* asset = std::any_cast<H>(&it->second)) return *asset;
      return nullptr;
    }
    H asset = ResourceLoader::Load<T>(path);
    if (asset) cache_.emplace(key, asset);
    return asset;
  }

  // Loads the panel template of the screen, builds it as the last child of
  // the scene controller's safe area, opens it and gives its component of
  // type T. Nothing (and a log line) when the screen has no template or the
  // template has no panel; then nothing is shown.
  template <class T>
  T* OpenPopup(std::string_view screenName) {
    engine::SceneObject* panel = OpenPopupObject(screenName);
    return panel ? panel->GetComponent<T>() : nullptr;
  }
  // The same, giving the new panel's root object.
  engine::SceneObject* OpenPopupObject(std::string_view screenName);

  engine::SpritePtr LoadDaoLvSprite(std::string_view companionId, bool variant);
  engine::SpritePtr LoadStoreSprite(std::string_view currencyId);
  engine::SpritePtr LoadChallengeSprite(std::string_view id, std::string_view suffix);

  std::size_t CacheSize() const { return cache_.size(); }

 private:
  static std::string CacheKey(std::string_view path, ResourceType type);

  static inline engine::Ref<ResourceManager> SharedInstance;
  std::unordered_map<std::string, std::any> cache_;
};

}  // namespace TOLVE
