#include "screens/ScreenComponents.h"

#include "screens/breakthrough/BreakthroughComponents.h"
#include "screens/effects/EffectComponents.h"
#include "screens/lilian/LiLianComponents.h"
#include "screens/login/LoginScene.h"
#include "screens/main/MainScreenComponents.h"
#include "screens/reward/RewardComponents.h"
#include "screens/story/StoryComponents.h"
#include "screens/yunyou/YunYouComponents.h"

namespace TOLVE {

void RegisterScreenComponents() {
  RegisterLoginComponents();
  RegisterMainScreenComponents();
  RegisterStoryComponents();
  RegisterBreakthroughComponents();
  RegisterRewardComponents();
  RegisterEffectComponents();
  RegisterYunYouComponents();
  RegisterLiLianComponents();
}

}  // namespace TOLVE
