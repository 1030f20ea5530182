#pragma once
// The save file: a typed key/value store in one SQLite database.
//
// One table holds (key, kind, value): the kind says which type was saved
// (bool, 32-bit integer, text, Number, record) and the value is its text
// (a Number as its exact digits, a record as JSON; a Number without display
// text as NULL). One connection, WAL journal, synchronous=NORMAL, prepared
// statements with bound parameters only.
//
// Writes go into an open transaction that Commit() ends; reads see them at
// once. A write of exactly the value this store last wrote under the key is
// skipped.
//
// A damaged file never stops the game and is never overwritten: Open checks
// it (SQLite quick check) and moves a file that is not a database, truncated
// or failing the check aside (renamed with a time stamp, with its journal
// files) and starts a fresh one. A damaged value inside a good file (another
// kind than asked for, a text that does not read) is copied into the
// `damaged` table, logged once, and reads as the caller's default; the copy
// is made before anything can write that key again.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace TOLVE {

enum class SavedKind : std::int32_t { Bool = 1, Int = 2, Text = 3, Number = 4, Record = 5 };

std::string_view SavedKindName(SavedKind kind);

class SaveStore {
 public:
  enum class OpenOutcome {
    Opened,       // the file opened and passed the check (or was created)
    MovedAside,   // a damaged file was moved aside and a fresh one started
    Unavailable,  // the file could not be used at all: this run saves nowhere
  };

  struct OpenResult {
    std::unique_ptr<SaveStore> store;  // never null
    OpenOutcome outcome = OpenOutcome::Opened;
    std::filesystem::path movedTo;     // where the damaged file went
  };

  // Opens (creating folders and file when needed) and checks the file.
  static OpenResult Open(const std::filesystem::path& file);
  // A store that lives in memory only.
  static std::unique_ptr<SaveStore> OpenInMemory();

  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;
  // Commits what is still open.
  ~SaveStore();

  enum class ReadStatus { Absent, Found, Unreadable };
  struct ReadResult {
    ReadStatus status = ReadStatus::Absent;
    std::optional<std::string> text;  // Found: the value (nothing = NULL)
  };
  // A value saved under the key with this kind. A value of another kind is
  // Unreadable (copied aside and logged here).
  ReadResult Read(std::string_view key, SavedKind kind);

  // Saves the value (nothing = NULL) under the key, replacing any other.
  void Write(std::string_view key, SavedKind kind, const std::optional<std::string>& text);

  // Keeps a copy of a value that could not be read (once per key and value)
  // and logs the reason once per key in this run.
  void KeepDamaged(std::string_view key, SavedKind kind, const std::optional<std::string>& text,
                   std::string_view reason);

  // Ends the open transaction. False (and logged) when the commit failed.
  bool Commit();
  // Something was written since the last commit.
  bool HasUncommittedWrites() const { return wroteSinceCommit_; }

  const std::filesystem::path& File() const { return file_; }

 private:
  explicit SaveStore(std::filesystem::path file);
  // Opens the connection, checks it and prepares the statements; false when
  // the file is damaged (damaged = true) or cannot be used.
  bool Connect(bool& damaged, std::string& why);
  void Disconnect();
  bool Exec(const char* sql);
  bool Begin();
  void Fail(std::string_view what);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* keep_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  bool inTransaction_ = false;
  bool wroteSinceCommit_ = false;
  bool failing_ = false;  // an error was logged and no commit has worked since
  // What this store last wrote under each key, to skip identical writes.
  std::unordered_map<std::string, std::pair<SavedKind, std::optional<std::string>>> written_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace TOLVE
