/*
 * Builds its rows from GlobalConfig::ShenQiConfig whenever the popup shows and then marks itself
 * as the current popup; closing raises PopupClosed, and destruction clears the button listener,
 * whose callback holds a bare this.
 */
#include "screens/shenqi/ShenQiUI.h"

#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/state/DataController.h"
#include "screens/common/RowList.h"
#include "screens/shenqi/ShenQiItem.h"
#include "screens/shenqi/ShenQiTexts.h"

namespace TOLVE {

void ShenQiUI::OnCreate() {
  buttons_.Add(closeBtn.Get(), [this] {
    // Without an AudioController the popup still closes, only silently.
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
    Close();
  });
}

void ShenQiUI::OnDestroy() {
  buttons_.Clear();
  Popup::OnDestroy();
}

void ShenQiUI::OnShow() {
  RowList::Build<ShenQiItem>(itemParent.Get(), ShenQiTexts::kRowTemplate, GlobalConfig::ShenQiConfig);
  DataController::CurrentPopup = PopupType::ShenQi;
}

void ShenQiUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
