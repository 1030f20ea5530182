/*
 * Fills one row of the duel list and keeps its button in step with the ladder. Setup copies the
 * opponent and stores its index; RefreshState turns that index into a look, at first and again
 * whenever the list-changed event is raised. A click uses the same index to open the duel.
 */
#include "screens/challenge/ChallengeListItem.h"

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/rules/ChallengeRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/challenge/ChallengeTexts.h"

namespace TOLVE {

namespace {

// A missing sprite is logged and the image keeps the look it had.
void ApplyLook(engine::Image* image, std::string_view spriteName) {
  if (!image) return;
  engine::SpritePtr look = ResourceManager::Instance().Load<engine::Sprite>(spriteName, ResourceType::Sprite);
  if (!look) {
    engine::Log::Warning("duel row: no sprite " + std::string(spriteName));
    return;
  }
  image->SetSprite(look);
}

}  // namespace

void ChallengeListItem::OnCreate() {
  // The subscription captures this directly, so it must end with the row; OnDestroy resets it.
  listChanged_ = engine::Subscription(DataController::ChallengeListChanged, [this] { RefreshState(); });
  if (engine::Image* image = challengeBtn.Get()) {
    if (auto* button = image->GetComponent<engine::Button>()) {
      engine::Ref<ChallengeListItem> self(this);
      button->AddListener([self] {
        if (ChallengeListItem* row = self.Get()) row->OnChallengeClick();
      });
    }
  }
}

void ChallengeListItem::OnDestroy() { listChanged_.Reset(); }

void ChallengeListItem::Setup(const ChallengeData& opponent) {
  data = opponent;
  index = ChallengeRules::IndexOf(opponent);
  if (nameTxt) nameTxt->SetText(data.name);
  if (engine::Image* image = icon.Get()) {
    engine::SpritePtr sprite = ResourceManager::Instance().LoadChallengeSprite(data.id, ChallengeTexts::kRowIconSuffix);
    if (!sprite) engine::Log::Warning("duel row: no icon for '" + data.id + "'");
    // Set even when the load failed, unlike in ApplyLook, so the picture that was there before
    // does not stay on.
    image->SetSprite(sprite);
  }
  if (capacityText) capacityText->SetText(engine::Format(ChallengeTexts::kListPowerFormat, data.attack.ToString()));
  RefreshState();
}

void ChallengeListItem::RefreshState() {
  // Each redraw starts from the open look and then changes it for the other two standings. A row
  // that was locked and has now become open thus loses its lock without a branch of its own.
  if (challengeBtnText) challengeBtnText->SetText(std::string(ChallengeTexts::kChallengeText));
  ApplyLook(challengeBtn.Get(), ChallengeTexts::kChallengeSprite);
  if (engine::SceneObject* lock = lockImage.Get()) lock->SetActive(false);

  const ChallengeRules::Standing standing = ChallengeRules::StandingOf(index);
  if (standing == ChallengeRules::Standing::Locked) {
    // Only the lock is added here; the button below keeps its challenge text and sprite.
    if (engine::SceneObject* lock = lockImage.Get()) lock->SetActive(true);
  } else if (standing == ChallengeRules::Standing::Beaten) {
    ApplyLook(challengeBtn.Get(), ChallengeTexts::kBeatenSprite);
    if (challengeBtnText) challengeBtnText->SetText(std::string(ChallengeTexts::kBeatenText));
  }
}

void ChallengeListItem::OnChallengeClick() {
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::button);
  GameController* controller = GameController::Instance();
  if (!controller) {
    engine::Log::Error("duel row: no scene controller to open the duel");
    return;
  }
  // The table's own record, so that the duel finds the opponent by identity.
  const auto& table = GlobalConfig::ChallengeConfig;
  // The sign is tested before the cast, since -1 would turn into a huge unsigned value. If the
  // index does not fit the table, the row's own copy is used, which can then be matched by id
  // only.
  if (index >= 0 && static_cast<std::size_t>(index) < table.size()) {
    controller->ShowChallenge(table[static_cast<std::size_t>(index)]);
  } else {
    controller->ShowChallenge(data);
  }
}

}  // namespace TOLVE
