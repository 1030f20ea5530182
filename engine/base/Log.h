#pragma once
// The process-wide log. Every line goes to stderr and into a ring buffer that
// keeps the most recent lines since the process started, so the in-game debug
// console can show what happened before it was opened.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error };

struct LogLine {
  std::uint64_t sequence = 0;  // 1 for the first line of the process
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // The buffered lines, oldest first (at most Capacity()).
  static std::vector<LogLine> Lines();
  static std::size_t Capacity();
  // Sequence number of the newest line; 0 before any line was written.
  static std::uint64_t LastSequence();

  // Lines below this level are neither printed nor buffered.
  static void SetMinimumLevel(LogLevel level);
  // Echo to stderr (on by default; tests may turn it off to keep output short).
  static void SetEcho(bool on);

  // Called for every new line, on the thread that wrote it. Returns an id for
  // RemoveListener.
  using Listener = std::function<void(const LogLine&)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
