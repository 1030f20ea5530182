/*
 * Makes the shared asset manager on first use, opens popup panels by screen name and turns ids
 * into sprite paths. Its loads go through the header's Load template, which keeps what it finds in
 * one cache under the key built here. A screen that cannot be opened is logged and gives null, so
 * callers must check the result.
 */
#include "core/controllers/ResourceManager.h"

#include <exception>
#include <string>

#include "core/controllers/GameController.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ScreenNames.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace TOLVE {

std::string_view ResourceTypeName(ResourceType type) {
  switch (type) {
    case ResourceType::Popup: return "Popup";
    case ResourceType::Prefab: return "Prefab";
    case ResourceType::Sprite: return "Sprite";
    case ResourceType::AudioClip: return "AudioClip";
    case ResourceType::TextAsset: return "TextAsset";
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  return "Unknown";
}

ResourceManager& ResourceManager::Instance() {
  if (!SharedInstance) {
    engine::SceneObject* holder = engine::SceneObject::Create(std::string(kObjectName));
    SharedInstance = holder->AddComponent<ResourceManager>();
    engine::Runtime::Get().KeepAcrossLoads(holder);
  }
  return *SharedInstance;
}

std::string ResourceManager::CacheKey(std::string_view path, ResourceType type) {
  // A popup at "templates/popups/RewardUI" gets the key "Popup:templates/popups/RewardUI".
  return engine::Format(kCacheKeyFormat, ResourceTypeName(type), path);
}

engine::SceneObject* ResourceManager::OpenPopupObject(std::string_view screenName) {
  const std::string path = engine::Format(Screens::kPopupPathFormat, screenName);
  // The cached template is shared, but each call instantiates a new panel from it, so opening a
  // screen twice gives two panels.
  auto panelTemplate = Load<engine::Template>(path, ResourceType::Popup);
  if (!panelTemplate) {
    engine::Log::Error("screen '" + std::string(screenName) + "' cannot be opened: no template " + path);
    return nullptr;
  }
  GameController* controller = GameController::Instance();
  engine::SceneObject* parent = controller ? controller->SafeArea.Get() : nullptr;
  if (!parent) engine::Log::Warning("screen '" + std::string(screenName) + "' opened outside the game's safe area");

  engine::SceneObject* panel = nullptr;
  try {
    panel = panelTemplate->Instantiate(parent, false);
  } catch (const std::exception& e) {
    engine::Log::Error("screen '" + std::string(screenName) + "' cannot be opened: " + e.what());
    return nullptr;
  }
  auto* popup = panel->GetComponent<Popup>();
  if (!popup) {
    engine::Log::Error("screen '" + std::string(screenName) + "' cannot be opened: " + path + " has no panel");
    // The objects already exist by now; without this, a panel that was never opened or counted
    // would stay in the scene.
    engine::Destroy(panel);
    return nullptr;
  }
  // The panel must have its parent by now, because Open creates the overlay under that parent at
  // the panel's sibling index. A panel at index 3 gives that place to the overlay and moves to 4.
  popup->Open();
  return panel;
}

engine::SpritePtr ResourceManager::LoadDaoLvSprite(std::string_view companionId, bool variant) {
  std::string path = std::string(SpritePaths::kDaoLvPrefix) + std::string(companionId);
  // Id "7" gives "sprites/daolv/7", or "sprites/daolv/7_portrait" for the variant.
  if (variant) path += SpritePaths::kVariantSuffix;
  return Load<engine::Sprite>(path, ResourceType::Sprite);
}

engine::SpritePtr ResourceManager::LoadStoreSprite(std::string_view currencyId) {
  return Load<engine::Sprite>(std::string(SpritePaths::kCurrencyPrefix) + std::string(currencyId), ResourceType::Sprite);
}

engine::SpritePtr ResourceManager::LoadChallengeSprite(std::string_view id, std::string_view suffix) {
  return Load<engine::Sprite>(std::string(SpritePaths::kChallengePrefix) + std::string(id) + std::string(suffix),
                              ResourceType::Sprite);
}

}  // namespace TOLVE
