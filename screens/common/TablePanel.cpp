/*
 * Wires the close button once at creation but rebuilds the rows on each show, since the table
 * entries' state may have changed in between.
 */
#include "screens/common/TablePanel.h"

#include "core/state/DataController.h"
#include "screens/common/SafeCalls.h"

namespace TOLVE {

void TablePanel::OnCreate() {
  buttons_.Add(closeBtn.Get(), [this] {
    PlaySfx(SfxType::close);
    Close();
  });
  AddBackControl(closeBtn.Get());
}

// Drops the click callbacks, which capture this, before the base class tears down.
void TablePanel::OnDestroy() {
  buttons_.Clear();
  Popup::OnDestroy();
}

void TablePanel::OnShow() {
  BuildRows();
  DataController::CurrentPopup = kind_;
}

void TablePanel::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
