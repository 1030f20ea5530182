#include "screens/lingmai/LingMaiUI.h"

#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/state/DataController.h"
#include "screens/common/RowList.h"
#include "screens/lingmai/LingMaiItem.h"
#include "screens/lingmai/LingMaiTexts.h"

namespace TOLVE {

void LingMaiUI::OnCreate() {
  buttons_.Add(closeBtn.Get(), [this] {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
    Close();
  });
}

void LingMaiUI::OnDestroy() {
  buttons_.Clear();
  Popup::OnDestroy();
}

void LingMaiUI::OnShow() {
  RowList::Build<LingMaiItem>(itemParent.Get(), LingMaiTexts::kRowTemplate, GlobalConfig::LingMaiConfig);
  DataController::CurrentPopup = PopupType::LingMai;
}

void LingMaiUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
