/*
 * Runs the registration of each screen area, one after another, so that panel templates can be
 * resolved to component types. No result is passed between the calls; each area enters its own
 * types.
 */
#include "screens/ScreenComponents.h"

#include "screens/alchemy/LianDanComponents.h"
#include "screens/artifact/ShenQiComponents.h"
#include "screens/attribute/AttributeComponents.h"
#include "screens/bonus/BonusComponents.h"
#include "screens/breakthrough/BreakthroughComponents.h"
#include "screens/challenge/ChallengeComponents.h"
#include "screens/companion/DaoLvComponents.h"
#include "screens/effects/EffectComponents.h"
#include "screens/holding/XianYuComponents.h"
#include "screens/login/LoginScene.h"
#include "screens/main/MainScreenComponents.h"
#include "screens/mission/MissionComponents.h"
#include "screens/reward/RewardComponents.h"
#include "screens/secretrealm/MiJingComponents.h"
#include "screens/setting/SettingComponents.h"
#include "screens/store/StoreComponents.h"
#include "screens/story/StoryComponents.h"
#include "screens/technique/GongFaComponents.h"
#include "screens/traderun/PaoShangComponents.h"
#include "screens/training/LiLianComponents.h"
#include "screens/treasurehunt/XunBaoComponents.h"
#include "screens/vein/LingMaiComponents.h"
#include "screens/wandering/YunYouComponents.h"

namespace TOLVE {

// A new area needs both its header above and a call here. Without the call the area still
// compiles, but this function doesn't enter its types in the registry, and templates that name
// them may find nothing. It has to run before the first panel template that uses these types is
// loaded.
void RegisterScreenComponents() {
  RegisterLoginComponents();
  RegisterMainScreenComponents();
  RegisterStoryComponents();
  RegisterBreakthroughComponents();
  RegisterRewardComponents();
  RegisterEffectComponents();
  RegisterChallengeComponents();
  RegisterBonusComponents();
  RegisterYunYouComponents();
  RegisterLiLianComponents();
  RegisterDaoLvComponents();
  RegisterGongFaComponents();
  RegisterLingMaiComponents();
  RegisterShenQiComponents();
  RegisterPaoShangComponents();
  RegisterXianYuComponents();
  RegisterAttributeComponents();
  RegisterLianDanComponents();
  RegisterMissionComponents();
  RegisterSettingComponents();
  RegisterMiJingComponents();
  RegisterStoreComponents();
  RegisterXunBaoComponents();
}

}  // namespace TOLVE
