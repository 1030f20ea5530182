// DataController: claiming and opening the save file, typed saving and
// loading on the values in memory, balances, LoadAll and Reset.

#include <unistd.h>

#include <climits>
#include <memory>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/NumberText.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "core/state/RecordJson.h"
#include "core/state/RecordSnapshot.h"
#include "core/state/SavePath.h"
#include "core/state/SaveSession.h"
#include "core/state/StateTexts.h"
#include "core/state/WallClock.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

// The one session of the process, made on the first call. Reset assigns a fresh value over the
// same object, so a reference taken from here stays valid across it.
SaveSession& Session() {
  static SaveSession session;
  return session;
}

namespace {

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

// The separator goes between entries only: "a" and "b" give "a; b", and an empty list gives an
// empty text.
std::string JoinProblems(const RecordJson::Problems& problems) {
  std::string out;
  for (const std::string& p : problems) {
    if (!out.empty()) out += "; ";
    out += p;
  }
  return out;
}

// Minutes to seconds without overflow: a cooldown beyond the 32-bit range
// stands at the largest value.
std::int32_t CooldownSeconds(std::int32_t minutes) {
  // The cast comes before the multiplication, so the product is made in 64 bits: 40000000 minutes
  // give 2400000000 seconds, above the 32-bit limit of 2147483647, and that limit is returned.
  const std::int64_t seconds = static_cast<std::int64_t>(minutes) * 60;
  if (seconds > INT32_MAX) return INT32_MAX;
  if (seconds < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(seconds);
}

// A value that cannot be read as asked: logged once per key in this run, and
// a copy goes into the file's damaged table with the next commit (before
// anything written over it can reach the file).
void KeepDamaged(std::string_view key, SavedKind kind, const std::optional<std::string>& text,
                 std::string_view reason) {
  SaveSession& s = Session();
  // The warning goes by key alone, while the copy below goes by key, kind and text. A key that
  // turns up with a second bad text is therefore kept again but not logged again.
  if (s.reported.insert(std::string(key)).second) {
    engine::Log::Warning(engine::Format("save value \"{0}\" could not be read ({1}); a copy is kept", key, reason));
  }
  // Commit empties the list of waiting copies but leaves this set alone, so reading the same bad
  // value after a commit does not queue it a second time.
  if (!s.damagedKept.emplace(std::string(key), kind, text).second) return;
  s.damaged.push_back(DamagedValue{std::string(key), kind, text, std::string(reason),
                                   WallClock::FormatUtc(WallClock::NowUnixSeconds())});
}

// The value under the key when it was saved with this kind. A value of
// another kind counts as absent for the caller, with a copy kept.
const MemoryValue* ReadAs(std::string_view key, SavedKind kind) {
  const MemoryValue* value = Session().values.Find(key);
  if (value == nullptr) return nullptr;
  if (value->kind != kind) {
    // The copy is filed under the kind the value was saved with, not the kind that was asked for.
    KeepDamaged(key, value->kind, value->ToStored().text,
                engine::Format("saved as {0}, read as {1}", SavedKindName(value->kind), SavedKindName(kind)));
    return nullptr;
  }
  return value;
}

// A record under the key, read over the default. `clean`: it was there and
// read back whole.
template <class T>
T ReadRecord(std::string_view key, const T& defaultValue, bool* clean = nullptr) {
  // Cleared first, so each early return leaves it false and LoadAll can pass the same flag to one
  // call after another.
  if (clean != nullptr) *clean = false;
  const MemoryValue* value = ReadAs(key, SavedKind::Record);
  if (value == nullptr) return defaultValue;
  if (!value->text) {
    KeepDamaged(key, SavedKind::Record, value->text, "empty record");
    return defaultValue;
  }
  RecordJson::Problems problems;
  T record = RecordJson::FromText(*value->text, defaultValue, problems);
  if (!problems.empty()) {
    // The record is still returned, with whatever could be read laid over the default. Because
    // `clean` stays false, LoadAll takes no committed copy and the next commit writes the record
    // out whole, after the damaged text has been kept.
    KeepDamaged(key, SavedKind::Record, value->text, JoinProblems(problems));
  } else if (clean != nullptr) {
    *clean = true;
  }
  return record;
}

// The balance defaults, made once.
const Number& DefaultBalance(std::string_view currencyId) {
  static const Number kLevelDefault(Ids::kLevelDefault);
  static const Number kStartingStones(Ids::kStartingStones);
  static const Number kZero(NumberTexts::kZeroAmount);
  // These are the balances of currencies with nothing stored yet; an id that is none of the three
  // starts at zero.
  if (currencyId == Ids::kLevel || currencyId == Ids::kTradePermit) return kLevelDefault;
  if (currencyId == Ids::kLingshi) return kStartingStones;
  return kZero;
}

// Looks the value up directly instead of through ReadAs, so a missing, mistyped or unreadable time
// simply gives nothing, with no warning and no damaged copy. Commit then has no earlier time to
// compare with and accepts whatever exit time it works out.
std::optional<std::int64_t> StoredExitTime() {
  const MemoryValue* value = Session().values.Find(Ids::kLastExitKey);
  if (value == nullptr || value->kind != SavedKind::Text || !value->text) return std::nullopt;
  return WallClock::ParseUtc(*value->text);
}

}  // namespace

// ---- The save file ----------------------------------------------------------

void DataController::NoteUse() {
  SaveSession& s = Session();
  // Warns once: the flag stops further messages until OpenSave clears it. OpenSave also clears the
  // values, so what was put in memory before the file was opened does not carry over into it.
  if (s.state != SaveState::NotOpened || s.usedBeforeOpen) return;
  engine::Log::Warning("game state used before the save file was opened; working in memory");
  s.usedBeforeOpen = true;
}

// Takes the lock ahead of OpenSave, which finds it held and does not ask again. False means just
// one thing, that another game holds the file. When the lock fails for a different reason the
// answer is still true, and OpenSave then tries once more and falls back to reading only.
bool DataController::ClaimSave(const std::filesystem::path& file) {
  SaveSession& s = Session();
  if (s.lock.Holds(file)) return true;
  std::error_code ec;
  // The error code keeps create_directories from throwing; it is not looked at, so a failure here
  // does not stop the attempt to lock.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return SaveLock::Acquire(file, s.lock) != SaveLock::Result::HeldElsewhere;
}

bool DataController::ClaimSave() { return ClaimSave(DefaultSavePath()); }

void DataController::OpenSave(const std::filesystem::path& file) {
  // Must come before the clearing below: closing commits what is still waiting to the old store,
  // and cleared values could no longer be written there.
  CloseSave();
  SaveSession& s = Session();
  s.values.Clear();
  s.committed = CommittedRecords();
  s.damaged.clear();
  s.damagedKept.clear();
  s.reported.clear();
  s.usedBeforeOpen = false;
  s.failing = false;
  // A frame end within this same second then neither sweeps daily keys nor writes an exit time;
  // both start with the next second.
  s.lastCommitSecond = WallClock::NowUnixSeconds();

  bool claimed = s.lock.Holds(file);
  if (!claimed) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const SaveLock::Result result = SaveLock::Acquire(file, s.lock);
    if (result == SaveLock::Result::HeldElsewhere) {
      engine::Log::Error(engine::Format("save file {0} is in use by another running game; it is not touched",
                                        file.string()));
      // No store is set on this path, so Commit returns at once and the run goes on in memory with
      // empty values.
      s.state = SaveState::AlreadyRunning;
      s.notice = std::string(StateTexts::kAlreadyRunning);
      return;
    }
    claimed = result == SaveLock::Result::Held;
    if (!claimed) engine::Log::Warning(engine::Format("save file {0} cannot be claimed; it is only read", file.string()));
  }

  // Without the claim the store is asked to open for reading only, since another process could not
  // be kept out.
  SaveStore::OpenResult opened = SaveStore::Open(file, !claimed);
  s.store = std::move(opened.store);
  // CloseSave compares this with its own process id to tell the game that opened the file from a
  // forked copy.
  s.storeOwner = getpid();
  s.values.Replace(std::move(opened.values));
  // Reads from the values in memory, so it has to follow Replace. Commit uses it as the lower
  // bound for later exit times.
  s.storedExit = StoredExitTime();
  // Opened is the one outcome without a message for the player; the other three leave a notice for
  // TakeStartupNotice.
  switch (opened.outcome) {
    case SaveStore::OpenOutcome::Opened:
      s.state = SaveState::Opened;
      break;
    case SaveStore::OpenOutcome::MovedAside:
      s.state = SaveState::MovedAside;
      s.notice = std::string(StateTexts::kSaveMovedAside);
      break;
    case SaveStore::OpenOutcome::ReadOnly:
      s.state = SaveState::ReadOnly;
      s.notice = std::string(StateTexts::kSaveReadOnly);
      break;
    case SaveStore::OpenOutcome::Unavailable:
      s.state = SaveState::Unavailable;
      s.notice = std::string(StateTexts::kSaveUnavailable);
      break;
  }
}

void DataController::OpenSave() { OpenSave(DefaultSavePath()); }

// Changes still waiting are committed by CloseSave before the store goes. The values stay in
// memory and can be used as before, but with no store later commits do nothing.
void DataController::PlayWithoutSave() {
  CloseSave();
  SaveSession& s = Session();
  engine::Log::Error("the stored save cannot be loaded; progress is not saved in this run");
  s.state = SaveState::Unavailable;
  s.notice = std::string(StateTexts::kSaveUnavailable);
}

void DataController::CloseSave() {
  SaveSession& s = Session();
  // Makes a second call harmless, and lets OpenSave, PlayWithoutSave and Reset call this without
  // checking first.
  if (!s.store) return;
  if (s.storeOwner != getpid()) {
    // A copy made by fork: the connection belongs to the game that opened it.
    s.store->Abandon();
  } else {
    // The closing kind writes changed values and records, but neither sweeps daily keys nor moves
    // the last-exit time. The lock also stays held; Reset is what releases it.
    Commit(CommitKind::Close);
  }
  s.store.reset();
}

// A store may exist and still not count as open: in the read-only state the answer is false. A
// save that was moved aside does count.
bool DataController::IsSaveOpen() {
  const SaveSession& s = Session();
  return s.store != nullptr && (s.state == SaveState::Opened || s.state == SaveState::MovedAside);
}

DataController::SaveState DataController::GetSaveState() { return Session().state; }

// Hands the notice over once; the next call gives nothing until a new notice is set.
std::optional<std::string> DataController::TakeStartupNotice() { return std::exchange(Session().notice, std::nullopt); }

void DataController::Reset() {
  // Has to run before anything below. The closing commit compares the live records with their
  // committed copies, so records reset earlier would be written over the player's save as
  // defaults. The toast and commit handlers are also still in place to hear of that commit.
  CloseSave();
  // The claim is given up only after the last write to the file.
  Session().lock.Release();
  Session() = SaveSession();
  Player = PlayerInfo();
  Settings = Setting();
  PaoShang = PaoShangInfo();
  GameClock = Number();
  LastExitTime.clear();
  YunYouRecords.clear();
  LiLianRecords.clear();
  MiJingRecords.clear();
  CurrentPopup = PopupType::None;
  OpenPopupCount = 0;
  ChallengeRunning = false;
  OfflineChecked = false;
  SetToastHandler(nullptr);
  SetNoticeHandler(nullptr);
  SetCommitHandler(nullptr);
  for (engine::Event<>* e : {&MainClicked, &ChallengeTapped, &YunYouChanged, &LiLianChanged, &DaoLvChanged,
                             &ChallengeListChanged, &PopupClosed, &ClickBonusChanged, &PaoShangStarted,
                             &PaoShangEventResolved, &PaoShangCapacityBought, &PaoShangExtended,
                             &PaoShangGoodsChanged, &PaoShangSettled, &XianYuChanged})
    e->Clear();
  CurrencySet.Clear();
  CurrencyChanged.Clear();
  RewardObtained.Clear();
}

// ---- Typed values -----------------------------------------------------------

void DataController::SaveText(std::string_view key, std::string_view value) {
  // Like the other Save methods, this changes the value in memory only; the file gets it with the
  // next commit.
  NoteUse();
  Session().values.PutText(key, SavedKind::Text, std::string(value));
}

void DataController::SaveBool(std::string_view key, bool value) {
  NoteUse();
  Session().values.PutText(key, SavedKind::Bool, std::string(value ? kTrue : kFalse));
}

void DataController::SaveInt(std::string_view key, std::int32_t value) {
  NoteUse();
  Session().values.PutText(key, SavedKind::Int, NumberText::FormatInteger(value));
}

void DataController::SaveNumber(std::string_view key, const Number& value) {
  NoteUse();
  // Held as an amount instead of text, so LoadNumber and ChangeBalance can work on it without
  // parsing.
  Session().values.PutAmount(key, value);
}

void DataController::SaveRecord(std::string_view key, const PlayerInfo& value) {
  NoteUse();
  // The record is turned into text at once, so later changes to the caller's object do not reach
  // the saved value. The other overloads differ only in the record type.
  Session().values.PutText(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const Setting& value) {
  NoteUse();
  Session().values.PutText(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const YunYouTime& value) {
  NoteUse();
  Session().values.PutText(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const LiLianAttack& value) {
  NoteUse();
  Session().values.PutText(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const MiJingTime& value) {
  NoteUse();
  Session().values.PutText(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const PaoShangInfo& value) {
  NoteUse();
  Session().values.PutText(key, SavedKind::Record, RecordJson::ToText(value));
}

std::string DataController::LoadText(std::string_view key, std::string_view defaultValue) {
  const MemoryValue* value = ReadAs(key, SavedKind::Text);
  if (value == nullptr) return std::string(defaultValue);
  if (!value->text) {
    KeepDamaged(key, SavedKind::Text, value->text, "empty text");
    return std::string(defaultValue);
  }
  return *value->text;
}

bool DataController::LoadBool(std::string_view key, bool defaultValue) {
  const MemoryValue* value = ReadAs(key, SavedKind::Bool);
  if (value == nullptr) return defaultValue;
  // Only the exact words SaveBool writes are accepted; "True" or "1" gives the default, with a
  // copy kept.
  if (value->text && *value->text == kTrue) return true;
  if (value->text && *value->text == kFalse) return false;
  KeepDamaged(key, SavedKind::Bool, value->text, "not true or false");
  return defaultValue;
}

std::int32_t DataController::LoadInt(std::string_view key, std::int32_t defaultValue) {
  const MemoryValue* value = ReadAs(key, SavedKind::Int);
  if (value == nullptr) return defaultValue;
  std::int32_t out = 0;
  // A text such as "3000000000" is beyond the 32-bit range, so the caller gets the default and the
  // text is kept as damaged.
  if (value->text && NumberText::TryParseInteger(*value->text, out)) return out;
  KeepDamaged(key, SavedKind::Int, value->text, "not a 32-bit whole number");
  return defaultValue;
}

Number DataController::LoadNumber(std::string_view key, const Number& defaultValue) {
  const MemoryValue* value = ReadAs(key, SavedKind::Number);
  if (value == nullptr) return defaultValue;
  if (value->amountReadable) return value->amount;
  KeepDamaged(key, SavedKind::Number, value->text, "not an amount");
  return defaultValue;
}

PlayerInfo DataController::LoadRecord(std::string_view key, const PlayerInfo& defaultValue) {
  // No `clean` flag is passed, so a caller cannot tell a default from a stored record; LoadAll
  // needs to know and calls ReadRecord itself.
  return ReadRecord(key, defaultValue);
}
Setting DataController::LoadRecord(std::string_view key, const Setting& defaultValue) {
  return ReadRecord(key, defaultValue);
}
YunYouTime DataController::LoadRecord(std::string_view key, const YunYouTime& defaultValue) {
  return ReadRecord(key, defaultValue);
}
LiLianAttack DataController::LoadRecord(std::string_view key, const LiLianAttack& defaultValue) {
  return ReadRecord(key, defaultValue);
}
MiJingTime DataController::LoadRecord(std::string_view key, const MiJingTime& defaultValue) {
  return ReadRecord(key, defaultValue);
}
PaoShangInfo DataController::LoadRecord(std::string_view key, const PaoShangInfo& defaultValue) {
  return ReadRecord(key, defaultValue);
}

// ---- Balances -----------------------------------------------------------------

void DataController::WriteBalance(std::string_view currencyId, const Number& value) {
  NoteUse();
  Session().values.PutAmount(currencyId, value);
}

Number DataController::GetAmount(std::string_view currencyId) {
  const MemoryValue* value = ReadAs(currencyId, SavedKind::Number);
  // A balance that is absent, or saved as another kind, stands at the currency's starting value.
  // One saved as an amount that does not read is handled below and does not get the starting value
  // again.
  if (value == nullptr) return DefaultBalance(currencyId);
  if (value->amountReadable) return value->amount;
  // A balance text that does not read counts as 0; the text itself is kept.
  KeepDamaged(currencyId, SavedKind::Number, value->text, "balance is not an amount");
  return DefaultBalance("");
}

void DataController::ChangeBalance(const Currency& change, bool add) {
  // The balance is changed where it is held; only a balance that is not
  // held yet (or does not read) takes the long way.
  if (Number* held = Session().values.AmountToChange(change.currency)) {
    *held = add ? Number::Add(*held, change.count) : Number::Subtract(*held, change.count);
    return;
  }
  // A currency that was never saved begins from its default: spending 5 of kLingshi stores
  // kStartingStones less 5. From then on the stored balance counts, not the default.
  const Number before = GetAmount(change.currency);
  WriteBalance(change.currency, add ? Number::Add(before, change.count) : Number::Subtract(before, change.count));
}

// ---- Whole state -------------------------------------------------------------

void DataController::LoadAll() {
  // The game's own file, even when something used the state too early and
  // worked in memory.
  SaveSession& s = Session();
  if (s.state == SaveState::NotOpened || s.usedBeforeOpen) OpenSave();
  const std::int64_t now = WallClock::NowUnixSeconds();
  CommittedRecords& committed = s.committed;
  // A record without a committed copy counts as changed. Starting from none means only records
  // that read back whole are skipped by the next commit.
  committed = CommittedRecords();
  bool clean = false;

  OpenPopupCount = 0;
  ChallengeRunning = false;
  // On a first run the key is absent, so the default is used, `clean` is false and the new player
  // is written with the next commit.
  Player = ReadRecord(Ids::kPlayerKey, PlayerInfo(true, 1, now), &clean);
  if (clean) committed.player = Player;
  Settings = ReadRecord(Ids::kSettingsKey, Setting(true, true), &clean);
  if (clean) committed.settings = Settings;
  GameClock = LoadNumber(Ids::kGameClockKey, Number());
  // LoadNumber does not say whether it fell back to its default, so the same conditions are tested
  // again here. Otherwise a default clock would pass for the one on file and not be written.
  if (const MemoryValue* v = s.values.Find(Ids::kGameClockKey); v && v->kind == SavedKind::Number && v->amountReadable)
    committed.gameClock = GameClock;
  LastExitTime = LoadText(Ids::kLastExitKey, Texts::kBlank);
  PaoShang = ReadRecord(Ids::kTradeRunKey, PaoShangInfo(Number(3000)), &clean);
  // The copy must not share anything with the run in play, or a later change would show in both
  // and the commit would see no difference.
  if (clean) committed.paoShang = RecordJson::DeepCopy(PaoShang);

  // One record per config row, at the row's index; records of rows that are
  // gone stay in the file unread.
  YunYouRecords.clear();
  committed.trips.clear();
  for (const YunYouData& row : GlobalConfig::YunYouConfig) {
    YunYouTime record = ReadRecord(row.id + std::string(Ids::kTripRecordSuffix), YunYouTime(row.id, false), &clean);
    // An empty entry is added for a record that did not read clean, so copies and records keep the
    // same index. The copy is taken before the id is set below, so it still shows what the file
    // holds.
    committed.trips.push_back(clean ? std::optional(record) : std::nullopt);
    // Commit builds the key from the record's own id, so the id must be that of the row the record
    // was read under, whatever the stored text said.
    record.id = row.id;
    YunYouRecords.push_back(std::move(record));
  }

  LiLianRecords.clear();
  committed.areas.clear();
  for (const LiLianData& area : GlobalConfig::LiLianConfig) {
    const std::string firstId = area.enemys.empty() ? std::string() : area.enemys.front();
    const LiLianEnemyData* first = nullptr;
    for (const LiLianEnemyData& enemy : GlobalConfig::LiLianEnemyConfig) {
      // The test for an empty list keeps an area without enemies from matching a table row whose
      // id is empty.
      if (!area.enemys.empty() && enemy.id == firstId) {
        first = &enemy;
        break;
      }
    }
    LiLianEnemyData enemy;
    if (first != nullptr) {
      enemy = *first;
    } else {
      // The area cannot be fought: an enemy without hit points or rewards
      // stands in, so the lists still line up with the table.
      engine::Log::Error(engine::Format("training area {0}: first enemy \"{1}\" is not in the enemy table",
                                        area.id, firstId));
      enemy.id = firstId;
    }
    // The enemy from the table is only part of the default; a stored record is read over it.
    LiLianAttack record =
        ReadRecord(area.id + std::string(Ids::kTrainingRecordSuffix), LiLianAttack(area.id, 0, enemy), &clean);
    committed.areas.push_back(clean ? std::optional(record) : std::nullopt);
    record.id = area.id;
    LiLianRecords.push_back(std::move(record));
  }

  MiJingRecords.clear();
  committed.realms.clear();
  for (const MiJingData& row : GlobalConfig::MiJingConfig) {
    // The table gives minutes and the record takes seconds, so a row with 30 starts at 1800.
    MiJingTime record = ReadRecord(row.id + std::string(Ids::kRealmRecordSuffix),
                                   MiJingTime(row.id, 10, CooldownSeconds(row.cooldownMintue)), &clean);
    committed.realms.push_back(clean ? std::optional(record) : std::nullopt);
    record.id = row.id;
    MiJingRecords.push_back(std::move(record));
  }

  CurrentPopup = PopupType::GameUI;
  s.lastCommitSecond = now;
  // Removes the old keys from memory only; the file follows with the next commit. After this the
  // sweep does nothing until the date changes.
  SweepDailyKeys();
}

}  // namespace TOLVE
