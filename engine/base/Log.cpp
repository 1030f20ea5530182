/*
 * Numbers each accepted line, stores it and passes it to listeners. All calls share one state
 * behind one mutex; listeners are called after it is released. Readers get copies, so they hold no
 * reference into the buffer.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kCapacity = 4000;

struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;
  std::uint64_t sequence = 0;
  LogLevel minimum = LogLevel::Debug;
  bool echo = true;
  int nextListenerId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  LogLine line;
  std::vector<std::pair<int, Listener>> listeners;
  {
    std::lock_guard lock(s.mutex);
    // A filtered line returns before the counter moves, so sequence numbers have no gaps.
    if (level < s.minimum) return;
    line.sequence = ++s.sequence;
    line.level = level;
    line.text = std::string(text);
    s.lines.push_back(line);
    // At 4001 lines the oldest goes, leaving 4000.
    if (s.lines.size() > kCapacity) s.lines.pop_front();
    if (s.echo) {
      // The precision argument bounds the text, since a string_view need not end in a null.
      // Printing under the lock keeps stderr in sequence order.
      std::fprintf(stderr, "[%s] %.*s\n", std::string(LevelName(level)).c_str(),
                   static_cast<int>(text.size()), text.data());
    }
    // Copied so that a listener may itself log or remove listeners: the mutex is not recursive. A
    // listener removed meanwhile can still receive this line.
    listeners = s.listeners;
  }
  for (auto& [id, fn] : listeners) fn(line);
}

std::vector<LogLine> Log::Lines() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

std::size_t Log::Capacity() { return kCapacity; }

std::uint64_t Log::LastSequence() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.sequence;
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

void Log::SetEcho(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = on;
}

int Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextListenerId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // An unknown id removes nothing.
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
