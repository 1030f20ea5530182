#pragma once
// Registers the store page, its rows, the quantity popup and the
// information popup with the template registry under their type names:
// StoreUI, StoreItem, StoreBuyItemUI, CurrencyUI. Calling it again is
// harmless.

namespace TOLVE {

void RegisterStoreComponents();

}  // namespace TOLVE
