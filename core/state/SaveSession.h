#pragma once
// The save of this run, shared by DataController's source files (not part
// of its interface): the claimed file, the values in memory, the records as
// last committed and how saving is going.

#include <sys/types.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/amount/Number.h"
#include "core/state/DataController.h"
#include "core/state/SaveLock.h"
#include "core/state/SaveStore.h"
#include "core/state/SavedValues.h"

namespace TOLVE {

// Each saved record as the file last took it: the frame-end commit writes
// a record only when it differs. Nothing: not on file in a form that reads
// back as this record, so it is written at the next commit.
struct CommittedRecords {
  std::optional<PlayerInfo> player;
  std::optional<Setting> settings;
  std::optional<Number> gameClock;
  std::optional<PaoShangInfo> paoShang;
  std::vector<std::optional<YunYouTime>> trips;
  std::vector<std::optional<LiLianAttack>> areas;
  std::vector<std::optional<MiJingTime>> realms;
};

struct SaveSession {
  SaveLock lock;
  std::unique_ptr<SaveStore> store;  // null: nothing is written in this run
  pid_t storeOwner = 0;              // the process that opened the store
  DataController::SaveState state = DataController::SaveState::NotOpened;
  bool usedBeforeOpen = false;
  std::optional<std::string> notice;

  SavedValues values;
  CommittedRecords committed;
  // Unreadable values found since the last commit, to be copied into the
  // file's damaged table with it; and those already reported in this run.
  std::vector<DamagedValue> damaged;
  std::set<std::tuple<std::string, SavedKind, std::optional<std::string>>> damagedKept;
  std::set<std::string, std::less<>> reported;

  // The latest last-exit time the file holds; it never moves back.
  std::optional<std::int64_t> storedExit;
  std::int64_t lastCommitSecond = LLONG_MIN;
  std::string day;       // the local date the daily keys were last swept for
  bool failing = false;  // a commit failed and none has worked since
};

SaveSession& Session();

}  // namespace TOLVE
