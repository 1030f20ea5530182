#include "screens/technique/GongFaItem.h"

#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/AdManager.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/FloatText.h"
#include "screens/common/SafeCalls.h"
#include "screens/technique/GongFaTexts.h"

namespace TOLVE {

namespace {

std::string VideoCountKey(const std::string& id) { return id + std::string(Ids::kVideoCountSuffix); }

}  // namespace

void GongFaItem::OnCreate() {
  listeners_.Add(DataController::RewardObtained, [this](RewardType type) { OnRewardObtained(type); });
  buttons_.Add(getBtn.Get(), [this] { OnGetClick(); });
  buttons_.Add(videoBtn.Get(), [this] { OnVideoGetClick(); });
}

void GongFaItem::OnDestroy() {
  listeners_.Clear();
  buttons_.Clear();
}

void GongFaItem::Setup(const GongFaData& record) {
  data = record;
  position = 0;
  const auto& table = GlobalConfig::GongFaConfig;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].id == data.id) {
      position = i;
      break;
    }
  }
  Refresh();
}

std::int32_t GongFaItem::WatchedVideos() const { return DataController::Load(VideoCountKey(data.id), std::int32_t{0}); }

void GongFaItem::Refresh() {
  const bool learned = DataController::IsObtained(data.id);
  SetActive(getBtn, false);
  SetActive(videoBtn, false);
  SetActive(getedTxt, false);
  SetActive(lockImage, false);

  if (engine::Image* image = icon.Get()) {
    engine::SpritePtr sprite = ResourceManager::Instance().Load<engine::Sprite>(
        std::string(GongFaTexts::kIconPrefix) + data.id, ResourceType::Sprite);
    if (sprite) {
      image->SetSprite(sprite);
      image->GetTransform().SetSize(sprite->NativeSize());
    } else {
      engine::Log::Warning("technique row: no icon for '" + data.id + "'");
    }
  }
  SetText(nameText, data.name);
  SetText(descTxt, engine::Format(GongFaTexts::kDescFormat, FloatText::Format(data.addClick * 100.0f)));

  if (learned) {
    SetActive(getedTxt, true);
    return;
  }
  if (data.cost.currency == Ids::kExp) {
    SetActive(getBtn, true);
    SetText(getPriceTxt, data.cost.count.ToString());
  } else if (data.cost.currency == Ids::kVideoPrice) {
    SetActive(videoBtn, true);
    SetText(videoPriceTxt, engine::Format(GongFaTexts::kVideoCountFormat, WatchedVideos(), data.cost.count.rawValue));
  }
  const std::int32_t unlocked = DataController::Player.unlockGongFaIndex;
  SetActive(lockImage, unlocked < 0 || position > static_cast<std::size_t>(unlocked));
  SetText(lockLevelTxt, std::string(GongFaTexts::kLockedText));
}

void GongFaItem::OnGetClick() {
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::button);
  if (DataController::IsObtained(data.id)) return;
  if (!DataController::CanAfford(data.cost)) return;
  DataController::Spend(data.cost, PopupType::GongFa);
  Learn();
}

void GongFaItem::OnVideoGetClick() {
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("technique row: no ad manager for the video");
    return;
  }
  engine::Ref<GongFaItem> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (GongFaItem* row = self.Get()) row->OnVideoWatched();
  });
}

void GongFaItem::OnVideoWatched() {
  if (DataController::IsObtained(data.id)) return;
  const std::int32_t watched = WatchedVideos() + 1;
  DataController::Save(VideoCountKey(data.id), watched);
  if (static_cast<std::int64_t>(watched) < data.cost.count.rawValue) {
    Refresh();
  } else {
    Learn();
  }
}

void GongFaItem::Learn() {
  if (DataController::IsObtained(data.id)) return;
  PlayerInfo& player = DataController::Player;
  player.unlockGongFaIndex += 1;
  player.gongfaAddClick += data.addClick;
  DataController::ClickBonusChanged.Raise();
  DataController::MarkObtained(data.id, RewardType::gongfa);
  SetActive(getBtn, false);
  SetActive(videoBtn, false);
  SetActive(getedTxt, true);
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::gongfa, data.id, data.name, nullptr);
  }
}

void GongFaItem::OnRewardObtained(RewardType type) {
  if (type == RewardType::gongfa && !data.id.empty()) Refresh();
}

}  // namespace TOLVE
