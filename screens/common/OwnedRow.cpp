#include "screens/common/OwnedRow.h"

#include <string>

#include "core/controllers/ResourceManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"

namespace TOLVE::OwnedRow {

void ApplyButtonLook(engine::Image& image, bool owned, bool affordable) {
  const std::string_view name = !affordable ? kUnaffordableSprite : owned ? kOwnedSprite : kBuySprite;
  engine::SpritePtr look = ResourceManager::Instance().Load<engine::Sprite>(name, ResourceType::Sprite);
  if (!look) {
    engine::Log::Warning("row button: no sprite " + std::string(name));
    return;
  }
  if (look->Border().IsZero()) {
    if (const engine::SpritePtr& current = image.GetSprite()) look->SetBorder(current->Border());
  }
  image.SetSprite(look);
}

}  // namespace TOLVE::OwnedRow
