#include "screens/store/StoreUI.h"

#include <exception>
#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/store/StoreItem.h"
#include "screens/store/StoreTexts.h"

namespace TOLVE {

void StoreUI::OnCreate() {
  currencyChanged_ = engine::Subscription(DataController::CurrencyChanged, [this](Currency c) { OnCurrencyChanged(c); });
  Build();
}

void StoreUI::OnShow() { RefreshBalances(); }

void StoreUI::OnDestroy() { currencyChanged_.Reset(); }

void StoreUI::Build() {
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) {
    engine::Log::Error("store page: no itemParent");
    return;
  }
  auto row = ResourceManager::Instance().Load<engine::Template>(StoreTexts::kRowTemplate, ResourceType::Prefab);
  for (std::size_t i = parent->ChildCount(); i-- > 0;) engine::Destroy(parent->Child(i));
  if (!row) {
    engine::Log::Error("store page: no row template " + std::string(StoreTexts::kRowTemplate));
    return;
  }
  for (const StoreItemData& good : GlobalConfig::StoreConfig) {
    StoreItem* item = nullptr;
    try {
      item = row->InstantiateAs<StoreItem>(parent, false);
    } catch (const std::exception& e) {
      engine::Log::Error("store row: " + std::string(e.what()));
      return;
    }
    if (!item) {
      engine::Log::Error("store page: the row template has no StoreItem");
      return;
    }
    item->Setup(good);
  }
}

void StoreUI::RefreshBalances() {
  if (engine::Text* t = lingshiText.Get()) t->SetText(DataController::GetAmount(Ids::kLingshi).ToString());
  if (engine::Text* t = xysText.Get()) t->SetText(DataController::GetAmount(Ids::kXianyuanshi).ToString());
}

void StoreUI::OnCurrencyChanged(const Currency& change) {
  if (change.currency == Ids::kLingshi || change.currency == Ids::kXianyuanshi) RefreshBalances();
}

void StoreUI::Close() {
  DataController::PopupClosed.Raise();
  Owner()->SetActive(false);
}

}  // namespace TOLVE
