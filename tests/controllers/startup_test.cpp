// Start-up of the game scene: the order of creation and first frames, the
// first screen, the sound switches, the save's start-up notice, pause and
// quit, and a config table that cannot be loaded.

#include <fstream>
#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/Setting.h"
#include "engine/assets/AssetRoot.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/debug/DebugConsole.h"
#include "engine/ui/Text.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/TempAssets.h"

namespace tolve::test {
namespace {

using StartupTest = ControllerTest;

TEST_F(StartupTest, CreationLoadsTablesAndSaveAndFindsTheSceneObjects) {
  // The save has to be written before BuildGame, because creation already reads it. No frame is
  // stepped in this test, so every check below concerns creation alone.
  SavePlayer(false);
  BuildGame();
  GameController& gc = Controller();
  EXPECT_TRUE(gc.IsRunning());
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_TRUE(engine::Application::ScreenNeverSleep());
  EXPECT_FALSE(GlobalConfig::LevelConfig.empty());
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);  // the state is loaded
  ASSERT_NE(gc.SafeArea.Get(), nullptr);
  EXPECT_EQ(gc.SafeArea->Path(), "Canvas/SafeArea");
  EXPECT_NE(gc.debugConsole.Get(), nullptr);
  EXPECT_NE(gc.tutorialBG.Get(), nullptr);
  EXPECT_NE(gc.tutorialFinger.Get(), nullptr);
  EXPECT_EQ(ErrorCount(), 0u);
}

// One kind of player: the flag given to SavePlayer, the screen that must open for it, and the
// screen that must stay closed.
struct FirstScreenCase {
  bool firstGame;
  std::string_view opened;
  std::string_view notOpened;
};

class FirstScreen : public ControllerTest, public ::testing::WithParamInterface<FirstScreenCase> {};

// Opening is pinned to a single frame: nothing after creation, nothing after the first frame,
// exactly one screen after the second. The 30 further frames would reveal a screen that opens
// twice or a late second one.
TEST_P(FirstScreen, OpensOneFrameAfterTheFirstFrame) {
  const FirstScreenCase c = GetParam();
  SavePlayer(c.firstGame);
  BuildGame();
  EXPECT_TRUE(SafeAreaChildren().empty());
  harness_->StepFrames(1);  // the controller's first frame
  EXPECT_EQ(CountInSafeArea(c.opened), 0u);
  harness_->StepFrames(1);  // one frame later
  EXPECT_EQ(CountInSafeArea(c.opened), 1u);
  EXPECT_EQ(CountInSafeArea(c.notOpened), 0u);
  EXPECT_EQ(DataController::OpenPopupCount, 1);
  harness_->StepFrames(30);
  EXPECT_EQ(CountInSafeArea(c.opened), 1u);
  EXPECT_EQ(CountInSafeArea(c.notOpened), 0u);
}

// The last argument turns each case into a readable test name. Names must be unique within the
// suite and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Games, FirstScreen,
                         ::testing::Values(FirstScreenCase{true, Screens::kFirstLoadingUI, Screens::kGameUI},
                                           FirstScreenCase{false, Screens::kGameUI, Screens::kFirstLoadingUI}),
                         [](const auto& info) { return info.param.firstGame ? "FirstGame" : "ReturningGame"; });

TEST_F(StartupTest, MusicIsMutedBeforeItStartsWhenTheSettingSaysSo) {
  SavePlayer(false);
  // The first Setting argument is music and the second is effects, so this turns off music only.
  // It is stored before BuildGame so that start-up finds it.
  DataController::Save(Ids::kSettingsKey, Setting(false, true));
  BuildGame();
  EXPECT_FALSE(engine::MusicChannel::Muted());
  // The mute arrives on this frame while no track is set, and the track starts on the next one.
  // With the order reversed, the music could be heard briefly before falling silent.
  harness_->StepFrames(1);
  EXPECT_TRUE(engine::MusicChannel::Muted());
  EXPECT_FALSE(engine::EffectsChannel::Muted());
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "");
  harness_->StepFrames(1);
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgm");
  EXPECT_TRUE(engine::MusicChannel::Muted());
}

TEST_F(StartupTest, SoundSwitchesOnPlayTheMusicAndMuteOnlyTheEffectsWhenAsked) {
  SavePlayer(false);
  DataController::Save(Ids::kSettingsKey, Setting(true, false));
  // StartGame goes further than BuildGame: when it returns, the music is already playing, so no
  // frames need to be stepped here.
  StartGame();
  EXPECT_FALSE(engine::MusicChannel::Muted());
  EXPECT_TRUE(engine::EffectsChannel::Muted());
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "sounds/bgm");
}

TEST_F(StartupTest, TheDebugConsoleStartsHiddenAndShowsOnCall) {
  SavePlayer(false);
  StartGame();
  engine::DebugConsole* console = Controller().debugConsole.Get();
  ASSERT_NE(console, nullptr);
  EXPECT_FALSE(console->IsShown());
  Controller().ShowLog();
  EXPECT_TRUE(console->IsShown());
  Controller().HideLog();
  EXPECT_FALSE(console->IsShown());
}

TEST_F(StartupTest, PauseAndQuitStoreTheLastExitTimeAndSave) {
  SavePlayer(false);
  StartGame();
  // 51 * 3 = 153 fixed steps bring GameClock to 3. A clock still at zero would say little about
  // whether the reload below restored it.
  harness_->StepFixedSteps(51 * 3);  // three ticks of the game clock
  // The wall clock is set by hand to a different time before each event, so the stored value tells
  // which event wrote last. After the resume at +300 it must still read +200.
  WallClock::SetNow(kStartTime + 100);
  engine::Runtime::Get().SendApplicationPause(true);
  EXPECT_EQ(DataController::LastExitTime, WallClock::FormatUtc(kStartTime + 100));
  WallClock::SetNow(kStartTime + 200);
  engine::Runtime::Get().SendApplicationPause(true);  // paused twice: the later time
  EXPECT_EQ(DataController::LastExitTime, WallClock::FormatUtc(kStartTime + 200));
  WallClock::SetNow(kStartTime + 300);
  engine::Runtime::Get().SendApplicationPause(false);  // resuming stores nothing
  EXPECT_EQ(DataController::LastExitTime, WallClock::FormatUtc(kStartTime + 200));

  // What pause saved is what a new process reads.
  const Number clock = DataController::GameClock;
  EXPECT_EQ(clock, Number(3));
  // Reset, OpenSave and LoadAll, in this order, stand for a new process. The expected clock was
  // copied to a local beforehand because these calls act on shared static state.
  DataController::Reset();
  DataController::OpenSave(saveFile_);
  DataController::LoadAll();
  EXPECT_EQ(DataController::LastExitTime, WallClock::FormatUtc(kStartTime + 200));
  EXPECT_EQ(DataController::GameClock, clock);
}

TEST_F(StartupTest, QuitStoresTheLastExitTimeAndSaves) {
  SavePlayer(false);
  StartGame();
  WallClock::SetNow(kStartTime + 42);
  // No pause comes before the quit, so the stored time can only come from the quit itself.
  engine::Runtime::Get().SendApplicationQuit();
  EXPECT_EQ(DataController::LastExitTime, WallClock::FormatUtc(kStartTime + 42));
  DataController::Reset();
  DataController::OpenSave(saveFile_);
  DataController::LoadAll();
  EXPECT_EQ(DataController::LastExitTime, WallClock::FormatUtc(kStartTime + 42));
}

TEST_F(StartupTest, EveryFrameCommitsWhatItWrote) {
  SavePlayer(false);
  StartGame();
  DataController::Add(C(Ids::kLingshi, 77), PopupType::None);
  // The balance is read back and not assumed to be 77, so whatever the player already owned does
  // not affect the result.
  const Number balance = DataController::GetAmount(Ids::kLingshi);
  harness_->StepFrames(1);
  // A new process after a kill (no pause, no quit) finds the frame's write.
  DataController::Reset();
  // The amount is asked for right after OpenSave, without LoadAll, so it has to come from what the
  // single frame committed.
  DataController::OpenSave(saveFile_);
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), balance);
}

TEST_F(StartupTest, ADamagedSaveIsToldToThePlayerOverTheFirstScreen) {
  DataController::Reset();
  {
    // The inner block closes the stream, which flushes the text to disk before OpenSave reads it.
    // Truncating first leaves nothing of an earlier save behind the text.
    std::ofstream bad(saveFile_, std::ios::binary | std::ios::trunc);
    bad << "this is not a save file at all, but it is long enough to look like one......";
  }
  DataController::OpenSave(saveFile_);
  StartGame();
  const auto children = SafeAreaChildren();
  ASSERT_FALSE(children.empty());
  // The notice must be the last child, after the first screen. The check for an empty list above
  // keeps back() valid.
  EXPECT_EQ(children.back(), "Toast");
  EXPECT_NE(harness_->TextOf("Canvas/SafeArea/Toast").find("damaged"), std::string::npos);
}

// A config table that cannot be read: one error screen, one log line with
// the table, the cell and the field type, and nothing else runs.
TEST_F(StartupTest, ABadConfigTableStopsTheStartUpWithOneErrorScreen) {
  DataController::Reset();  // nothing open: the game must not open the save
  // The save and its -wal and -shm companions are deleted first, so the exists check at the end
  // can fail only if the game created the file again.
  for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(saveFile_.string() + end);
  // Taken before TempAssets is constructed, so that it names the folder to copy from.
  const std::filesystem::path buildAssets = engine::AssetRoot();
  TempAssets assets("controllers-bad-table");
  CopyAssetFolders(buildAssets, assets.Root(),
                   {"style.json", "tables", "templates", "settings", "fonts", "sprites/ui"});
  // Written after the copy, which would otherwise put the good table back. The header is row 1 and
  // the valid level is row 2, so "four" stands in column A of row 3: cell A3, where an int is
  // expected.
  assets.Write("tables/LevelConfig.csv", "level,name,showAni\n1,Lianqi Early,0\nfour,Lianqi Middle,0");

  BuildGame();
  GameController& gc = Controller();
  EXPECT_TRUE(gc.StartupFailed());
  EXPECT_FALSE(gc.IsRunning());

  std::vector<std::string> lines;
  for (const engine::LogLine& line : log_)
    if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
  // An assertion and not an expectation, because lines[0] is read next and must exist.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("LevelConfig.csv"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("A3"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("int"), std::string::npos) << lines[0];

  // Frames, fixed steps, a pause and a quit are all sent to the failed game. None of them may add
  // a screen, open the save or start the music, which the checks below confirm.
  harness_->StepFrames(5);
  harness_->StepFixedSteps(120);
  engine::Runtime::Get().SendApplicationPause(true);
  engine::Runtime::Get().SendApplicationQuit();
  // The error screen and nothing else; the save was never opened.
  engine::SceneObject* area = engine::SceneObject::FindByPath("Canvas/SafeArea");
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(area->ChildCount(), 1u);
  EXPECT_EQ(area->Child(0)->Name(), "ConfigError");
  const std::string detail = harness_->TextOf("Canvas/SafeArea/ConfigError/Panel/Detail");
  EXPECT_NE(detail.find("LevelConfig.csv"), std::string::npos);
  EXPECT_NE(detail.find("A3"), std::string::npos);
  EXPECT_FALSE(DataController::IsSaveOpen());
  EXPECT_FALSE(std::filesystem::exists(saveFile_));
  EXPECT_EQ(engine::MusicChannel::CurrentTrack(), "");
  harness_->RenderPng("controllers-config-error.png");
}

}  // namespace
}  // namespace tolve::test
