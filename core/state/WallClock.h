#pragma once
// The game's one source of "now": UTC time in Unix seconds and the local
// calendar date. The first-start time, the last-exit time, the offline
// minutes, the frame-end commit and the daily keys all read it, so a test can
// set the time (and the local time zone) and cross local midnight.
//
// Texts are fixed-culture: the last-exit time is ISO-8601 UTC
// ("2026-12-30T04:33:13Z") and a date is yyyy-mm-dd ("2026-12-30").

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace TOLVE {

class WallClock {
 public:
  WallClock() = delete;

  // UTC Unix seconds -> now.
  using NowSource = std::function<std::int64_t()>;
  // Offset of local time from UTC, in seconds, at the given UTC time.
  using OffsetSource = std::function<std::int32_t(std::int64_t)>;

  static std::int64_t NowUnixSeconds();
  static std::int32_t LocalOffsetSeconds(std::int64_t unixSeconds);

  // The local date now, and at a given UTC time, as yyyy-mm-dd.
  static std::string LocalDateText();
  static std::string LocalDateText(std::int64_t unixSeconds);

  // Replaces the sources; an empty offset source keeps the system's time zone.
  static void SetSource(NowSource now, OffsetSource offset = {});
  // A fixed time (changed with SetNow/Advance) and a fixed offset.
  static void UseFixed(std::int64_t unixSeconds, std::int32_t offsetSeconds = 0);
  static void SetNow(std::int64_t unixSeconds);
  static void Advance(std::int64_t seconds);
  // Back to the system clock and time zone.
  static void UseSystem();

  // "2026-12-30T04:33:13Z".
  static std::string FormatUtc(std::int64_t unixSeconds);
  // Reads exactly the form FormatUtc writes; nothing for anything else.
  static std::optional<std::int64_t> ParseUtc(std::string_view text);
  // "2026-12-30" of the calendar day that holds the given seconds (no zone).
  static std::string FormatDate(std::int64_t seconds);
};

}  // namespace TOLVE
