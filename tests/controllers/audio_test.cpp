// Sound cues: every cue's name names a sound asset, effects and music play
// by that name, and music stops with a fade or at once.

#include <string>

#include "core/controllers/AudioController.h"
#include "core/controllers/SoundCues.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/Runtime.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

using AudioTest = ControllerTest;

TEST_F(AudioTest, EveryCueNamesASoundAsset) {
  // The loop relies on the cues being numbered from 0 without gaps and on levelup being the last.
  // A cue added after it would go unchecked until this bound is moved.
  for (int i = 0; i <= static_cast<int>(SfxType::levelup); ++i) {
    const auto cue = static_cast<SfxType>(i);
    EXPECT_FALSE(SoundCues::NameOf(cue).empty()) << i;
    EXPECT_TRUE(engine::Assets::Exists(SoundCues::AssetPathOf(cue), engine::AssetKind::Audio)) << SoundCues::NameOf(cue);
  }
  for (BgmType cue : {BgmType::bgm, BgmType::bgmChallenge})
    EXPECT_TRUE(engine::Assets::Exists(SoundCues::AssetPathOf(cue), engine::AssetKind::Audio)) << SoundCues::NameOf(cue);
  // Literal paths pin down the rule itself: the folder, then the cue's name with its capitals
  // kept.
  EXPECT_EQ(SoundCues::AssetPathOf(SfxType::levelup), "sounds/levelup");
  EXPECT_EQ(SoundCues::AssetPathOf(SfxType::challengeResult), "sounds/challengeResult");
  EXPECT_EQ(SoundCues::AssetPathOf(BgmType::bgmChallenge), "sounds/bgmChallenge");
}

TEST_F(AudioTest, EffectsAndMusicPlayByTheCuesName) {
  SavePlayer(false);
  StartGame();
  AudioController* audio = AudioController::Instance();
  ASSERT_NE(audio, nullptr);
  if (!engine::AudioDevice::Open()) GTEST_SKIP() << "no sound device";
  // Silences whatever the start-up may have played, so that the count of 1 below is this cue
  // alone.
  engine::EffectsChannel::StopAll();
  audio->PlaySfx(SfxType::levelup);
  EXPECT_EQ(engine::EffectsChannel::PlayingCount(), 1);
  EXPECT_FALSE(Logged("levelup", engine::LogLevel::Warning));

  audio->PlayMusic(BgmType::bgmChallenge);
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgmChallenge");
  // A fade of 0 stops the music inside the call, so no frame is stepped before the check.
  audio->StopMusic(0);
  EXPECT_FALSE(engine::MusicChannel::Playing());
  audio->PlayMusic(BgmType::bgm);
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgm");
}

TEST_F(AudioTest, TheControllerIsFoundAgainAfterItsSceneIsReplaced) {
  SavePlayer(false);
  StartGame();
  // The reference empties itself when its object is destroyed, so it can be tested after the scene
  // has gone, where a plain pointer would dangle.
  engine::Ref<AudioController> first(AudioController::Instance());
  harness_->Boot([] { BuildGameScene(); }, "game");
  harness_->StepFrames(1);
  EXPECT_FALSE(first);
  AudioController* second = AudioController::Instance();
  ASSERT_NE(second, nullptr);
  // Being non-null is not enough: the instance has to belong to the new scene.
  EXPECT_EQ(second->Owner()->GetScene(), &engine::Runtime::Get().ActiveScene());
}

}  // namespace
}  // namespace tolve::test
