/*
 * Fills the companion screen when it is shown: the card list is rebuilt from the configuration
 * table, the totals are read from the player state, and the screen then registers itself as the
 * current popup. Closing raises the shared event, and destruction drops the button callbacks
 * before the base class cleans up.
 */
#include "screens/companion/DaoLvUI.h"

#include <string>

#include "core/amount/NumberTexts.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/state/DataController.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/common/FloatText.h"
#include "screens/common/RowList.h"
#include "screens/companion/DaoLvItem.h"
#include "screens/companion/DaoLvTexts.h"

namespace TOLVE {

void DaoLvUI::OnCreate() {
  buttons_.Add(closeBtn.Get(), [this] {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
    Close();
  });
  AddBackControl(closeBtn.Get());
}

void DaoLvUI::OnDestroy() {
  buttons_.Clear();
  Popup::OnDestroy();
}

void DaoLvUI::OnShow() {
  RowList::Build<DaoLvItem>(itemParent.Get(), DaoLvTexts::kCardTemplate, GlobalConfig::DaoLvConfig);
  RefreshTotals();
  DataController::CurrentPopup = PopupType::DaoLv;
}

// The tap bonus is stored as a fraction, so 0.25 is multiplied by 100 and shown as 25 with the
// percent suffix.
void DaoLvUI::RefreshTotals() {
  const PlayerInfo& player = DataController::Player;
  if (engine::Text* t = secondIncomeText.Get()) t->SetText(AmountText(player.daoLvSecondAddExp));
  if (engine::Text* t = clickIncomeText.Get()) {
    t->SetText(FloatText::Format(player.daolvAddClick * 100.0f) + std::string(NumberTexts::kPercentSuffix));
  }
}

void DaoLvUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
