/*
 * Puts one duel on screen: Setup fills the bars, texts and pictures from the opponent's record,
 * and StartChallenge begins the fight and its timed task. From then on taps and the task spawn
 * projectiles, each given its damage and a pointer to this screen. ApplyHit passes a landed hit to
 * fight, which holds the hit points and decides the outcome, while this code only draws the ratio
 * it gets back. Both attack paths ask fight whether it is running, so nothing fires before the
 * start or after the end. Setup has to come before StartChallenge.
 */
#include "screens/challenge/ChallengeUI.h"

#include <exception>
#include <string>

#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/debug/ScreenFlash.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/challenge/Bullet.h"
#include "screens/challenge/ChallengeTexts.h"

namespace TOLVE {

namespace {

// The opponent's idle sway: a shake of the rotation and a breath of scale,
// each over clickDelay, back and forth without end.
constexpr float kSwayStrength = 20.0f;
constexpr int kSwayVibrato = 10;
constexpr float kSwayRandomness = 90.0f;
constexpr float kSwayScale = 1.1f;

// Writes y and z as 0 too, so an icon keeps no offset of its own on those axes.
void SetIconX(engine::SceneObject* icon, float x) {
  if (icon) icon->GetTransform().SetLocalPosition({x, 0, 0});
}

}  // namespace

void ChallengeUI::OnCreate() {
  // This subscription captures this directly and is ended by tapped_.Reset() in OnDestroy. The
  // button listeners below are not removed there, so they hold a Ref and do nothing once it is
  // empty.
  tapped_ = engine::Subscription(DataController::ChallengeTapped, [this] { PlayerAttack(); });
  engine::Ref<ChallengeUI> self(this);
  if (engine::Button* start = startButton.Get()) {
    start->AddListener([self] {
      if (ChallengeUI* duel = self.Get()) duel->StartChallenge();
    });
  }
  if (engine::Button* close = closeButton.Get()) {
    close->AddListener([self] {
      ChallengeUI* duel = self.Get();
      // A running duel cannot be left by this control: it answers before the start or once the
      // fight has ended.
      if (!duel || duel->IsClosing() || duel->fight.Running()) return;
      if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::close);
      duel->Close();
    });
  }
  AddBackControl(closeButton.Get());
}

void ChallengeUI::OnShow() { DataController::CurrentPopup = PopupType::Challenge; }

void ChallengeUI::OnDestroy() {
  tapped_.Reset();
  // The task works on this object's members, so it must not resume after the screen is destroyed.
  bossTask_.Stop();
  Popup::OnDestroy();
}

void ChallengeUI::OnClosing() { DataController::PopupClosed.Raise(); }

// ---- Set-up -------------------------------------------------------------------------

void ChallengeUI::Setup(const ChallengeData& opponent) {
  // The record is kept for the whole duel: the sway, the texts and the result screen read it after
  // Setup has returned.
  data = opponent;
  fight = ChallengeRules::Duel(opponent);
  if (engine::SceneObject* cover = lockImage.Get()) cover->SetActive(true);

  if (engine::Image* bar = progressImagePlayer.Get()) bar->SetFillAmount(1);
  // Same place as ShowSide gives for a ratio of 1: +120 for the player, -120 for the opponent.
  SetIconX(progressIconPlayer.Get(), kIconTrackHalf);
  if (capacityTextPlayer) {
    capacityTextPlayer->SetText(
        engine::Format(ChallengeTexts::kDuelPowerFormat, ChallengeRules::Duel::PlayerPower().ToString()));
  }

  if (engine::Image* bar = progressImageMatch.Get()) bar->SetFillAmount(1);
  if (engine::SceneObject* icon = progressIconMatch.Get()) {
    SetIconX(icon, -kIconTrackHalf);
    const std::string path =
        std::string(ChallengeTexts::kBarIconPrefix) + data.id + std::string(ChallengeTexts::kBarIconSuffix);
    if (auto* image = icon->GetComponent<engine::Image>()) {
      engine::SpritePtr sprite = engine::Assets::LoadSprite(path);
      if (!sprite) engine::Log::Warning("duel: no bar icon " + path);
      // Set even when the load failed, so the icon does not go on showing a picture that belongs
      // to another opponent. The portrait below differs: without a sprite it keeps the one it has.
      image->SetSprite(sprite);
    }
  }
  if (capacityTextMatch) {
    capacityTextMatch->SetText(engine::Format(ChallengeTexts::kDuelPowerFormat, data.attack.ToString()));
  }

  if (engine::Image* picture = matchImage.Get()) {
    engine::SpritePtr portrait = ResourceManager::Instance().LoadChallengeSprite(data.id, ChallengeTexts::kPortraitSuffix);
    if (portrait) {
      picture->SetSprite(portrait);
      // The image takes the size of the portrait itself, so portraits of different sizes are not
      // stretched to one frame.
      picture->GetTransform().SetSize(portrait->NativeSize());
    } else {
      engine::Log::Warning("duel: no portrait for '" + data.id + "'");
    }
  }
}

// ---- The duel -----------------------------------------------------------------------

void ChallengeUI::StartChallenge() {
  // The start control works once per set-up, and never on a closing screen.
  if (IsClosing() || !fight.Begin()) return;
  if (engine::SceneObject* cover = lockImage.Get()) cover->SetActive(false);

  if (engine::Image* picture = matchImage.Get()) {
    engine::Transform& t = picture->GetTransform();
    // Loops of -1 have no end of their own; both tweens run until EndDuel kills them through this
    // transform.
    engine::Tweens::ShakeRotation(t, data.clickDelay, kSwayStrength, kSwayVibrato, kSwayRandomness, true)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::Scale(t, kSwayScale, data.clickDelay).SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(BgmType::bgmChallenge);
  // The handle is kept because EndDuel and OnDestroy both stop the task through it.
  bossTask_ = StartTask(CheckBossAttack());
}

// Waits before the first shot, so the player has one full delay in hand: with a delay of 2 seconds
// the shots come at 2, 4 and 6 seconds. The fight is checked again after each shot, so the task
// finishes by itself once the duel is over.
engine::Task ChallengeUI::CheckBossAttack() {
  if (!fight.Running()) co_return;
  co_await engine::WaitSeconds(fight.OpponentDelay());
  while (true) {
    BossAttack();
    if (!fight.Running()) co_return;
    co_await engine::WaitSeconds(fight.OpponentDelay());
  }
}

void ChallengeUI::BossAttack() {
  if (!fight.Running()) return;
  SpawnBullet(ChallengeTexts::kBossBulletTemplate, bossAttackTarget.Get(), true, fight.OpponentDamage());
}

// Runs on every ChallengeTapped event, whatever the state of the duel; taps outside a running
// fight are dropped here.
void ChallengeUI::PlayerAttack() {
  if (!fight.Running()) return;
  SpawnBullet(ChallengeTexts::kPlayerBulletTemplate, playerAttackTarget.Get(), false,
              ChallengeRules::Duel::PlayerDamage());
}

// The caller works out the damage at launch, not at landing. A failure on the way is logged and
// costs only this one shot; the duel goes on.
void ChallengeUI::SpawnBullet(std::string_view templateName, engine::SceneObject* parent, bool placeAbove,
                              const Number& damage) {
  if (!parent) {
    engine::Log::Error("duel: no container for the projectiles of " + std::string(templateName));
    return;
  }
  auto shot = ResourceManager::Instance().Load<engine::Template>(templateName, ResourceType::Prefab);
  if (!shot) {
    engine::Log::Error("duel: no projectile template " + std::string(templateName));
    return;
  }
  // An exception let through here would reach the opponent's task or the tap event, so it is
  // caught and logged for this shot alone.
  try {
    engine::SceneObject* object = shot->Instantiate(parent, false);
    if (placeAbove) object->GetTransform().SetLocalPosition({0, kBossBulletHeight, 0});
    if (auto* bullet = object->GetComponent<Bullet>()) {
      bullet->Attack({0, 0, 0}, damage, this);
    } else {
      engine::Log::Error("duel: projectile template " + std::string(templateName) + " has no Bullet");
      // Without a Bullet nothing would move the object or make it land, so it is removed rather
      // than left in the container.
      engine::Destroy(object);
    }
  } catch (const std::exception& e) {
    engine::Log::Error("duel projectile " + std::string(templateName) + ": " + e.what());
  }
}

// Draws the bar before ending the duel, so the losing side is seen empty when the result opens.
void ChallengeUI::ApplyHit(std::int32_t side, const Number& damage) {
  const ChallengeRules::Duel::Hit hit = fight.ApplyHit(side, damage);
  if (!hit.counted) return;
  // The emptied bar shows 0 however far below zero the hit points went.
  ShowSide(side, hit.ratio);
  if (hit.ended) {
    EndDuel(hit.won);
    return;
  }
  // Not reached by the hit that ends the duel, since that one has already returned above.
  if (hit.lowHealth) engine::ScreenFlash::Play();
}

// Maps a ratio of 0 to 1 onto the track from -120 to +120, mirrored for the opponent. At 0.25 the
// player's icon stands at (0.25 - 0.5) * 2 * 120 = -60 and the opponent's at +60; at 0.5 both are
// in the middle.
void ChallengeUI::ShowSide(std::int32_t side, float ratio) {
  if (side == 0) {
    if (engine::Image* bar = progressImagePlayer.Get()) bar->SetFillAmount(ratio);
    SetIconX(progressIconPlayer.Get(), (ratio - 0.5f) * 2 * kIconTrackHalf);
  } else {
    if (engine::Image* bar = progressImageMatch.Get()) bar->SetFillAmount(ratio);
    SetIconX(progressIconMatch.Get(), (ratio - 0.5f) * -2 * kIconTrackHalf);
  }
}

void ChallengeUI::EndDuel(bool win) {
  if (AudioController* audio = AudioController::Instance()) audio->StopMusic(0);
  // Ended before the result is shown, so projectiles still in flight no longer count while it is
  // open.
  fight.End();
  ++endings;
  if (engine::Image* picture = matchImage.Get()) engine::Tweens::Kill(picture->GetTransform(), false);
  bossTask_.Stop();
  if (GameController* controller = GameController::Instance()) {
    controller->ShowChallengeResult(win, data, this);
  } else {
    engine::Log::Error("duel: no scene controller to show the result");
  }
}

}  // namespace TOLVE
