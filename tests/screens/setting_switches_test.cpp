// The settings panel: the knobs placed from the saved settings (at the
// right on a lit track for on), a flip that saves at once, slides its knob,
// lights or darkens its track and sets both channels, and the
// hidden four-tap gesture that shows the debug console.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

#include "core/GameIds.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/SceneObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/setting/SettingUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

constexpr std::string_view kPanelPath = "Canvas/SafeArea/SettingUI/Panel";

// The settings record as the save file holds it, read through a connection
// of its own: only what has been committed.
std::optional<std::string> CommittedSettings(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  std::optional<std::string> out;
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, std::string(Ids::kSettingsKey).c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      sqlite3_finalize(stmt);
    }
  }
  sqlite3_close(db);
  return out;
}

class SettingTest : public FirstHourTest {
 protected:
  void Start(bool musicOn, bool audioOn) {
    DataController::Save(Ids::kSettingsKey, Setting(musicOn, audioOn));
    SaveAndStart(ReturningPlayer());
  }
  // Opened from the main screen and past its first frame.
  SettingUI* OpenPanel() {
    EXPECT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/setting"));
    SettingUI* panel = Panel<SettingUI>(Screens::kSettingUI);
    harness_->StepFrames(1);
    return panel;
  }
  static float KnobX(const engine::Ref<engine::SceneObject>& knob) { return knob->GetTransform().LocalPosition().x; }
  // How far the lit track shows: 1 on, 0 off.
  static float TrackLight(const engine::Ref<engine::Image>& track) { return track ? track->Alpha() : -1.0f; }
  bool ConsoleShown() { return Controller().debugConsole && Controller().debugConsole->IsShown(); }
};

TEST_F(SettingTest, OpeningPlacesTheKnobsFromTheSettingsWithoutTouchingTheSound) {
  Start(false, true);
  // Channels set otherwise than the settings say: opening leaves them.
  engine::MusicChannel::SetMuted(false);
  engine::EffectsChannel::SetMuted(true);
  SettingUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Setting);
  // Off: the knob at the left on a dark track; on: at the right on a lit one.
  EXPECT_EQ(panel->musicButton->GetTransform().LocalPosition(), (engine::Vec3{-50, 0, 0}));
  EXPECT_EQ(panel->musicText->GetText(), "Off");
  EXPECT_EQ(TrackLight(panel->musicTrackOn), 0.0f);
  EXPECT_EQ(panel->AudioButton->GetTransform().LocalPosition(), (engine::Vec3{50, 0, 0}));
  EXPECT_EQ(panel->audioText->GetText(), "On");
  EXPECT_EQ(TrackLight(panel->audioTrackOn), 1.0f);
  EXPECT_FALSE(engine::MusicChannel::Muted());
  EXPECT_TRUE(engine::EffectsChannel::Muted());
}

TEST_F(SettingTest, AFlipSavesAtOnceSlidesItsKnobAndSetsBothChannels) {
  Start(false, true);
  SettingUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  engine::EffectsChannel::SetMuted(true);  // out of step with the settings

  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Music/Switch"));
  EXPECT_TRUE(DataController::Settings.isMusicOn);
  const auto saved = CommittedSettings(dir_ / "save.db");
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("\"isMusicOn\":true"), std::string::npos) << "saved before the frame ends: " << *saved;
  EXPECT_EQ(panel->musicText->GetText(), "On");
  EXPECT_FALSE(engine::MusicChannel::Muted());
  EXPECT_FALSE(engine::EffectsChannel::Muted()) << "the other channel is set again from its setting";
  EXPECT_EQ(panel->audioText->GetText(), "On");

  // The knob slides from -50 to 50 over 0.2 s as the track lights up; the
  // other switch stays.
  Seconds(0.1);
  EXPECT_NEAR(KnobX(panel->musicButton), 0, 12);
  EXPECT_NEAR(TrackLight(panel->musicTrackOn), 0.5f, 0.15f);
  EXPECT_EQ(KnobX(panel->AudioButton), 50);
  Seconds(0.15);
  EXPECT_EQ(KnobX(panel->musicButton), 50);
  EXPECT_EQ(TrackLight(panel->musicTrackOn), 1.0f);
  EXPECT_EQ(TrackLight(panel->audioTrackOn), 1.0f);

  // Sound effects off: the effects channel mutes, music stays on.
  panel->SetAudioOn();
  EXPECT_FALSE(DataController::Settings.isAudioOn);
  EXPECT_TRUE(engine::EffectsChannel::Muted());
  EXPECT_FALSE(engine::MusicChannel::Muted());
  EXPECT_EQ(panel->audioText->GetText(), "Off");
  Seconds(0.3);
  EXPECT_EQ(KnobX(panel->AudioButton), -50);
  EXPECT_EQ(TrackLight(panel->audioTrackOn), 0.0f);
  EXPECT_EQ(KnobX(panel->musicButton), 50);
}

TEST_F(SettingTest, TwoQuickFlipsLeaveTheKnobOnTheSideOfTheSetting) {
  Start(true, true);
  SettingUI* panel = OpenPanel();
  panel->SetMusicOn();  // off: the knob starts for the left
  Seconds(0.05);
  panel->SetMusicOn();  // on again before it gets there
  Seconds(0.4);
  EXPECT_TRUE(DataController::Settings.isMusicOn);
  EXPECT_EQ(KnobX(panel->musicButton), 50);
  EXPECT_EQ(TrackLight(panel->musicTrackOn), 1.0f);
  EXPECT_FALSE(engine::MusicChannel::Muted());
}

TEST_F(SettingTest, EveryFourthTapOnTheLogButtonShowsTheConsoleAndTheFirstOfEachFourHidesIt) {
  Start(true, true);
  SettingUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(Controller().debugConsole.Get(), nullptr);
  struct Tap {
    bool shownBefore;
    bool shownAfter;
  };
  // Taps 1 to 9: the console set to a known state before each.
  const Tap taps[] = {{true, false}, {true, true},  {false, false}, {false, true}, {true, false},
                      {false, false}, {true, true}, {false, true},  {true, false}};
  for (std::size_t i = 0; i < std::size(taps); ++i) {
    SCOPED_TRACE(i + 1);
    if (taps[i].shownBefore) {
      Controller().ShowLog();
    } else {
      Controller().HideLog();
    }
    // The console, while shown, covers the screen (it has its own close
    // button), so the taps go to the handler; the first one is a real tap
    // on the panel's title, where the gesture lives.
    if (i == 0) {
      Controller().HideLog();
      ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Ribbon"));
      EXPECT_EQ(panel->logTapCount, 1);
      panel->logTapCount = 0;
      Controller().ShowLog();
    }
    panel->ShowLog();
    EXPECT_EQ(ConsoleShown(), taps[i].shownAfter);
  }

  // Each opening counts from 0 again: three taps, close, reopen, one tap
  // hides the console and does not show it.
  panel->Close();
  Seconds(0.6);
  panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < 3; ++i) panel->ShowLog();
  EXPECT_FALSE(ConsoleShown());
  panel->Close();
  Seconds(0.6);
  panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->logTapCount, 0);
  Controller().ShowLog();
  panel->ShowLog();
  EXPECT_FALSE(ConsoleShown());
}

TEST_F(SettingTest, ClosingHandsBackToTheMainScreen) {
  Start(true, true);
  SettingUI* panel = OpenPanel();
  int closed = 0;
  engine::Subscription heard(DataController::PopupClosed, [&] { ++closed; });
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Close"));
  panel->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
}

}  // namespace
}  // namespace tolve::test
