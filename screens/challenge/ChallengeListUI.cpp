/*
 * Builds the duel list on each showing and announces its closing through PopupClosed. The close
 * button and the Back key share one control.
 */
#include "screens/challenge/ChallengeListUI.h"

#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/state/DataController.h"
#include "engine/ui/Button.h"
#include "screens/challenge/ChallengeListItem.h"
#include "screens/challenge/ChallengeTexts.h"
#include "screens/common/RowList.h"

namespace TOLVE {

void ChallengeListUI::OnCreate() {
  if (engine::Button* button = closeButton.Get()) {
    engine::Ref<ChallengeListUI> self(this);
    button->AddListener([self] {
      ChallengeListUI* panel = self.Get();
      // A second press while the panel is closing stops here, so the close sound is not played
      // again.
      if (!panel || panel->IsClosing()) return;
      if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
      panel->Close();
    });
  }
  AddBackControl(closeButton.Get());
}

// Built here and not in OnCreate, so a panel shown again gets rows for the current ladder
// position.
void ChallengeListUI::OnShow() { BuildRows(); }

void ChallengeListUI::BuildRows() {
  RowList::Build<ChallengeListItem>(itemParent.Get(), ChallengeTexts::kRowTemplate, GlobalConfig::ChallengeConfig);
}

void ChallengeListUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
