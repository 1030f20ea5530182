#pragma once
// The save file on disk, before SQLite sees it: whether its bytes can be a
// database and its write-ahead journal a journal, and moving a damaged set
// of files aside unchanged.
//
// These checks read the files only. SQLite would take a file cut short
// inside its first page for an empty database and write over it, and would
// quietly reset a journal whose header it cannot read, losing what it held.

#include <filesystem>
#include <string_view>

namespace TOLVE::SaveFiles {

// "<file><suffix>", e.g. the journal "<file>-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// The file exists and holds at least one byte.
bool HasContent(const std::filesystem::path& file);

// A non-empty file that starts with the SQLite header and holds whole pages
// of the size that header names.
bool LooksLikeDatabase(const std::filesystem::path& file);

// A non-empty file that starts with a valid write-ahead journal header:
// magic, format version, a page size SQLite can use and a matching header
// checksum.
bool LooksLikeJournal(const std::filesystem::path& file);

// Renames the file and its journal files (those that exist) to
// "<file>.damaged-<UTC time stamp>[-n]<journal suffix>", keeping their
// bytes. False when nothing could be moved; `movedTo` names the new main
// file (which may not exist when only a journal was there).
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo);

}  // namespace TOLVE::SaveFiles
