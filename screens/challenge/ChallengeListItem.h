#pragma once
// ChallengeListItem: one opponent of the duel ladder in the list: its name,
// icon and power, and a button whose look tells its state. An opponent
// below the ladder position is beaten (beaten look), the one at it is open
// (challenge look), those above are locked: the lock covers the button, so
// a locked row cannot be opened.
//
// Each row listens to DataController::ChallengeListChanged (raised when a
// duel reward has been taken) and then redraws its state.

#include <cstdint>

#include "core/config/ConfigRecords.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TOLVE {

class ChallengeListItem : public engine::Component {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> capacityText;
  // The button's image; the button is on the same object.
  engine::Ref<engine::Image> challengeBtn;
  engine::Ref<engine::Text> challengeBtnText;
  engine::Ref<engine::SceneObject> lockImage;

  // The opponent of the row.
  ChallengeData data;

  void Setup(const ChallengeData& opponent);
  void RefreshState();
  // The row's button: opens the duel against the row's opponent.
  void OnChallengeClick();

  std::int32_t Index() const { return index; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::int32_t index = -1;
  engine::Subscription listChanged_;
};

}  // namespace TOLVE
