#pragma once
// DataController: the one holder of the player's game state and the only
// part of the game that talks to the save file. A static class.
//
// While the game runs the state lives in memory and is the truth: the
// records as fields, and every value saved under a key (balances, obtained
// flags, daily counters, the screens' own keys) in a map filled once from
// the save file when it is opened. Reads never touch the file. Balances are
// held as exact amounts.
//
// Saving is crash-consistent. Each change of a keyed value marks its key;
// EndFrame(), called by the application loop after every frame, writes the
// marked keys and the records that differ from what was last committed, in
// one transaction, whenever anything changed in the frame and at least once
// a second with the time as the last-exit time. A write or commit that fails
// leaves the file as it was and everything still marked, to be written at
// the next frame end: a kill at any moment loses at most the last frame, and
// a payment is never saved without what it bought. The player is told once
// when saving stops working and once when it works again. SaveAll() (pause,
// quit, sound toggles) commits the same way at once.
//
// One running game per save: the save file is claimed with a lock for the
// whole run. A save that another running game holds is not touched.
//
// The scene controller is reached through hooks (toast, currency notice,
// commit done); an unset hook does nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigEnums.h"
#include "core/state/LiLianAttack.h"
#include "core/state/MiJingTime.h"
#include "core/state/PaoShangInfo.h"
#include "core/state/PlayerInfo.h"
#include "core/state/PopupType.h"
#include "core/state/RewardType.h"
#include "core/state/Setting.h"
#include "core/state/YunYouTime.h"
#include "engine/base/Event.h"

namespace TOLVE {

namespace detail {
template <class T>
concept SavedText = std::is_convertible_v<const T&, std::string_view>;
template <class T>
inline constexpr bool kIsSavedRecord =
    std::is_same_v<T, PlayerInfo> || std::is_same_v<T, Setting> || std::is_same_v<T, YunYouTime> ||
    std::is_same_v<T, LiLianAttack> || std::is_same_v<T, MiJingTime> || std::is_same_v<T, PaoShangInfo>;
}  // namespace detail

class DataController {
 public:
  DataController() = delete;

  // ---- State (filled by LoadAll) -----------------------------------------
  static inline PlayerInfo Player;
  static inline Setting Settings;
  static inline PaoShangInfo PaoShang;
  // Seconds of play; a game year is 60 s, a month 5 s.
  static inline Number GameClock;
  // The last-exit time read at start-up (ISO-8601 UTC, or blank on a first
  // start); the pause and quit path sets it before SaveAll.
  static inline std::string LastExitTime;
  static inline std::vector<YunYouTime> YunYouRecords;      // one per YunYouConfig row
  static inline std::vector<LiLianAttack> LiLianRecords;    // one per LiLianConfig row
  static inline std::vector<MiJingTime> MiJingRecords;      // one per MiJingConfig row
  // Not saved.
  static inline PopupType CurrentPopup = PopupType::None;
  static inline std::int32_t OpenPopupCount = 0;
  static inline bool ChallengeRunning = false;

  // ---- Events (raised only when they have a listener) ---------------------
  static inline engine::Event<> MainClicked;
  static inline engine::Event<> ChallengeTapped;
  static inline engine::Event<> YunYouChanged;
  static inline engine::Event<> LiLianChanged;
  static inline engine::Event<> DaoLvChanged;
  static inline engine::Event<> ChallengeListChanged;
  static inline engine::Event<> PopupClosed;
  static inline engine::Event<> ClickBonusChanged;
  static inline engine::Event<Currency> CurrencySet;      // the value set
  static inline engine::Event<Currency> CurrencyChanged;  // the change as passed in
  static inline engine::Event<RewardType> RewardObtained;
  static inline engine::Event<> PaoShangStarted;
  static inline engine::Event<> PaoShangEventResolved;
  static inline engine::Event<> PaoShangCapacityBought;
  static inline engine::Event<> PaoShangExtended;
  static inline engine::Event<> PaoShangGoodsChanged;
  static inline engine::Event<> PaoShangSettled;
  static inline engine::Event<> XianYuChanged;

  // ---- The save file -------------------------------------------------------
  enum class SaveState {
    NotOpened,       // no file opened yet (any use works in memory)
    Opened,          // the file is read and written
    MovedAside,      // the file was damaged, kept aside, and a fresh one started
    ReadOnly,        // the file was read but cannot be written: progress is not kept
    Unavailable,     // no file can be used here: progress is not kept
    AlreadyRunning,  // another running game holds the save; it is not touched
  };

  // Claims the save file (DefaultSavePath() when none is given) for this
  // process: a lock held until the process ends. False only when another
  // running game holds it. OpenSave claims the file it opens as well.
  static bool ClaimSave(const std::filesystem::path& file);
  static bool ClaimSave();
  // Opens the save file (DefaultSavePath() when none is given) and reads all
  // of it, after committing and closing any open one. A damaged file is set
  // aside and a fresh one started; a file that cannot be written is read and
  // played without saving; a file that another game holds is not touched.
  // TakeStartupNotice() then has a message for the player. LoadAll opens the
  // default file when no file is open. Any use of the state before that
  // (which the game never makes) works in memory and LoadAll replaces it.
  static void OpenSave(const std::filesystem::path& file);
  static void OpenSave();
  // Plays this run without a save file, as when none can be used: no file is
  // opened or written, and TakeStartupNotice() tells the player that
  // progress is not kept. For a platform whose stored files could not be
  // loaded, so that an empty save is never written over them.
  static void PlayWithoutSave();
  // Commits the changes of the frame so far (without a new last-exit time)
  // and closes the save file. The claim on it is kept.
  static void CloseSave();
  // A save file is open for writing (its commits may be failing for now;
  // the player is told when they do).
  static bool IsSaveOpen();
  static SaveState GetSaveState();
  // The message for the player about the save file, once; nothing when all
  // is well.
  static std::optional<std::string> TakeStartupNotice();

  // The frame-end commit: when anything changed during the frame, or the UTC
  // second has changed since the last commit, writes the changed keys and
  // records (with the current UTC time as the last-exit time) and commits.
  // The in-memory LastExitTime is left as loaded.
  static void EndFrame();

  // Saves a value under a key: a bool, a 32-bit integer, a text, a Number or
  // one of the saved records.
  template <class T>
  static void Save(std::string_view key, const T& value) {
    if constexpr (detail::SavedText<T>) {
      SaveText(key, std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      SaveBool(key, value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      SaveInt(key, value);
    } else if constexpr (std::is_same_v<T, Number>) {
      SaveNumber(key, value);
    } else {
      static_assert(detail::kIsSavedRecord<T>, "only bool, int32, text, Number and the saved records are saved");
      SaveRecord(key, value);
    }
  }

  // The value under a key, or the default when the key is absent. A value
  // saved with another type, or one that cannot be read, gives the default
  // (a record: the default with whatever could be read); it is logged and a
  // copy is kept in the save file. A text default returns std::string.
  template <class T>
  static auto Load(std::string_view key, const T& defaultValue) {
    if constexpr (detail::SavedText<T>) {
      return LoadText(key, std::string_view(defaultValue));
    } else if constexpr (std::is_same_v<T, bool>) {
      return LoadBool(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      return LoadInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, Number>) {
      return LoadNumber(key, defaultValue);
    } else {
      static_assert(detail::kIsSavedRecord<T>, "only bool, int32, text, Number and the saved records are loaded");
      return LoadRecord(key, defaultValue);
    }
  }

  static bool IsObtained(std::string_view key);
  // Saves true under the key, then raises RewardObtained.
  static void MarkObtained(std::string_view key, RewardType type);

  // Commits at once every change and the last-exit time: the later of the
  // time set in LastExitTime and now, never earlier than the time on file.
  static void SaveAll();
  // Builds the whole state from the save file and the config tables (which
  // must be loaded first).
  static void LoadAll();

  // ---- Balances ------------------------------------------------------------
  static Number GetAmount(std::string_view currencyId);
  static void SetAmount(const Currency& value);
  static void Add(const Currency& change, PopupType source);
  static void Spend(const Currency& change, PopupType source);
  // Shows the not-enough toast itself when the balance is short.
  static bool CanAfford(const Currency& price);
  // The balance covers the price; no toast (rules use this and report the
  // shortfall to the screen).
  static bool HasEnough(const Currency& price);
  // The first of the prices, each against the whole balance, that is not
  // covered; nothing when all are.
  static std::optional<Currency> FirstShort(const std::vector<Currency>& prices);
  // Each entry against the whole balance, in order; stops at the first that
  // fails (one toast at most).
  static bool CanAffordAll(const std::vector<Currency>& prices);

  // ---- Formulas ------------------------------------------------------------
  static Number GetUpgradeCost(std::string_view currencyId);
  static Number GetBaseClickExp();
  static float GetClickBonus();
  static Number GetClickExp();
  static Number GetExpPerSecond();
  // Whole minutes since the last exit, 0 to 720; 0 after the first call of
  // the process, on a first start and when the last exit lies ahead.
  static std::int32_t GetOfflineMinutes();
  // low .. high, low the likeliest (weight n) and high the rarest (weight 1).
  static std::int32_t RollWeighted(std::int32_t low, std::int32_t high);
  static std::string GetGradeLabel(std::int32_t value);

  // ---- Daily counters and settings ----------------------------------------
  static void AddMissionProgress(MissionType type);
  static std::int32_t GetMissionProgress(MissionType type);
  // Today's local date as daily keys use it (yyyy-mm-dd).
  static std::string Today();
  static void ToggleSound();
  static void ToggleMusic();

  // ---- Hooks to the scene controller ----------------------------------------
  using ToastHandler = std::function<void(std::string)>;
  using NoticeHandler = std::function<void(Currency, bool)>;
  // The number of values the commit wrote (removals included).
  using CommitHandler = std::function<void(std::size_t)>;
  static void SetToastHandler(ToastHandler handler);
  static void SetNoticeHandler(NoticeHandler handler);
  // Called after every commit that reached the save file (and only then).
  static void SetCommitHandler(CommitHandler handler);
  // Shows a toast / queues a floating currency notice (gain or loss).
  static void SendToast(const std::string& text);
  static void SendCurrencyNotice(const Currency& change, bool gain);

  // Back to the state of a new process: the save closed (after a commit) and
  // its claim given up, every field, hook and listener cleared, offline
  // minutes not yet taken.
  static void Reset();

 private:
  enum class CommitKind { FrameEnd, Whole, Close };
  static void Commit(CommitKind kind);
  static void NoteUse();
  static void SweepDailyKeys();

  static void SaveText(std::string_view key, std::string_view value);
  static void SaveBool(std::string_view key, bool value);
  static void SaveInt(std::string_view key, std::int32_t value);
  static void SaveNumber(std::string_view key, const Number& value);
  static void SaveRecord(std::string_view key, const PlayerInfo& value);
  static void SaveRecord(std::string_view key, const Setting& value);
  static void SaveRecord(std::string_view key, const YunYouTime& value);
  static void SaveRecord(std::string_view key, const LiLianAttack& value);
  static void SaveRecord(std::string_view key, const MiJingTime& value);
  static void SaveRecord(std::string_view key, const PaoShangInfo& value);

  static std::string LoadText(std::string_view key, std::string_view defaultValue);
  static bool LoadBool(std::string_view key, bool defaultValue);
  static std::int32_t LoadInt(std::string_view key, std::int32_t defaultValue);
  static Number LoadNumber(std::string_view key, const Number& defaultValue);
  static PlayerInfo LoadRecord(std::string_view key, const PlayerInfo& defaultValue);
  static Setting LoadRecord(std::string_view key, const Setting& defaultValue);
  static YunYouTime LoadRecord(std::string_view key, const YunYouTime& defaultValue);
  static LiLianAttack LoadRecord(std::string_view key, const LiLianAttack& defaultValue);
  static MiJingTime LoadRecord(std::string_view key, const MiJingTime& defaultValue);
  static PaoShangInfo LoadRecord(std::string_view key, const PaoShangInfo& defaultValue);

  static void WriteBalance(std::string_view currencyId, const Number& value);
  static void ChangeBalance(const Currency& change, bool add);

  static inline bool OfflineChecked = false;
};

}  // namespace TOLVE
