/*
 * Switches a price button between its payable and unpayable sprites, and tells screens which
 * currency has moved so that they can choose again.
 */
#include "screens/common/PriceButton.h"

#include <utility>

#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace TOLVE::PriceButton {

void ApplyLook(engine::Image& image, std::string_view payableSprite, bool payable) {
  const std::string_view name = payable ? payableSprite : kUnpayableSprite;
  engine::SpritePtr look = ResourceManager::Instance().Load<engine::Sprite>(name, ResourceType::Sprite);
  if (!look) {
    engine::Log::Warning("price button: no sprite " + std::string(name));
    // The button keeps its present look when the sprite is missing.
    return;
  }
  // Balances can change often while the look stays the same, so an unchanged sprite is not set
  // again.
  if (look == image.GetSprite()) return;
  image.SetSprite(look);
}

void ApplyLook(engine::SceneObject* button, std::string_view payableSprite, bool payable) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) ApplyLook(*image, payableSprite, payable);
}

// Both events pass on only the currency id, not the amount, so onChange has to ask for the balance
// itself.
void FollowBalances(engine::Subscriptions& subscriptions, std::function<void(const std::string&)> onChange) {
  subscriptions.Add(DataController::CurrencyChanged, [onChange](Currency change) { onChange(change.currency); });
  subscriptions.Add(DataController::CurrencySet, [onChange](Currency value) { onChange(value.currency); });
}

}  // namespace TOLVE::PriceButton
