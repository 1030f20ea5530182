/*
 * Lists the members of the duel screens that templates may fill in, each under the name the
 * template uses. Members that the code sets at run time, such as a row's opponent, are left out.
 */
#include "screens/challenge/ChallengeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/challenge/Bullet.h"
#include "screens/challenge/ChallengeListItem.h"
#include "screens/challenge/ChallengeListUI.h"
#include "screens/challenge/ChallengeResultUI.h"
#include "screens/challenge/ChallengeUI.h"

namespace TOLVE {

// The member pointers are checked by the compiler, so a renamed member shows up at once. The
// strings are not: changing one also means changing the templates that use it.
void RegisterChallengeComponents() {
  using R = engine::ComponentRegistry;
  R::Register<ChallengeListUI>("ChallengeListUI")
      .Field("itemParent", &ChallengeListUI::itemParent)
      .Field("closeButton", &ChallengeListUI::closeButton)
      .Field("destroyTime", &ChallengeListUI::destroyTime);
  // challengeBtn is registered as an Image, but the row looks for its Button on the same object,
  // so the template must point it at an object that has both. data and index are filled by Setup.
  R::Register<ChallengeListItem>("ChallengeListItem")
      .Field("nameTxt", &ChallengeListItem::nameTxt)
      .Field("icon", &ChallengeListItem::icon)
      .Field("capacityText", &ChallengeListItem::capacityText)
      .Field("challengeBtn", &ChallengeListItem::challengeBtn)
      .Field("challengeBtnText", &ChallengeListItem::challengeBtnText)
      .Field("lockImage", &ChallengeListItem::lockImage);
  R::Register<ChallengeUI>("ChallengeUI")
      .Field("lockImage", &ChallengeUI::lockImage)
      .Field("progressImagePlayer", &ChallengeUI::progressImagePlayer)
      .Field("progressImageMatch", &ChallengeUI::progressImageMatch)
      .Field("progressIconPlayer", &ChallengeUI::progressIconPlayer)
      .Field("progressIconMatch", &ChallengeUI::progressIconMatch)
      .Field("capacityTextPlayer", &ChallengeUI::capacityTextPlayer)
      .Field("capacityTextMatch", &ChallengeUI::capacityTextMatch)
      .Field("matchImage", &ChallengeUI::matchImage)
      .Field("playerAttackTarget", &ChallengeUI::playerAttackTarget)
      .Field("bossAttackTarget", &ChallengeUI::bossAttackTarget)
      .Field("startButton", &ChallengeUI::startButton)
      .Field("closeButton", &ChallengeUI::closeButton)
      .Field("destroyTime", &ChallengeUI::destroyTime);
  // hitEffect is not listed because OnCreate takes it from the first child, so the order of the
  // children in the template matters. A bullet meant for the opponent needs target 1, as the
  // default 0 hits the player.
  R::Register<Bullet>("Bullet")
      .Field("travelDuration", &Bullet::travelDuration)
      .Field("target", &Bullet::target);
  // winObj, loseObj and winAgain are alternatives: Setup switches one on and the other two off, so
  // controls belonging to one outcome must sit under its own view.
  R::Register<ChallengeResultUI>("ChallengeResultUI")
      .Field("titleText", &ChallengeResultUI::titleText)
      .Field("winObj", &ChallengeResultUI::winObj)
      .Field("rewardText", &ChallengeResultUI::rewardText)
      .Field("loseObj", &ChallengeResultUI::loseObj)
      .Field("winAgain", &ChallengeResultUI::winAgain)
      .Field("normalRewardButton", &ChallengeResultUI::normalRewardButton)
      .Field("videoRewardButton", &ChallengeResultUI::videoRewardButton)
      .Field("loseCloseButton", &ChallengeResultUI::loseCloseButton)
      .Field("winAgainCloseButton", &ChallengeResultUI::winAgainCloseButton)
      .Field("destroyTime", &ChallengeResultUI::destroyTime);
}

}  // namespace TOLVE
