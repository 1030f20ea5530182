/*
 * Answers what time it is and turns Unix seconds into fixed-form texts and back. Both readings,
 * the time and the local offset, go through one shared Sources object: a source that is set is
 * called, an empty one falls back to the system. Local dates are made by adding the offset to the
 * UTC seconds and formatting the sum as if it were UTC. The formatters split seconds into day and
 * time of day with floor division, and ParseUtc does the reverse.
 */
#include "core/state/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace TOLVE {

namespace {

using namespace std::chrono;

std::int32_t SystemOffset(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // A time the system cannot convert counts as UTC.
  if (localtime_r(&t, &local) == nullptr) return 0;
  // The offset in force at that moment, daylight saving included, so it can differ between two
  // times in one zone.
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

std::int64_t SystemNow() {
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

struct Sources {
  WallClock::NowSource now;
  WallClock::OffsetSource offset;
  std::int64_t fixedNow = 0;
};

Sources& State() {
  static Sources sources;
  return sources;
}

// Floor division, so times before 1970 land on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division rounds toward zero: -1 / 86400 gives 0 with remainder -1, and the step down makes
  // it day -1, 1969-12-31.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  // Does not check the length; the caller must know that at + count lies within the text.
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::int64_t WallClock::NowUnixSeconds() {
  const Sources& s = State();
  return s.now ? s.now() : SystemNow();
}

std::int32_t WallClock::LocalOffsetSeconds(std::int64_t unixSeconds) {
  const Sources& s = State();
  return s.offset ? s.offset(unixSeconds) : SystemOffset(unixSeconds);
}

std::string WallClock::LocalDateText() { return LocalDateText(NowUnixSeconds()); }

std::string WallClock::LocalDateText(std::int64_t unixSeconds) {
  // With an offset of 3600, second 84600 (23:30 UTC) becomes 88200, which falls on 1970-01-02.
  return FormatDate(unixSeconds + LocalOffsetSeconds(unixSeconds));
}

void WallClock::SetSource(NowSource now, OffsetSource offset) {
  State().now = std::move(now);
  State().offset = std::move(offset);
}

void WallClock::UseFixed(std::int64_t unixSeconds, std::int32_t offsetSeconds) {
  State().fixedNow = unixSeconds;
  // The time is read from the shared state at each call, so SetNow and Advance take effect at
  // once; the offset is captured and stays fixed until the sources are replaced.
  SetSource([] { return State().fixedNow; }, [offsetSeconds](std::int64_t) { return offsetSeconds; });
}

void WallClock::SetNow(std::int64_t unixSeconds) { State().fixedNow = unixSeconds; }

void WallClock::Advance(std::int64_t seconds) { State().fixedNow += seconds; }

void WallClock::UseSystem() { SetSource({}, {}); }

std::string WallClock::FormatDate(std::int64_t seconds) {
  const sys_days day{days{FloorDiv(seconds, 86400)}};
  const year_month_day ymd{day};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buffer;
}

std::string WallClock::FormatUtc(std::int64_t unixSeconds) {
  const std::int64_t dayNumber = FloorDiv(unixSeconds, 86400);
  // Never negative, thanks to the floor: second -1 gives -1 + 86400 = 86399, written as 23:59:59.
  const std::int64_t inDay = unixSeconds - dayNumber * 86400;
  const year_month_day ymd{sys_days{days{dayNumber}}};
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
  return buffer;
}

std::optional<std::int64_t> WallClock::ParseUtc(std::string_view text) {
  // yyyy-mm-ddThh:mm:ssZ
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z')
    return std::nullopt;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
    return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ReadDigits lets through any digits, so ranges are checked here: February 30 fails ok(), and a
  // leap second of 60 is refused.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const std::int64_t dayNumber = sys_days{ymd}.time_since_epoch().count();
  // "1970-01-02T00:01:05Z" gives 1 * 86400 + 0 + 60 + 5 = 86465.
  return dayNumber * 86400 + h * 3600 + mi * 60 + s;
}

}  // namespace TOLVE
