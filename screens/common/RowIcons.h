#pragma once
// Icons that rows and panels pick by id at run time. An image the template
// leaves unbound is skipped.

#include <string>
#include <string_view>

#include "core/controllers/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace TOLVE {

// The currency's icon; a currency without one leaves the image as it was.
inline void SetCurrencyIcon(const engine::Ref<engine::Image>& image, std::string_view currencyId) {
  if (engine::Image* target = image.Get()) {
    if (engine::SpritePtr sprite = ResourceManager::Instance().LoadStoreSprite(currencyId)) target->SetSprite(sprite);
  }
}

// The row's own picture at path; a missing one is logged (the row names
// itself and its id) and leaves the image empty.
inline void SetRowIcon(const engine::Ref<engine::Image>& image, const std::string& path, std::string_view row,
                       const std::string& id) {
  if (engine::Image* target = image.Get()) {
    engine::SpritePtr sprite = ResourceManager::Instance().Load<engine::Sprite>(path, ResourceType::Sprite);
    if (!sprite) engine::Log::Warning(std::string(row) + ": no icon for '" + id + "'");
    target->SetSprite(sprite);
  }
}

}  // namespace TOLVE
