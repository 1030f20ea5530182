#include "core/state/SaveStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <tuple>

#include "core/state/SaveFiles.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

// The game's tables. A file holding exactly these (or nothing) is a save.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS entries("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS damaged("
    "id INTEGER PRIMARY KEY, key TEXT NOT NULL, kind INTEGER NOT NULL, value TEXT,"
    " reason TEXT NOT NULL, found TEXT NOT NULL, UNIQUE(key, kind, value))";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM entries";
constexpr const char* kSchema = "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_schema";
constexpr const char* kUpsert =
    "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kRemove = "DELETE FROM entries WHERE key = ?1";
constexpr const char* kKeep =
    "INSERT OR IGNORE INTO damaged(key, kind, value, reason, found) VALUES(?1, ?2, ?3, ?4, ?5)";

using SchemaRow = std::tuple<std::string, std::string, std::string, std::string>;

// The outcome of reading a file: its values, or why it is not a save.
struct Inspection {
  enum class Verdict { Save, EmptyDatabase, Damaged, Unreadable } verdict = Verdict::Unreadable;
  std::string why;
  std::vector<std::pair<std::string, StoredValue>> values;
};

int PrimaryCode(int rc) { return rc & 0xff; }

bool IsDamageCode(int rc) { return PrimaryCode(rc) == SQLITE_NOTADB || PrimaryCode(rc) == SQLITE_CORRUPT; }

// The connection's message when the code is its own error, else the code's.
std::string ErrorOf(sqlite3* db, int rc) {
  return db != nullptr && sqlite3_extended_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindOptional(sqlite3_stmt* stmt, int index, const std::optional<std::string>& text) {
  if (text)
    BindText(stmt, index, *text);
  else
    sqlite3_bind_null(stmt, index);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                          : std::string();
}

// Runs a query that returns rows; rc is SQLITE_DONE when all were read.
template <class OnRow>
int ForEachRow(sqlite3* db, const char* sql, OnRow onRow) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
  sqlite3_finalize(stmt);
  return rc;
}

std::vector<SchemaRow> ReadSchema(sqlite3* db, int& rc) {
  std::vector<SchemaRow> rows;
  rc = ForEachRow(db, kSchema, [&](sqlite3_stmt* s) {
    rows.emplace_back(ColumnText(s, 0), ColumnText(s, 1), ColumnText(s, 2), ColumnText(s, 3));
  });
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The schema rows of this game's tables, as SQLite itself writes them.
const std::vector<SchemaRow>& GameSchema() {
  static const std::vector<SchemaRow> schema = [] {
    sqlite3* db = nullptr;
    std::vector<SchemaRow> rows;
    int rc = 0;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, kCreateTables, nullptr, nullptr, nullptr) == SQLITE_OK)
      rows = ReadSchema(db, rc);
    sqlite3_close(db);
    return rows;
  }();
  return schema;
}

// "file:" URI of a path, for the URI parameters of a connection.
std::string FileUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

// Reads a file that passed the byte checks through a read-only connection:
// nothing is written to it, whatever it turns out to hold.
Inspection Inspect(const std::filesystem::path& file) {
  Inspection out;
  sqlite3* db = nullptr;
  auto done = [&](Inspection::Verdict verdict, std::string why) {
    out.verdict = verdict;
    out.why = std::move(why);
    sqlite3_close(db);
    return std::move(out);
  };
  auto failed = [&](int rc) {
    return done(IsDamageCode(rc) ? Inspection::Verdict::Damaged : Inspection::Verdict::Unreadable, ErrorOf(db, rc));
  };

  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
  if ((PrimaryCode(rc) == SQLITE_CANTOPEN || PrimaryCode(rc) == SQLITE_READONLY) &&
      !SaveFiles::HasContent(SaveFiles::WithSuffix(file, "-wal"))) {
    // A file in the write-ahead mode needs its shared index beside it,
    // which a read-only folder cannot take. With no journal content there
    // is nothing the index would add, and no one else writes the file while
    // the game holds its claim: read the file as it stands.
    sqlite3_close(db);
    db = nullptr;
    rc = sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                         nullptr);
  }
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(db, 1);

  // The quick check reads every page's structure; "ok" is its one good answer.
  std::vector<std::string> check;
  rc = ForEachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) { check.push_back(ColumnText(s, 0)); });
  if (rc != SQLITE_DONE) return failed(rc);
  if (check.size() != 1 || check[0] != "ok")
    return done(Inspection::Verdict::Damaged, check.empty() ? "check gave no answer" : "check: " + check[0]);

  const std::vector<SchemaRow> schema = ReadSchema(db, rc);
  if (rc != SQLITE_DONE) return failed(rc);
  if (schema.empty()) return done(Inspection::Verdict::EmptyDatabase, "");
  if (schema != GameSchema()) return done(Inspection::Verdict::Damaged, "a database of something else");

  rc = ForEachRow(db, kSelectAll, [&](sqlite3_stmt* s) {
    StoredValue value;
    value.kind = static_cast<SavedKind>(sqlite3_column_int(s, 1));
    if (sqlite3_column_type(s, 2) != SQLITE_NULL) value.text = ColumnText(s, 2);
    out.values.emplace_back(ColumnText(s, 0), std::move(value));
  });
  if (rc != SQLITE_DONE) return failed(rc);
  return done(Inspection::Verdict::Save, "");
}

bool Exec(sqlite3* db, const std::string& sql, int& rc) {
  rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

// Opens the file for writing in the game's journal mode and makes sure its
// tables exist. rc is the failing code when it returns null.
sqlite3* OpenForWriting(const std::filesystem::path& file, bool create, int& rc, std::string& why) {
  sqlite3* db = nullptr;
  // The connection is used by the game's main thread only: no locking of
  // it inside SQLite.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
  auto fail = [&](int code) -> sqlite3* {
    rc = code;
    why = ErrorOf(db, code);
    sqlite3_close(db);
    return nullptr;
  };
  rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  // A file the system will not let us write opens read-only.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY);
  // No busy handler: a locked file fails at once and is tried again later.

  std::string mode;
  rc = ForEachRow(db, ("PRAGMA journal_mode=" + std::string(SaveStore::kJournalMode)).c_str(),
                  [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
  if (rc != SQLITE_DONE) return fail(rc);
  std::string wanted(SaveStore::kJournalMode);
  for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (mode != wanted) return fail(SQLITE_READONLY);
  if (!Exec(db, "PRAGMA synchronous=NORMAL", rc)) return fail(rc);

  // A write transaction proves the file can be written; it only adds the
  // tables when they are not there yet.
  if (!Exec(db, "BEGIN IMMEDIATE", rc)) return fail(rc);
  if (!Exec(db, kCreateTables, rc) || !Exec(db, "COMMIT", rc)) {
    const int failedRc = rc;
    if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return fail(failedRc);
  }
  return db;
}

}  // namespace

std::string_view SavedKindName(SavedKind kind) {
  switch (kind) {
    case SavedKind::Bool: return "bool";
    case SavedKind::Int: return "int";
    case SavedKind::Text: return "text";
    case SavedKind::Number: return "amount";
    case SavedKind::Record: return "record";
  }
  return "unknown";
}

SaveStore::SaveStore(std::filesystem::path file) : file_(std::move(file)) {}

SaveStore::~SaveStore() {
  if (db_ == nullptr) return;
  Rollback();
  for (sqlite3_stmt* stmt : {upsert_, remove_, keep_, begin_, commit_, rollback_}) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void SaveStore::Abandon() {
  db_ = nullptr;
  upsert_ = remove_ = keep_ = begin_ = commit_ = rollback_ = nullptr;
}

SaveStore::OpenResult SaveStore::Open(const std::filesystem::path& file, bool readOnly) {
  OpenResult result;
  std::error_code ec;
  if (!readOnly && file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path journal = SaveFiles::WithSuffix(file, "-wal");

  auto unavailable = [&](std::string why) {
    engine::Log::Error(engine::Format("save file {0} cannot be used ({1}); progress is not saved in this run",
                                      file.string(), why));
    result.store.reset();
    result.values.clear();
    result.outcome = OpenOutcome::Unavailable;
    result.why = std::move(why);
    return std::move(result);
  };
  auto readOnlyResult = [&](std::vector<std::pair<std::string, StoredValue>> values, std::string why) {
    engine::Log::Warning(engine::Format("save file {0} can be read but not written ({1}); it is left as it is",
                                        file.string(), why));
    result.outcome = OpenOutcome::ReadOnly;
    result.values = std::move(values);
    result.why = std::move(why);
    return std::move(result);
  };

  // What the file holds, judged before anything is written to it.
  std::string damagedWhy;
  Inspection inspection;
  if (SaveFiles::HasContent(file)) {
    if (!SaveFiles::LooksLikeDatabase(file)) {
      damagedWhy = "not a save file";
    } else if (SaveFiles::HasContent(journal) && !SaveFiles::LooksLikeJournal(journal)) {
      damagedWhy = "its journal is not a journal";
    } else {
      inspection = Inspect(file);
      if (inspection.verdict == Inspection::Verdict::Damaged) damagedWhy = inspection.why;
      if (inspection.verdict == Inspection::Verdict::Unreadable) return unavailable(inspection.why);
    }
  } else if (SaveFiles::HasContent(journal)) {
    // A journal without its database cannot be read; SQLite would delete it.
    damagedWhy = "a journal without its save file";
  } else {
    inspection.verdict = Inspection::Verdict::EmptyDatabase;
  }

  if (readOnly) {
    if (!damagedWhy.empty()) return unavailable("damaged (" + damagedWhy + ") and the save could not be claimed");
    if (inspection.verdict != Inspection::Verdict::Save) return unavailable("the save could not be claimed");
    return readOnlyResult(std::move(inspection.values), "the save could not be claimed");
  }

  bool create = inspection.verdict == Inspection::Verdict::EmptyDatabase && !SaveFiles::HasContent(file);
  if (!damagedWhy.empty()) {
    std::filesystem::path movedTo;
    if (!SaveFiles::MoveAside(file, movedTo))
      return unavailable("damaged (" + damagedWhy + ") and cannot be moved aside");
    engine::Log::Warning(engine::Format("save file {0} is damaged ({1}); kept as {2}, a new save is started",
                                        file.string(), damagedWhy, movedTo.string()));
    result.outcome = OpenOutcome::MovedAside;
    result.movedTo = movedTo;
    result.why = damagedWhy;
    inspection = Inspection();
    create = true;
  }

  int rc = SQLITE_OK;
  std::string why;
  sqlite3* db = OpenForWriting(file, create, rc, why);
  if (db == nullptr) {
    // A save that was read is played even when it cannot be written now
    // (a read-only file or folder, or another program writing to it).
    if (inspection.verdict == Inspection::Verdict::Save) return readOnlyResult(std::move(inspection.values), why);
    return unavailable(why);
  }
  std::unique_ptr<SaveStore> store(new SaveStore(file));
  store->db_ = db;
  if (!store->Prepare()) return unavailable(store->lastError_);
  result.store = std::move(store);
  if (result.outcome != OpenOutcome::MovedAside) result.outcome = OpenOutcome::Opened;
  result.values = std::move(inspection.values);
  return result;
}

bool SaveStore::Prepare() {
  for (auto [sql, stmt] : {std::pair{kUpsert, &upsert_}, std::pair{kRemove, &remove_}, std::pair{kKeep, &keep_},
                           std::pair{"BEGIN IMMEDIATE", &begin_}, std::pair{"COMMIT", &commit_},
                           std::pair{"ROLLBACK", &rollback_}}) {
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) {
      lastError_ = ErrorOf(db_, rc);
      return false;
    }
  }
  return true;
}

bool SaveStore::Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE) return true;
  // The message is only made for a failure: commits are on the frame's path.
  lastError_ = key.empty() ? engine::Format("{0}: {1}", what, ErrorOf(db_, rc))
                           : engine::Format("{0} \"{1}\": {2}", what, key, ErrorOf(db_, rc));
  return false;
}

bool SaveStore::Begin() {
  if (db_ == nullptr) return false;
  if (sqlite3_get_autocommit(db_) == 0) Rollback();
  return Step(begin_, "starting a transaction");
}

bool SaveStore::Put(std::string_view key, const StoredValue& value) {
  BindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind));
  BindOptional(upsert_, 3, value.text);
  return Step(upsert_, "writing", key);
}

bool SaveStore::Remove(std::string_view key) {
  BindText(remove_, 1, key);
  return Step(remove_, "removing", key);
}

bool SaveStore::Keep(const DamagedValue& value) {
  BindText(keep_, 1, value.key);
  sqlite3_bind_int(keep_, 2, static_cast<int>(value.kind));
  BindOptional(keep_, 3, value.text);
  BindText(keep_, 4, value.reason);
  BindText(keep_, 5, value.found);
  return Step(keep_, "keeping a copy of", value.key);
}

bool SaveStore::Commit() {
  if (db_ == nullptr) return false;
  if (Step(commit_, "saving")) return true;
  Rollback();
  return false;
}

void SaveStore::Rollback() {
  if (db_ == nullptr || sqlite3_get_autocommit(db_) != 0) return;
  sqlite3_step(rollback_);
  sqlite3_reset(rollback_);
}

}  // namespace TOLVE
