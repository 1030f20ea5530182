#pragma once
// The save file: a typed key/value store in one SQLite database.
//
// One table holds (key, kind, value): the kind says which type was saved
// (bool, 32-bit integer, text, Number, record) and the value is its text
// (a Number as its exact digits, a record as JSON; a Number without display
// text as NULL). A second table, `damaged`, keeps copies of values that could
// not be read. Prepared statements with bound parameters only.
//
// The game reads the whole file once, when it opens it, and afterwards only
// writes: each batch of changes is one transaction (Begin, Put / Remove /
// Keep, Commit) that reaches the file whole or not at all. Nothing waits for
// a busy file: a write the file cannot take now fails at once and the caller
// tries again later, so a frame never stalls on the save.
//
// Opening checks the file before anything is written to it. Accepted: no
// file, an empty file, an empty database, or a database holding exactly this
// game's tables that passes SQLite's quick check. Anything else (another
// file, a cut-off or scribbled database, a database of something else, a
// write-ahead journal beside it whose header is not a journal's) is moved
// aside unchanged with its journal files and a fresh save is started. A good
// file that cannot be written (a read-only file or folder) is read and left
// untouched.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace TOLVE {

enum class SavedKind : std::int32_t { Bool = 1, Int = 2, Text = 3, Number = 4, Record = 5 };

std::string_view SavedKindName(SavedKind kind);

// One value as the file holds it.
struct StoredValue {
  SavedKind kind = SavedKind::Text;
  std::optional<std::string> text;  // nothing = NULL
};

// A value that could not be read, with why and when (UTC text).
struct DamagedValue {
  std::string key;
  SavedKind kind = SavedKind::Text;
  std::optional<std::string> text;
  std::string reason;
  std::string found;
};

class SaveStore {
 public:
  // The journal mode of the save file, chosen here and nowhere else. The
  // write-ahead journal makes a commit one append, and a process killed at
  // any moment loses at most its open transaction.
  //
  // In the browser the file lives in the page's memory and is copied whole
  // into the site's storage after commits: a write-ahead journal would grow
  // there and be copied again with every change. The rollback journal is
  // made and deleted inside each commit, so only the file itself is ever
  // copied, and always between two commits, when it is whole.
#ifdef __EMSCRIPTEN__
  static constexpr std::string_view kJournalMode = "DELETE";
#else
  static constexpr std::string_view kJournalMode = "WAL";
#endif

  enum class OpenOutcome {
    Opened,       // the file opened (or was created) and can be written
    MovedAside,   // a damaged file was moved aside and a fresh one started
    ReadOnly,     // a good file that cannot be written: read, never written
    Unavailable,  // no file can be read or made here: nothing is saved
  };

  struct OpenResult {
    std::unique_ptr<SaveStore> store;  // Opened and MovedAside only
    OpenOutcome outcome = OpenOutcome::Unavailable;
    std::filesystem::path movedTo;     // MovedAside: where the damaged file went
    std::string why;                   // what was wrong, for the log
    // Every value on file (Opened and ReadOnly).
    std::vector<std::pair<std::string, StoredValue>> values;
  };

  // Checks and opens the file, creating its folders and the file when
  // needed. readOnly: only read it (the game could not claim the save).
  static OpenResult Open(const std::filesystem::path& file, bool readOnly = false);

  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;
  // Closes the file; a transaction still open is rolled back.
  ~SaveStore();

  // One transaction. Each step returns false when it failed (LastError()
  // says why); the caller then calls Rollback, and nothing of the batch is
  // on file.
  bool Begin();
  bool Put(std::string_view key, const StoredValue& value);
  bool Remove(std::string_view key);
  // A copy of an unreadable value, once per key, kind and value.
  bool Keep(const DamagedValue& value);
  // On failure the transaction is rolled back.
  bool Commit();
  void Rollback();

  const std::string& LastError() const { return lastError_; }
  const std::filesystem::path& File() const { return file_; }

  // Leaves the connection open and unused: a process made by fork shares it
  // with the game that opened it, and closing it here could write to the
  // file under that game.
  void Abandon();

 private:
  explicit SaveStore(std::filesystem::path file);
  bool Prepare();
  bool Step(sqlite3_stmt* stmt, std::string_view what, std::string_view key = {});

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* keep_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::string lastError_;
};

}  // namespace TOLVE
