// DataController: the save file, typed saving and loading, SaveAll, LoadAll
// and the frame-end commit.

#include <climits>
#include <memory>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/NumberText.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "core/state/RecordJson.h"
#include "core/state/SavePath.h"
#include "core/state/SaveStore.h"
#include "core/state/StateTexts.h"
#include "core/state/WallClock.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

struct SaveFileState {
  std::unique_ptr<SaveStore> store;
  bool fileOpen = false;  // false: no store, or a store in memory only
  bool early = false;     // the store in memory was made by a use before any open
  std::optional<std::string> notice;
  std::int64_t lastCommitSecond = LLONG_MIN;
};

SaveFileState& S() {
  static SaveFileState state;
  return state;
}

constexpr std::string_view kTrue = "true";
constexpr std::string_view kFalse = "false";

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
  const std::int64_t seconds = static_cast<std::int64_t>(minutes) * 60;
  if (seconds > INT32_MAX) return INT32_MAX;
  if (seconds < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(seconds);
}

template <class T>
T LoadRecordOf(SaveStore& store, std::string_view key, const T& defaultValue) {
  const auto read = store.Read(key, SavedKind::Record);
  if (read.status != SaveStore::ReadStatus::Found) return defaultValue;
  if (!read.text) {
    store.KeepDamaged(key, SavedKind::Record, read.text, "empty record");
    return defaultValue;
  }
  RecordJson::Problems problems;
  T record = RecordJson::FromText(*read.text, defaultValue, problems);
  if (!problems.empty()) store.KeepDamaged(key, SavedKind::Record, read.text, JoinProblems(problems));
  return record;
}

}  // namespace

// ---- The save file ----------------------------------------------------------

SaveStore& DataController::Store() {
  if (!S().store) {
    engine::Log::Warning("game state used before the save file was opened; working in memory");
    S().store = SaveStore::OpenInMemory();
    S().early = true;
  }
  return *S().store;
}

void DataController::OpenSave(const std::filesystem::path& file) {
  CloseSave();
  SaveStore::OpenResult opened = SaveStore::Open(file);
  S().store = std::move(opened.store);
  S().early = false;
  S().fileOpen = opened.outcome != SaveStore::OpenOutcome::Unavailable;
  if (opened.outcome == SaveStore::OpenOutcome::MovedAside) S().notice = std::string(StateTexts::kSaveMovedAside);
  if (opened.outcome == SaveStore::OpenOutcome::Unavailable) S().notice = std::string(StateTexts::kSaveUnavailable);
  S().lastCommitSecond = WallClock::NowUnixSeconds();
}

void DataController::OpenSave() { OpenSave(DefaultSavePath()); }

void DataController::CloseSave() {
  if (S().store) S().store->Commit();
  S().store.reset();
  S().fileOpen = false;
}

bool DataController::IsSaveOpen() { return S().store != nullptr && S().fileOpen; }

std::optional<std::string> DataController::TakeStartupNotice() { return std::exchange(S().notice, std::nullopt); }

void DataController::Reset() {
  CloseSave();
  S() = SaveFileState();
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
  Store().Write(key, SavedKind::Text, std::string(value));
}

void DataController::SaveBool(std::string_view key, bool value) {
  Store().Write(key, SavedKind::Bool, std::string(value ? kTrue : kFalse));
}

void DataController::SaveInt(std::string_view key, std::int32_t value) {
  Store().Write(key, SavedKind::Int, NumberText::FormatInteger(value));
}

void DataController::SaveNumber(std::string_view key, const Number& value) {
  Store().Write(key, SavedKind::Number, RecordJson::ExactText(value));
}

void DataController::SaveRecord(std::string_view key, const PlayerInfo& value) {
  Store().Write(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const Setting& value) {
  Store().Write(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const YunYouTime& value) {
  Store().Write(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const LiLianAttack& value) {
  Store().Write(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const MiJingTime& value) {
  Store().Write(key, SavedKind::Record, RecordJson::ToText(value));
}
void DataController::SaveRecord(std::string_view key, const PaoShangInfo& value) {
  Store().Write(key, SavedKind::Record, RecordJson::ToText(value));
}

std::string DataController::LoadText(std::string_view key, std::string_view defaultValue) {
  const auto read = Store().Read(key, SavedKind::Text);
  if (read.status != SaveStore::ReadStatus::Found) return std::string(defaultValue);
  if (!read.text) {
    Store().KeepDamaged(key, SavedKind::Text, read.text, "empty text");
    return std::string(defaultValue);
  }
  return *read.text;
}

bool DataController::LoadBool(std::string_view key, bool defaultValue) {
  const auto read = Store().Read(key, SavedKind::Bool);
  if (read.status != SaveStore::ReadStatus::Found) return defaultValue;
  if (read.text && *read.text == kTrue) return true;
  if (read.text && *read.text == kFalse) return false;
  Store().KeepDamaged(key, SavedKind::Bool, read.text, "not true or false");
  return defaultValue;
}

std::int32_t DataController::LoadInt(std::string_view key, std::int32_t defaultValue) {
  const auto read = Store().Read(key, SavedKind::Int);
  if (read.status != SaveStore::ReadStatus::Found) return defaultValue;
  std::int32_t value = 0;
  if (read.text && NumberText::TryParseInteger(*read.text, value)) return value;
  Store().KeepDamaged(key, SavedKind::Int, read.text, "not a 32-bit whole number");
  return defaultValue;
}

Number DataController::LoadNumber(std::string_view key, const Number& defaultValue) {
  const auto read = Store().Read(key, SavedKind::Number);
  if (read.status != SaveStore::ReadStatus::Found) return defaultValue;
  Number value;
  if (RecordJson::ReadExact(read.text, value)) return value;
  Store().KeepDamaged(key, SavedKind::Number, read.text, "not an amount");
  return defaultValue;
}

PlayerInfo DataController::LoadRecord(std::string_view key, const PlayerInfo& defaultValue) {
  return LoadRecordOf(Store(), key, defaultValue);
}
Setting DataController::LoadRecord(std::string_view key, const Setting& defaultValue) {
  return LoadRecordOf(Store(), key, defaultValue);
}
YunYouTime DataController::LoadRecord(std::string_view key, const YunYouTime& defaultValue) {
  return LoadRecordOf(Store(), key, defaultValue);
}
LiLianAttack DataController::LoadRecord(std::string_view key, const LiLianAttack& defaultValue) {
  return LoadRecordOf(Store(), key, defaultValue);
}
MiJingTime DataController::LoadRecord(std::string_view key, const MiJingTime& defaultValue) {
  return LoadRecordOf(Store(), key, defaultValue);
}
PaoShangInfo DataController::LoadRecord(std::string_view key, const PaoShangInfo& defaultValue) {
  return LoadRecordOf(Store(), key, defaultValue);
}

// ---- Balances in the store --------------------------------------------------

void DataController::WriteBalance(std::string_view currencyId, const Number& value) {
  Store().Write(currencyId, SavedKind::Number, RecordJson::ExactText(value));
}

Number DataController::GetAmount(std::string_view currencyId) {
  std::string_view defaultText = NumberTexts::kZeroAmount;
  if (currencyId == Ids::kLevel || currencyId == Ids::kTradePermit)
    defaultText = Ids::kLevelDefault;
  else if (currencyId == Ids::kLingshi)
    defaultText = Ids::kStartingStones;

  SaveStore& store = Store();
  const auto read = store.Read(currencyId, SavedKind::Number);
  if (read.status != SaveStore::ReadStatus::Found) return Number(defaultText);
  Number balance;
  if (RecordJson::ReadExact(read.text, balance)) return balance;
  // A balance text that does not read counts as 0; the text itself is kept.
  store.KeepDamaged(currencyId, SavedKind::Number, read.text, "balance is not an amount");
  return Number(NumberTexts::kZeroAmount);
}

// ---- Whole state -------------------------------------------------------------

void DataController::WriteRecords(const std::string& lastExitText) {
  SaveRecord(Ids::kPlayerKey, Player);
  SaveRecord(Ids::kSettingsKey, Settings);
  SaveNumber(Ids::kGameClockKey, GameClock);
  SaveText(Ids::kLastExitKey, lastExitText);
  SaveRecord(Ids::kTradeRunKey, PaoShang);
  for (const YunYouTime& r : YunYouRecords) SaveRecord(r.id + std::string(Ids::kTripRecordSuffix), r);
  for (const LiLianAttack& r : LiLianRecords) SaveRecord(r.id + std::string(Ids::kTrainingRecordSuffix), r);
  for (const MiJingTime& r : MiJingRecords) SaveRecord(r.id + std::string(Ids::kRealmRecordSuffix), r);
}

void DataController::SaveAll() {
  // The last-exit time as set by the pause and quit path. While it still
  // holds an earlier time (the one loaded at start-up, say, when a sound
  // switch saves), the current time goes in instead: the stored time must
  // never fall back, or time spent playing would be paid again as offline
  // time after a crash.
  const std::int64_t now = WallClock::NowUnixSeconds();
  std::string lastExit = LastExitTime;
  const auto set = WallClock::ParseUtc(lastExit);
  if (!set || *set < now) lastExit = WallClock::FormatUtc(now);
  WriteRecords(lastExit);
  Store().Commit();
  S().lastCommitSecond = now;
}

void DataController::EndFrame() {
  if (!S().store) return;
  const std::int64_t now = WallClock::NowUnixSeconds();
  if (!S().store->HasUncommittedWrites() && now == S().lastCommitSecond) return;
  WriteRecords(WallClock::FormatUtc(now));
  S().store->Commit();
  S().lastCommitSecond = now;
}

void DataController::LoadAll() {
  // The game's own file, even when something used the state too early and
  // got a store in memory.
  if (!S().store || S().early) OpenSave();
  const std::int64_t now = WallClock::NowUnixSeconds();

  OpenPopupCount = 0;
  ChallengeRunning = false;
  Player = LoadRecord(Ids::kPlayerKey, PlayerInfo(true, 1, now));
  Settings = LoadRecord(Ids::kSettingsKey, Setting(true, true));
  GameClock = LoadNumber(Ids::kGameClockKey, Number());
  LastExitTime = LoadText(Ids::kLastExitKey, Texts::kBlank);
  PaoShang = LoadRecord(Ids::kTradeRunKey, PaoShangInfo(Number(3000)));

  // One record per config row, at the row's index; records of rows that are
  // gone stay in the file unread.
  YunYouRecords.clear();
  for (const YunYouData& row : GlobalConfig::YunYouConfig) {
    YunYouTime record = LoadRecord(row.id + std::string(Ids::kTripRecordSuffix), YunYouTime(row.id, false));
    record.id = row.id;
    YunYouRecords.push_back(std::move(record));
  }

  LiLianRecords.clear();
  for (const LiLianData& area : GlobalConfig::LiLianConfig) {
    const std::string firstId = area.enemys.empty() ? std::string() : area.enemys.front();
    const LiLianEnemyData* first = nullptr;
    for (const LiLianEnemyData& enemy : GlobalConfig::LiLianEnemyConfig) {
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
    LiLianAttack record =
        LoadRecord(area.id + std::string(Ids::kTrainingRecordSuffix), LiLianAttack(area.id, 0, enemy));
    record.id = area.id;
    LiLianRecords.push_back(std::move(record));
  }

  MiJingRecords.clear();
  for (const MiJingData& row : GlobalConfig::MiJingConfig) {
    MiJingTime record = LoadRecord(row.id + std::string(Ids::kRealmRecordSuffix),
                                   MiJingTime(row.id, 10, CooldownSeconds(row.cooldownMintue)));
    record.id = row.id;
    MiJingRecords.push_back(std::move(record));
  }

  CurrentPopup = PopupType::GameUI;
  S().lastCommitSecond = now;
}

}  // namespace TOLVE
