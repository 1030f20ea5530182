/*
 * Checks by content whether files look like an SQLite database or its write-ahead log, and moves a
 * database together with its journals to a new name. The two checks read just the fixed-size
 * header, so passing them says nothing about the pages or frames behind it. The move treats the
 * main file and its journals as one set, because SQLite finds a journal by the database's name:
 * they travel under matching names, or a failed rename triggers a move back. No state is kept
 * between calls.
 */
#include "core/state/SaveFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

#include "core/state/WallClock.h"

namespace TOLVE::SaveFiles {

namespace {

constexpr std::array<std::string_view, 3> kJournalSuffixes{"-wal", "-shm", "-journal"};

// Succeeds only when all N bytes were read, so a file shorter than the header fails here and
// callers never judge a half-filled array.
template <std::size_t N>
bool ReadStart(const std::filesystem::path& file, std::array<unsigned char, N>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(N));
  return in.gcount() == static_cast<std::streamsize>(N);
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

std::uint32_t LittleEndian32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[3]) << 24) | (static_cast<std::uint32_t>(p[2]) << 16) |
         (static_cast<std::uint32_t>(p[1]) << 8) | static_cast<std::uint32_t>(p[0]);
}

// A power of two shares no bit with its predecessor: 4096 & 4095 is 0, while 1000 & 999 is 992.
// The lower bound also rejects 0, which the bit test alone would let through.
bool IsPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// "2026-12-30T04:33:13Z" -> "20261230T043313Z", fit for a file name.
std::string FileStamp() {
  std::string stamp;
  for (char c : WallClock::FormatUtc(WallClock::NowUnixSeconds()))
    if (c != '-' && c != ':') stamp += c;
  return stamp;
}

// Looks at the entry itself without following links, so a dangling symlink still counts as
// occupying its name. A failed status query counts as absent.
bool Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

}  // namespace

// Appends to the name without a path separator: "save.db" and "-wal" give "save.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path out = file;
  out += std::string(suffix);
  return out;
}

bool HasContent(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return !ec && size > 0;
}

bool LooksLikeDatabase(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return false;
  std::array<unsigned char, 18> header{};
  if (!ReadStart(file, header)) return false;
  static constexpr std::array<unsigned char, 16> kMagic{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) return false;
  // Bytes 16-17: the page size, big-endian; 1 stands for 65536.
  std::uint32_t pageSize = (static_cast<std::uint32_t>(header[16]) << 8) | header[17];
  if (pageSize == 1) pageSize = 65536;
  // The page size is checked first, so the remainder never divides by zero. With 4096-byte pages,
  // 8192 bytes pass and 8200 do not.
  return IsPageSize(pageSize) && size % pageSize == 0;
}

bool LooksLikeJournal(const std::filesystem::path& file) {
  // The 32-byte header: magic, format version, page size, checkpoint
  // sequence, two salts and a checksum of the first 24 bytes. The magic's
  // lowest bit says whether the checksum reads its words big-endian.
  std::array<unsigned char, 32> header{};
  if (!ReadStart(file, header)) return false;
  const std::uint32_t magic = BigEndian32(&header[0]);
  if (magic != 0x377f0682 && magic != 0x377f0683) return false;
  if (BigEndian32(&header[4]) != 3007000) return false;
  if (!IsPageSize(BigEndian32(&header[8]))) return false;
  const bool bigEndian = (magic & 1) != 0;
  std::uint32_t s0 = 0, s1 = 0;
  for (std::size_t i = 0; i < 24; i += 8) {
    const std::uint32_t x0 = bigEndian ? BigEndian32(&header[i]) : LittleEndian32(&header[i]);
    const std::uint32_t x1 = bigEndian ? BigEndian32(&header[i + 4]) : LittleEndian32(&header[i + 4]);
    // The order matters: s1 takes in the s0 just updated. Both sums wrap modulo 2^32, which
    // unsigned arithmetic guarantees.
    s0 += x0 + s1;
    s1 += x1 + s0;
  }
  // The stored sums are big-endian whichever order the summed words used.
  return s0 == BigEndian32(&header[24]) && s1 == BigEndian32(&header[28]);
}

bool MoveAside(const std::filesystem::path& file, std::filesystem::path& movedTo) {
  std::error_code ec;
  const std::string base = ".damaged-" + FileStamp();
  // A name is free only if its journal names are free too. That keeps renames from replacing
  // earlier files, and lets the rollback treat whatever it finds under the target as moved by this
  // call.
  auto taken = [&](const std::filesystem::path& target) {
    if (Exists(target)) return true;
    for (std::string_view journal : kJournalSuffixes)
      if (Exists(WithSuffix(target, journal))) return true;
    return false;
  };
  std::filesystem::path target = WithSuffix(file, base);
  // Two moves within one second share a stamp, so the second gets "-2", then "-3" and so on.
  for (int n = 2; taken(target); ++n) target = WithSuffix(file, base + "-" + std::to_string(n));

  // The main file first: when it cannot be moved, nothing is.
  if (Exists(file)) {
    std::filesystem::rename(file, target, ec);
    if (ec) return false;
  }
  bool movedAny = Exists(target);
  for (std::string_view journal : kJournalSuffixes) {
    const auto from = WithSuffix(file, journal);
    if (!Exists(from)) continue;
    std::filesystem::rename(from, WithSuffix(target, journal), ec);
    if (ec) {
      // A journal left behind must not meet a fresh file: put the set back.
      std::error_code back;
      if (Exists(target)) std::filesystem::rename(target, file, back);
      for (std::string_view moved : kJournalSuffixes)
        if (Exists(WithSuffix(target, moved))) std::filesystem::rename(WithSuffix(target, moved), WithSuffix(file, moved), back);
      return false;
    }
    movedAny = true;
  }
  // Set even when there was nothing to move and the result is false; the failure returns above
  // leave it untouched.
  movedTo = target;
  return movedAny;
}

}  // namespace TOLVE::SaveFiles
