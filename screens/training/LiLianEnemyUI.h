#pragma once
// LiLianEnemyUI: the enemies of one training area, opened from its row. The
// enemies up to the first one without automatic fight can be chosen; the
// later ones are locked, each naming the enemy whose automatic fight has to
// be bought first. Choosing one makes it the area's current enemy and closes
// the list; the close button leaves everything as it was. The list raises
// no popup-closed event and leaves the current popup alone.

#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

namespace TOLVE {

class LiLianItem;

class LiLianEnemyUI : public Popup {
 public:
  // ---- Set in the template -----------------------------------------------------
  // Holds the enemy rows.
  engine::Ref<engine::SceneObject> itemParent;
  // Closes the list without a choice (optional).
  engine::Ref<engine::Button> closeBtn;

  // Fills the list with the area's enemies; called right after the popup
  // is opened.
  void Show(LiLianItem& areaRow);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::ListenerId closeListener_ = 0;
};

}  // namespace TOLVE
