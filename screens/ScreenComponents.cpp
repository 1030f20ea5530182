#include "screens/ScreenComponents.h"

#include "screens/attribute/AttributeComponents.h"
#include "screens/bonus/BonusComponents.h"
#include "screens/breakthrough/BreakthroughComponents.h"
#include "screens/challenge/ChallengeComponents.h"
#include "screens/daolv/DaoLvComponents.h"
#include "screens/effects/EffectComponents.h"
#include "screens/gongfa/GongFaComponents.h"
#include "screens/liandan/LianDanComponents.h"
#include "screens/lilian/LiLianComponents.h"
#include "screens/lingmai/LingMaiComponents.h"
#include "screens/login/LoginScene.h"
#include "screens/main/MainScreenComponents.h"
#include "screens/mijing/MiJingComponents.h"
#include "screens/mission/MissionComponents.h"
#include "screens/paoshang/PaoShangComponents.h"
#include "screens/reward/RewardComponents.h"
#include "screens/setting/SettingComponents.h"
#include "screens/shenqi/ShenQiComponents.h"
#include "screens/store/StoreComponents.h"
#include "screens/story/StoryComponents.h"
#include "screens/xianyu/XianYuComponents.h"
#include "screens/xunbao/XunBaoComponents.h"
#include "screens/yunyou/YunYouComponents.h"

namespace TOLVE {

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
