#include "core/state/SaveStore.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "core/state/WallClock.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

constexpr const char* kCreateEntries =
    "CREATE TABLE IF NOT EXISTS entries("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT) WITHOUT ROWID";
constexpr const char* kCreateDamaged =
    "CREATE TABLE IF NOT EXISTS damaged("
    "id INTEGER PRIMARY KEY, key TEXT NOT NULL, kind INTEGER NOT NULL, value TEXT,"
    " reason TEXT NOT NULL, found TEXT NOT NULL, UNIQUE(key, kind, value))";
constexpr const char* kSelect = "SELECT kind, value FROM entries WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO entries(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kKeep =
    "INSERT OR IGNORE INTO damaged(key, kind, value, reason, found) VALUES(?1, ?2, ?3, ?4, ?5)";

constexpr std::string_view kMemoryName = ":memory:";

bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A file that exists and is not empty must start with the SQLite header and
// hold whole pages of the size that header names; anything else (another
// file, a cut-off file) is not a save. SQLite itself would take a file cut
// short inside its first page for an empty database and write over it.
bool LooksLikeDatabase(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return true;
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // unreadable: the connection reports why
  std::array<unsigned char, 18> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  if (in.gcount() != static_cast<std::streamsize>(header.size())) return false;
  static constexpr unsigned char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                               'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  if (!std::equal(kMagic, kMagic + 16, header.begin())) return false;
  // Bytes 16-17: the page size, big-endian; 1 stands for 65536.
  std::uint32_t pageSize = (static_cast<std::uint32_t>(header[16]) << 8) | header[17];
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
  return size % pageSize == 0;
}

// "2026-12-30T04:33:13Z" -> "20261230T043313Z", fit for a file name.
std::string FileStamp() {
  std::string stamp;
  for (char c : WallClock::FormatUtc(WallClock::NowUnixSeconds()))
    if (c != '-' && c != ':') stamp += c;
  return stamp;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path out = file;
  out += std::string(suffix);
  return out;
}

// Moves the file and its journal files to "<file>.damaged-<stamp>[-n]".
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
  std::error_code ec;
  const std::string base = ".damaged-" + FileStamp();
  std::filesystem::path target = WithSuffix(file, base);
  for (int n = 2; std::filesystem::exists(target, ec); ++n) target = WithSuffix(file, base + "-" + std::to_string(n));
  std::filesystem::rename(file, target, ec);
  if (ec) return false;
  for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
    const auto from = WithSuffix(file, journal);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(target, journal), ec);
  }
  movedTo = target;
  return true;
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
  if (inTransaction_ && commit_ != nullptr) {
    sqlite3_reset(commit_);
    sqlite3_step(commit_);
  }
  Disconnect();
}

SaveStore::OpenResult SaveStore::Open(const std::filesystem::path& file) {
  OpenResult result;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

  std::unique_ptr<SaveStore> store(new SaveStore(file));
  bool damaged = !LooksLikeDatabase(file);
  std::string why = damaged ? "not a save file" : "";
  if (!damaged && store->Connect(damaged, why)) {
    result.store = std::move(store);
    return result;
  }
  store->Disconnect();

  auto unavailable = [&](std::string_view reason) {
    engine::Log::Error(engine::Format("save file {0} cannot be used ({1}); progress is not saved in this run",
                                      file.string(), reason));
    result.store = OpenInMemory();
    result.outcome = OpenOutcome::Unavailable;
    return std::move(result);
  };
  if (!damaged) return unavailable(why);

  std::filesystem::path movedTo;
  if (!MoveAside(file, movedTo)) return unavailable("damaged (" + why + ") and cannot be moved aside");
  engine::Log::Warning(engine::Format("save file {0} is damaged ({1}); kept as {2}, a new save is started",
                                      file.string(), why, movedTo.string()));
  bool again = false;
  std::string whyAgain;
  if (!store->Connect(again, whyAgain)) {
    store->Disconnect();
    return unavailable(whyAgain);
  }
  result.store = std::move(store);
  result.outcome = OpenOutcome::MovedAside;
  result.movedTo = movedTo;
  return result;
}

std::unique_ptr<SaveStore> SaveStore::OpenInMemory() {
  std::unique_ptr<SaveStore> store(new SaveStore(std::string(kMemoryName)));
  bool damaged = false;
  std::string why;
  if (!store->Connect(damaged, why)) engine::Log::Error("in-memory save store failed: " + why);
  return store;
}

bool SaveStore::Connect(bool& damaged, std::string& why) {
  damaged = false;
  const std::string name = file_.string();
  int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto failed = [&](int code) {
    damaged = IsDamageCode(code);
    why = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    return false;
  };
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);

  // The quick check reads every page's structure; "ok" is its one good answer.
  {
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    std::vector<std::string> lines;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      lines.emplace_back(text != nullptr ? text : "");
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return failed(rc);
    if (lines.size() != 1 || lines[0] != "ok") {
      damaged = true;
      why = lines.empty() ? "check gave no answer" : "check: " + lines[0];
      return false;
    }
  }

  if (name != kMemoryName) {
    // WAL: a commit is an append, readers never block, and a killed process
    // loses at most its open transaction.
    sqlite3_stmt* mode = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode);
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed(rc);
  }
  if (!Exec("PRAGMA synchronous=NORMAL")) return failed(sqlite3_errcode(db_));
  if (!Exec(kCreateEntries) || !Exec(kCreateDamaged)) return failed(sqlite3_errcode(db_));

  for (auto [sql, stmt] : {std::pair{kSelect, &select_}, std::pair{kUpsert, &upsert_}, std::pair{kKeep, &keep_},
                           std::pair{"BEGIN", &begin_}, std::pair{"COMMIT", &commit_}}) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) {
      // The tables exist but not in our shape: a file of something else.
      failed(rc);
      damaged = true;
      return false;
    }
  }
  return true;
}

void SaveStore::Disconnect() {
  for (sqlite3_stmt** stmt : {&select_, &upsert_, &keep_, &begin_, &commit_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
  inTransaction_ = false;
}

bool SaveStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SaveStore::Fail(std::string_view what) {
  // A failing file (a full disk, say) fails every frame: one line until it
  // works again.
  if (failing_) return;
  failing_ = true;
  engine::Log::Error(engine::Format("save file {0}: {1} failed: {2}", file_.string(), what,
                                    db_ != nullptr ? sqlite3_errmsg(db_) : "not open"));
}

bool SaveStore::Begin() {
  if (inTransaction_) return true;
  if (begin_ == nullptr) return false;
  sqlite3_reset(begin_);
  if (sqlite3_step(begin_) != SQLITE_DONE) {
    Fail("starting a transaction");
    return false;
  }
  inTransaction_ = true;
  return true;
}

SaveStore::ReadResult SaveStore::Read(std::string_view key, SavedKind kind) {
  ReadResult result;
  if (select_ == nullptr) return result;
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(select_);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(select_);
    return result;
  }
  if (rc != SQLITE_ROW) {
    Fail(engine::Format("reading \"{0}\"", key));
    sqlite3_reset(select_);
    result.status = ReadStatus::Unreadable;
    return result;
  }
  const auto stored = static_cast<SavedKind>(sqlite3_column_int(select_, 0));
  std::optional<std::string> text;
  if (sqlite3_column_type(select_, 1) != SQLITE_NULL) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
    text.emplace(bytes, static_cast<std::size_t>(sqlite3_column_bytes(select_, 1)));
  }
  sqlite3_reset(select_);
  if (stored != kind) {
    KeepDamaged(key, stored, text,
                engine::Format("saved as {0}, read as {1}", SavedKindName(stored), SavedKindName(kind)));
    result.status = ReadStatus::Unreadable;
    return result;
  }
  result.status = ReadStatus::Found;
  result.text = std::move(text);
  return result;
}

void SaveStore::Write(std::string_view key, SavedKind kind, const std::optional<std::string>& text) {
  auto known = written_.find(std::string(key));
  if (known != written_.end() && known->second.first == kind && known->second.second == text) return;
  if (upsert_ == nullptr || !Begin()) return;
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
  if (text)
    sqlite3_bind_text(upsert_, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(upsert_, 3);
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  if (rc != SQLITE_DONE) {
    Fail(engine::Format("writing \"{0}\"", key));
    return;
  }
  wroteSinceCommit_ = true;
  if (known != written_.end())
    known->second = {kind, text};
  else
    written_.emplace(std::string(key), std::pair{kind, text});
}

void SaveStore::KeepDamaged(std::string_view key, SavedKind kind, const std::optional<std::string>& text,
                            std::string_view reason) {
  if (reported_.insert(std::string(key)).second) {
    engine::Log::Warning(engine::Format("save value \"{0}\" could not be read ({1}); a copy is kept", key, reason));
  }
  if (keep_ == nullptr || !Begin()) return;
  const std::string found = WallClock::FormatUtc(WallClock::NowUnixSeconds());
  sqlite3_reset(keep_);
  sqlite3_bind_text(keep_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(keep_, 2, static_cast<int>(kind));
  if (text)
    sqlite3_bind_text(keep_, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(keep_, 3);
  sqlite3_bind_text(keep_, 4, reason.data(), static_cast<int>(reason.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(keep_, 5, found.data(), static_cast<int>(found.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(keep_);
  sqlite3_reset(keep_);
  if (rc != SQLITE_DONE) {
    Fail(engine::Format("keeping a copy of \"{0}\"", key));
    return;
  }
  if (sqlite3_changes(db_) > 0) wroteSinceCommit_ = true;
}

bool SaveStore::Commit() {
  if (!inTransaction_) {
    wroteSinceCommit_ = false;
    return true;
  }
  sqlite3_reset(commit_);
  const int rc = sqlite3_step(commit_);
  sqlite3_reset(commit_);
  if (rc == SQLITE_DONE) {
    inTransaction_ = false;
    wroteSinceCommit_ = false;
    if (failing_) engine::Log::Info(engine::Format("save file {0} is saving again", file_.string()));
    failing_ = false;
    return true;
  }
  Fail("saving");
  if (sqlite3_get_autocommit(db_) != 0) {
    // SQLite rolled the transaction back: what was written is gone, so the
    // next writes must not be skipped as unchanged.
    inTransaction_ = false;
    wroteSinceCommit_ = false;
    written_.clear();
  }
  return false;
}

}  // namespace TOLVE
