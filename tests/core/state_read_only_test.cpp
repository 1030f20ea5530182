// A save that can be read but not written (a read-only file, a read-only
// folder, an immutable file) is loaded and played, the player is told that
// progress will not be kept this time, and the file is left as it was. A run
// told to play without a save (the browser's storage could not be loaded)
// opens no file at all, not even the default one.
//
// Root ignores file modes, so the read-only cases run in a child process
// that gives up root for the unprivileged user; the immutable case needs the
// right to set the flag. A case whose mechanism this machine lacks is skipped
// and says why.

#include "tests/core/state_fixture.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include "core/GameIds.h"
#include "core/state/StateTexts.h"

namespace tolve::test {
namespace {

constexpr uid_t kUnprivileged = 65534;  // nobody

// Sets or clears the immutable flag; false when the file system or this
// process cannot.
bool SetImmutable(const std::filesystem::path& file, bool on) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(fd);
  return ok;
}

enum class Lock { ReadOnlyFile, ReadOnlyFolder, ImmutableFile };

class ReadOnlySaveTest : public StateTest, public ::testing::WithParamInterface<Lock> {
 protected:
  void TearDown() override {
    SetImmutable(file_, false);
    chmod(dir_.c_str(), 0755);
    chmod(file_.c_str(), 0644);
    StateTest::TearDown();
  }

  // A game well past its start, closed cleanly.
  void MakeSave() {
    Start();
    DataController::SetAmount(C("level", 31));
    DataController::SetAmount(C("lingshi", 5000));
    DataController::Player.firstGame = false;
    DataController::Player.currentPlot = 7;
    DataController::SaveAll();
    DataController::Reset();
  }
};

TEST_P(ReadOnlySaveTest, IsPlayedAndLeftAsItWas) {
  MakeSave();
  const std::string bytes = ReadFile(file_);
  ASSERT_FALSE(std::filesystem::exists(file_.string() + "-wal"));
  const bool root = geteuid() == 0;
  bool dropRoot = false;
  switch (GetParam()) {
    case Lock::ReadOnlyFile:
      dropRoot = root;
      if (root) {
        ASSERT_EQ(chown(dir_.c_str(), kUnprivileged, kUnprivileged), 0);
        ASSERT_EQ(chown(file_.c_str(), kUnprivileged, kUnprivileged), 0);
      }
      ASSERT_EQ(chmod(file_.c_str(), 0444), 0);
      break;
    case Lock::ReadOnlyFolder:
      dropRoot = root;
      if (root) {
        ASSERT_EQ(chown(file_.c_str(), kUnprivileged, kUnprivileged), 0);
      }
      ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
      break;
    case Lock::ImmutableFile:
      if (!SetImmutable(file_, true)) GTEST_SKIP() << "this file system or process cannot make a file immutable";
      break;
  }

  const ChildReport child = RunInChild([&] {
    if (dropRoot && (setgroups(0, nullptr) != 0 || setgid(kUnprivileged) != 0 || setuid(kUnprivileged) != 0))
      return std::string("skip: cannot give up root here");
    Start();
    std::string report = DataController::GetSaveState() == DataController::SaveState::ReadOnly ? "read-only" : "?";
    report += " | " + DataController::TakeStartupNotice().value_or("(no notice)");
    report += " | level " + std::to_string(DataController::GetAmount("level").rawValue);
    report += DataController::Player.firstGame ? " new game" : " plot " + std::to_string(DataController::Player.currentPlot);
    // Playing on changes nothing on disk.
    DataController::Add(C("lingshi", 5), PopupType::None);
    ++DataController::Player.currentPlot;
    DataController::EndFrame();
    WallClock::Advance(5);
    DataController::SaveAll();
    report += " | now " + std::to_string(DataController::GetAmount("lingshi").rawValue);
    DataController::Reset();
    return report;
  });
  if (child.text.starts_with("skip:")) GTEST_SKIP() << child.text;
  ASSERT_EQ(child.exitCode, 0) << child.text;
  EXPECT_EQ(child.text, "read-only | " + std::string(StateTexts::kSaveReadOnly) + " | level 31 plot 7 | now 5005");
  EXPECT_EQ(ReadFile(file_), bytes);
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
}

TEST_F(ReadOnlySaveTest, PlayingWithoutASaveOpensAndWritesNoFile) {
  MakeSave();
  const std::string bytes = ReadFile(file_);
  ASSERT_EQ(setenv("TOLVE_SAVE_PATH", file_.c_str(), 1), 0);
  std::size_t commits = 0;
  DataController::PlayWithoutSave();
  DataController::SetCommitHandler([&](std::size_t) { ++commits; });
  DataController::LoadAll();
  unsetenv("TOLVE_SAVE_PATH");

  EXPECT_EQ(DataController::GetSaveState(), DataController::SaveState::Unavailable);
  EXPECT_FALSE(DataController::IsSaveOpen());
  EXPECT_EQ(DataController::TakeStartupNotice(), std::string(StateTexts::kSaveUnavailable));
  // A fresh game in memory: the file's progress is not read either.
  EXPECT_TRUE(DataController::Player.firstGame);
  EXPECT_EQ(DataController::GetAmount("level").rawValue, 1);
  DataController::Add(C("lingshi", 5), PopupType::None);
  DataController::EndFrame();
  WallClock::Advance(5);
  DataController::SaveAll();
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 305);
  EXPECT_EQ(commits, 0u);
  DataController::Reset();
  EXPECT_EQ(ReadFile(file_), bytes);
}

INSTANTIATE_TEST_SUITE_P(Locks, ReadOnlySaveTest,
                         ::testing::Values(Lock::ReadOnlyFile, Lock::ReadOnlyFolder, Lock::ImmutableFile),
                         [](const auto& info) {
                           switch (info.param) {
                             case Lock::ReadOnlyFile: return std::string("ReadOnlyFile");
                             case Lock::ReadOnlyFolder: return std::string("ReadOnlyFolder");
                             case Lock::ImmutableFile: return std::string("ImmutableFile");
                           }
                           return std::string("Unknown");
                         });

}  // namespace
}  // namespace tolve::test
