// DataController: the frame-end commit, SaveAll, the last-exit time, and the
// sweep of past days' daily keys.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GameIds.h"
#include "core/state/DataController.h"
#include "core/state/RecordJson.h"
#include "core/state/RecordSnapshot.h"
#include "core/state/SaveSession.h"
#include "core/state/StateTexts.h"
#include "core/state/WallClock.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

DataController::CommitHandler& CommitHook() {
  static DataController::CommitHandler hook;
  return hook;
}

// A record that differs from its committed copy: its key and text, and how
// to make the copy once the file has taken it.
struct RecordWrite {
  std::string key;
  StoredValue value;
  std::function<void()> committed;
};

template <class T>
void CheckRecord(std::vector<RecordWrite>& writes, std::string_view id, std::string_view suffix, const T& record,
                 std::optional<T>& copy) {
  if (copy && RecordJson::Same(*copy, record)) return;
  std::string key(id);
  key += suffix;
  writes.push_back(RecordWrite{std::move(key), StoredValue{SavedKind::Record, RecordJson::ToText(record)},
                               [&record, &copy] { RecordJson::CopyInto(copy, record); }});
}

// Every record whose saved text would differ from the one on file.
std::vector<RecordWrite> ChangedRecords() {
  CommittedRecords& c = Session().committed;
  std::vector<RecordWrite> writes;
  CheckRecord(writes, Ids::kPlayerKey, {}, DataController::Player, c.player);
  CheckRecord(writes, Ids::kSettingsKey, {}, DataController::Settings, c.settings);
  if (!c.gameClock || !RecordJson::SameExact(*c.gameClock, DataController::GameClock)) {
    writes.push_back(RecordWrite{std::string(Ids::kGameClockKey),
                                 StoredValue{SavedKind::Number, RecordJson::ExactText(DataController::GameClock)},
                                 [&c] { c.gameClock = DataController::GameClock; }});
  }
  CheckRecord(writes, Ids::kTradeRunKey, {}, DataController::PaoShang, c.paoShang);
  // The lists line up with the config tables; a list that was rebuilt
  // without LoadAll has no copies yet, and every record of it is written.
  c.trips.resize(DataController::YunYouRecords.size());
  c.areas.resize(DataController::LiLianRecords.size());
  c.realms.resize(DataController::MiJingRecords.size());
  for (std::size_t i = 0; i < DataController::YunYouRecords.size(); ++i) {
    const YunYouTime& r = DataController::YunYouRecords[i];
    CheckRecord(writes, r.id, Ids::kTripRecordSuffix, r, c.trips[i]);
  }
  for (std::size_t i = 0; i < DataController::LiLianRecords.size(); ++i) {
    const LiLianAttack& r = DataController::LiLianRecords[i];
    CheckRecord(writes, r.id, Ids::kTrainingRecordSuffix, r, c.areas[i]);
  }
  for (std::size_t i = 0; i < DataController::MiJingRecords.size(); ++i) {
    const MiJingTime& r = DataController::MiJingRecords[i];
    CheckRecord(writes, r.id, Ids::kRealmRecordSuffix, r, c.realms[i]);
  }
  return writes;
}

// "yyyy-mm-dd" of the day before a date, or nothing for a text that is not
// a date.
std::optional<std::string> DayBefore(const std::string& date) {
  const auto midnight = WallClock::ParseUtc(date + "T00:00:00Z");
  if (!midnight) return std::nullopt;
  return WallClock::FormatDate(*midnight - 86400);
}

// The date at the end of a daily key ("count.lingmai@2026-12-30"), or empty.
std::string_view DateOfDailyKey(std::string_view key) {
  const std::size_t at = key.rfind(Ids::kDailySeparator);
  if (at == std::string_view::npos) return {};
  const std::string_view date = key.substr(at + Ids::kDailySeparator.size());
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return {};
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (date[i] < '0' || date[i] > '9') return {};
  return date;
}

}  // namespace

void DataController::SetCommitHandler(CommitHandler handler) { CommitHook() = std::move(handler); }

void DataController::SweepDailyKeys() {
  // Daily keys carry their date: today's and yesterday's are kept (a day
  // may just have turned), every earlier one is removed with the next
  // commit. Keys of later days (a clock that was set back) stay.
  SaveSession& s = Session();
  const std::string today = Today();
  if (today == s.day) return;
  s.day = today;
  const std::optional<std::string> yesterday = DayBefore(today);
  if (!yesterday) return;
  std::vector<std::string> past;
  s.values.ForEachKey([&](std::string_view key) {
    const std::string_view date = DateOfDailyKey(key);
    if (!date.empty() && date < *yesterday) past.emplace_back(key);
  });
  for (const std::string& key : past) s.values.Remove(key);
  if (!past.empty()) engine::Log::Info(engine::Format("{0} daily keys of past days removed", past.size()));
}

void DataController::Commit(CommitKind kind) {
  SaveSession& s = Session();
  if (!s.store) return;  // nothing is written in this run
  const std::int64_t now = WallClock::NowUnixSeconds();
  const bool newSecond = now != s.lastCommitSecond;
  if (newSecond && kind != CommitKind::Close) SweepDailyKeys();

  // The last-exit time: now, or the time the pause set, but never earlier
  // than the time on file (a clock set back must not make the next start
  // pay offline time again for what was played).
  std::optional<std::int64_t> exitTime;
  if (kind == CommitKind::Whole || (kind == CommitKind::FrameEnd && newSecond)) {
    std::int64_t exit = now;
    if (kind == CommitKind::Whole) {
      if (const auto set = WallClock::ParseUtc(LastExitTime)) exit = std::max(exit, *set);
    }
    if (!s.storedExit || exit > *s.storedExit) exitTime = exit;
  }

  std::vector<RecordWrite> records = ChangedRecords();
  if (records.empty() && !exitTime && s.values.Dirty().empty() && s.damaged.empty()) {
    if (kind != CommitKind::Close) s.lastCommitSecond = now;
    return;
  }

  SaveStore& store = *s.store;
  std::string exitText = exitTime ? WallClock::FormatUtc(*exitTime) : std::string();
  bool ok = store.Begin();
  for (const SavedValues::Entry* entry : s.values.Dirty()) {
    if (!ok) break;
    ok = entry->second.present ? store.Put(entry->first, entry->second.ToStored()) : store.Remove(entry->first);
  }
  for (const DamagedValue& copy : s.damaged) {
    if (!ok) break;
    ok = store.Keep(copy);
  }
  for (const RecordWrite& write : records) {
    if (!ok) break;
    ok = store.Put(write.key, write.value);
  }
  if (ok && exitTime) ok = store.Put(Ids::kLastExitKey, StoredValue{SavedKind::Text, exitText});
  if (ok) ok = store.Commit();

  if (!ok) {
    // Nothing of this batch is on file; all of it stays marked and is
    // written again at the next frame end.
    store.Rollback();
    if (!s.failing) {
      s.failing = true;
      engine::Log::Error(engine::Format("save file {0}: saving failed ({1}); trying again every frame",
                                        store.File().string(), store.LastError()));
      SendToast(std::string(StateTexts::kSavingStopped));
    }
    return;
  }

  const std::size_t written =
      s.values.Dirty().size() + s.damaged.size() + records.size() + (exitTime ? 1 : 0);
  s.values.CommitDone();
  s.damaged.clear();
  for (RecordWrite& write : records) {
    write.committed();
    if (write.key == Ids::kGameClockKey)
      s.values.SetCommittedAmount(write.key, GameClock);
    else
      s.values.SetCommitted(write.key, std::move(write.value));
  }
  if (exitTime) {
    s.storedExit = exitTime;
    s.values.SetCommitted(Ids::kLastExitKey, StoredValue{SavedKind::Text, std::move(exitText)});
  }
  if (kind != CommitKind::Close) s.lastCommitSecond = now;
  if (s.failing) {
    s.failing = false;
    engine::Log::Info(engine::Format("save file {0} is saving again", store.File().string()));
    SendToast(std::string(StateTexts::kSavingWorksAgain));
  }
  if (CommitHook()) CommitHook()(written);
}

void DataController::EndFrame() { Commit(CommitKind::FrameEnd); }

void DataController::SaveAll() { Commit(CommitKind::Whole); }

}  // namespace TOLVE
