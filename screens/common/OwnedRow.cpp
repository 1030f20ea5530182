/*
 * Chooses the upgrade or buy sprite by ownership and leaves the unaffordable case to
 * PriceButton::ApplyLook.
 */
#include "screens/common/OwnedRow.h"

#include "screens/common/PriceButton.h"

namespace TOLVE::OwnedRow {

void ApplyButtonLook(engine::Image& image, bool owned, bool affordable) {
  PriceButton::ApplyLook(image, owned ? kOwnedSprite : kBuySprite, affordable);
}

}  // namespace TOLVE::OwnedRow
