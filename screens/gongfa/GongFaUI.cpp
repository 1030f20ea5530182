/*
 * Lists one row per entry of the GongFa table, rebuilt on each show so that reopening reflects
 * current state, and marks itself as the current popup. Closing raises the shared event.
 */
#include "screens/gongfa/GongFaUI.h"

#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/state/DataController.h"
#include "screens/common/RowList.h"
#include "screens/gongfa/GongFaItem.h"
#include "screens/gongfa/GongFaTexts.h"

namespace TOLVE {

void GongFaUI::OnCreate() {
  buttons_.Add(closeBtn.Get(), [this] {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
    Close();
  });
}

// The click callback captures this, so it is removed before the base cleanup.
void GongFaUI::OnDestroy() {
  buttons_.Clear();
  Popup::OnDestroy();
}

void GongFaUI::OnShow() {
  RowList::Build<GongFaItem>(itemParent.Get(), GongFaTexts::kRowTemplate, GlobalConfig::GongFaConfig);
  DataController::CurrentPopup = PopupType::GongFa;
}

void GongFaUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
