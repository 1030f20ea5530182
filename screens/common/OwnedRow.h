#pragma once
// What the rows of things bought once and then levelled without limit share
// (spirit veins, artifacts): the name, button and toast texts and the look
// of the buy / upgrade button.

#include <string_view>

#include "screens/common/PriceButton.h"

namespace engine {
class Image;
}  // namespace engine

namespace TOLVE::OwnedRow {

// A levelled entry's name: {0} the name, {1} the level.
inline constexpr std::string_view kLevelNameFormat = "{0} Lv {1}";
inline constexpr std::string_view kBuyText = "Buy";
inline constexpr std::string_view kUpgradeText = "Upgrade";
// The toast of a first purchase: {0} the name.
inline constexpr std::string_view kObtainedFormat = "{0} is yours!";

// The button's looks: price not affordable, owned (upgrade), not owned (buy).
inline constexpr std::string_view kUnaffordableSprite = PriceButton::kUnpayableSprite;
inline constexpr std::string_view kOwnedSprite = "sprites/ui/btn_secondary";
inline constexpr std::string_view kBuySprite = "sprites/ui/btn_primary";

// Gives the button image the look of its state (PriceButton::ApplyLook).
void ApplyButtonLook(engine::Image& image, bool owned, bool affordable);

}  // namespace TOLVE::OwnedRow
