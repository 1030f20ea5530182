#include "screens/companion/DaoLvItem.h"

#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/NumberTexts.h"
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
#include "screens/common/RowIcons.h"
#include "screens/common/SafeCalls.h"
#include "screens/companion/DaoLvTexts.h"

namespace TOLVE {

namespace {

std::string LevelKey(const std::string& id) { return id + std::string(Ids::kLevelSuffix); }
std::string StarKey(const std::string& id) { return id + std::string(Ids::kStarSuffix); }

}  // namespace

// ---- Life cycle -------------------------------------------------------------------

void DaoLvItem::OnCreate() {
  listeners_.Add(DataController::DaoLvChanged, [this] {
    if (!data.id.empty()) Refresh();
  });
  buttons_.Add(getBtn.Get(), [this] { OnGetClick(); });
  buttons_.Add(videoBtn.Get(), [this] { OnVideoClick(); });
  buttons_.Add(upgradeBtn.Get(), [this] { OnUpgradeClick(); });
  buttons_.Add(starBtn.Get(), [this] { OnStarClick(); });
  buttons_.Add(fullStarBtn.Get(), [this] { OnFullStarClick(); });
}

void DaoLvItem::OnDestroy() {
  listeners_.Clear();
  buttons_.Clear();
}

void DaoLvItem::Setup(const DaoLvData& record) {
  data = record;
  SetText(secNameTxt, data.name);
  if (engine::Image* image = icon.Get()) {
    engine::SpritePtr sprite = ResourceManager::Instance().LoadDaoLvSprite(data.id, false);
    if (!sprite) engine::Log::Warning("companion card: no icon for '" + data.id + "'");
    image->SetSprite(sprite);
  }
  Refresh();
}

// ---- Saved state ------------------------------------------------------------------

std::int32_t DaoLvItem::StoredLevel(const std::string& id, std::int32_t defaultLevel) {
  return DataController::Load(LevelKey(id), defaultLevel);
}

std::int32_t DaoLvItem::StoredStars(const std::string& id) { return DataController::Load(StarKey(id), std::int32_t{0}); }

bool DaoLvItem::IsUnlockSource(const DaoLvData& other) const { return other.id == data.unlock.currency; }

bool DaoLvItem::IsLocked() const {
  if (data.unlock.currency.empty()) return false;
  for (const DaoLvData& other : GlobalConfig::DaoLvConfig) {
    if (!IsUnlockSource(other)) continue;
    // Another card reads the level as 0 until an upgrade has stored one.
    return static_cast<std::int64_t>(StoredLevel(other.id, 0)) < data.unlock.count.rawValue;
  }
  return false;
}

// ---- Drawing ----------------------------------------------------------------------

void DaoLvItem::Refresh() {
  // 1. The lock.
  const bool locked = IsLocked();
  if (locked) {
    for (const DaoLvData& other : GlobalConfig::DaoLvConfig) {
      if (!IsUnlockSource(other)) continue;
      SetText(lockText, engine::Format(DaoLvTexts::kLockFormat, other.name, data.unlock.count.rawValue));
      break;
    }
  }
  SetActive(lockImage, locked);

  // 2. The saved state.
  const bool obtained = DataController::IsObtained(data.id);
  const std::int32_t level = StoredLevel(data.id, 1);
  const std::int32_t starCount = StoredStars(data.id);

  // 3., 4. Level and income.
  SetActive(priceObj, true);
  SetText(levelText, std::to_string(level) + std::string(DaoLvTexts::kLevelSuffix));
  const std::string income =
      obtained ? (data.incomeBase.count + data.incomeAdd.count * (level - 1)).ToString()
               : std::string(NumberTexts::kZeroAmount);
  SetText(incomeText, engine::Format(DaoLvTexts::kIncomeFormat, income));

  // 5. Stars.
  for (std::size_t i = 0; i < stars.size(); ++i) {
    SetActive(stars[i], static_cast<std::int64_t>(i) < starCount);
  }

  // 6. Buttons and price.
  auto showPrice = [this](const std::string& currencyId, std::string text) {
    SetText(priceText, std::move(text));
    SetCurrencyIcon(priceIcon, currencyId);
  };
  if (!obtained) {
    const bool byVideo = data.priceBase.currency == Ids::kVideoPrice;
    SetActive(getBtn, !byVideo);
    SetActive(videoBtn, byVideo);
    SetActive(upgradeBtn, false);
    SetActive(starBtn, false);
    SetActive(priceObj, !byVideo);
    if (!byVideo) showPrice(data.priceBase.currency, data.priceBase.count.ToString());
    return;
  }
  SetActive(getBtn, false);
  SetActive(videoBtn, false);
  const bool capped = level >= DaoLvRules::kMaxLevel;
  SetActive(upgradeBtn, !capped);
  SetActive(starBtn, capped && starCount < DaoLvRules::kMaxStars);
  if (capped) SetActive(fullStarBtn, starCount >= DaoLvRules::kMaxStars);
  // Upgrades paid in another currency keep the price text shown before.
  if (data.priceAdd.currency == Ids::kLingshi) {
    showPrice(data.priceAdd.currency,
              (data.priceBase.count + data.priceAdd.count * level).ToString() + std::string(DaoLvTexts::kPriceSuffix));
  }
}

// ---- Obtaining --------------------------------------------------------------------

void DaoLvItem::OnGetClick() {
  PlaySfx(SfxType::button);
  if (DataController::IsObtained(data.id)) return;
  if (!DataController::CanAfford(data.priceBase)) return;
  GrantCompanion(&data.priceBase);
}

void DaoLvItem::OnVideoClick() { WatchVideoThen(&DaoLvItem::GrantByVideo); }

void DaoLvItem::WatchVideoThen(void (DaoLvItem::*reward)()) {
  PlaySfx(SfxType::button);
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("companion card: no ad manager for the video");
    return;
  }
  engine::Ref<DaoLvItem> self(this);
  ads->ShowRewardedVideo(*this, [self, reward] {
    if (DaoLvItem* card = self.Get()) (card->*reward)();
  });
}

void DaoLvItem::GrantByVideo() {
  if (DataController::IsObtained(data.id)) return;
  GrantCompanion(nullptr);
}

void DaoLvItem::GrantCompanion(const Currency* price) {
  DataController::MarkObtained(data.id, RewardType::daolv);
  DataController::Player.daoLvSecondAddExp = DataController::Player.daoLvSecondAddExp + data.incomeBase.count;
  if (price) DataController::Spend(*price, PopupType::DaoLv);
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::daolv, data.id, std::string(Texts::kBlank), nullptr);
  }
  DataController::DaoLvChanged.Raise();
  DataController::AddMissionProgress(MissionType::daolv);
  Refresh();
}

// ---- Levels -----------------------------------------------------------------------

void DaoLvItem::OnUpgradeClick() {
  PlaySfx(SfxType::button);
  const std::int32_t level = StoredLevel(data.id, 1);
  if (!DataController::IsObtained(data.id) || level >= DaoLvRules::kMaxLevel) return;
  const Currency cost(data.priceAdd.currency, data.priceBase.count + data.priceAdd.count * level);
  if (!DataController::CanAfford(cost)) return;
  PlaySfx(SfxType::upgrade);
  DataController::Save(LevelKey(data.id), level + 1);
  PlayerInfo& player = DataController::Player;
  player.daoLvSecondAddExp = player.daoLvSecondAddExp + Number(data.incomeAdd.count.rawValue);
  if (level == DaoLvRules::kLevel100From) {
    player.daolvAddClick += data.star1AddClick;
    DataController::Save(StarKey(data.id), std::int32_t{1});
    ShowClickBonusReward(data.star1AddClick);
  } else if (level == DaoLvRules::kLevel20From) {
    player.daolvAddClick += data.lv20AddClick;
    ShowClickBonusReward(data.lv20AddClick);
  }
  DataController::Spend(cost, PopupType::DaoLv);
  DataController::DaoLvChanged.Raise();
  Refresh();
  DataController::AddMissionProgress(MissionType::daolv);
}

void DaoLvItem::ShowClickBonusReward(float fraction) {
  if (GameController* gc = GameController::Instance()) {
    gc->ShowReward(RewardType::daolv, data.id,
                   engine::Format(DaoLvTexts::kClickBonusFormat, FloatText::Format(fraction * 100.0f)), nullptr);
  }
}

// ---- Stars ------------------------------------------------------------------------

void DaoLvItem::OnStarClick() { WatchVideoThen(&DaoLvItem::AddStar); }

void DaoLvItem::AddStar() {
  const std::int32_t earned = StoredStars(data.id);
  if (earned >= DaoLvRules::kMaxStars) return;
  DataController::Save(StarKey(data.id), earned + 1);
  float bonus = 0.0f;
  switch (earned) {
    case 1: bonus = data.star2AddClick; break;
    case 2: bonus = data.star3AddClick; break;
    case 3: bonus = data.star4AddClick; break;
    case 4: bonus = data.star5AddClick; break;
    default: break;
  }
  DataController::Player.daolvAddClick += bonus;
  ShowClickBonusReward(bonus);
  DataController::DaoLvChanged.Raise();
  Refresh();
}

void DaoLvItem::OnFullStarClick() {
  PlaySfx(SfxType::button);
  if (GameController* gc = GameController::Instance()) gc->ShowToast(std::string(DaoLvTexts::kAllStarsToast));
}

}  // namespace TOLVE
