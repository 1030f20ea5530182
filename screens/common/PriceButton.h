#pragma once
// The look of a button that pays a price, the same on every screen: the
// disabled look while the balance does not cover the price, the button's
// own look while it does. The button stays pressable either way; a press
// it cannot pay for gets the "Not enough ..." toast.
//
// Balances change while a screen is shown (incomes, taps, other
// purchases), so a screen follows the balances its prices are paid in and
// asks its rules again when one of them changes.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace TOLVE::PriceButton {

// The look of a price the balance does not cover.
inline constexpr std::string_view kUnpayableSprite = "sprites/ui/btn_disabled";

// Gives the button image payableSprite while the price can be paid, the
// unpayable look otherwise. Each look slices by the borders its own sprite
// states, so the button keeps its corners.
void ApplyLook(engine::Image& image, std::string_view payableSprite, bool payable);
// The same for the image on the button's object; nothing without one.
void ApplyLook(engine::SceneObject* button, std::string_view payableSprite, bool payable);

// Calls onChange with the currency's id whenever a balance is added to,
// spent or set, until the subscriptions are cleared.
void FollowBalances(engine::Subscriptions& subscriptions, std::function<void(const std::string&)> onChange);

}  // namespace TOLVE::PriceButton
