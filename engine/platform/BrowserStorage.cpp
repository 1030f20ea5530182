/*
 * Passes control between C++ and the page's script to keep a folder in browser storage. Open parks
 * the start callback, the script claims, mounts and loads the folder, and its report to
 * tolve_storage_opened runs that callback. Changed and Flush feed one write planner whose state
 * lives in the page, and each finished write reports its result to tolve_storage_written. Without
 * Emscripten, Open runs start directly and nothing is written back.
 */
#include "engine/platform/BrowserStorage.h"

#include <utility>

#include "engine/base/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::BrowserStorage {

namespace {

struct State {
  std::function<int(Opened)> start;
  std::function<void(bool)> writeHandler;
  bool failing = false;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void SetWriteHandler(std::function<void(bool)> handler) { S().writeHandler = std::move(handler); }

}  // namespace engine::BrowserStorage

#ifndef __EMSCRIPTEN__

namespace engine::BrowserStorage {

int Open(const std::string&, const std::function<int(Opened)>& start) { return start(Opened::Loaded); }
void Changed() {}
void Flush() {}

}  // namespace engine::BrowserStorage

#else

namespace engine::BrowserStorage {

namespace {

// The page's side. Module.tolveStorage holds the mounted folder and how its
// writing goes: at most one write in flight, the next one planned a second
// after the last began.
EM_JS(void, tolve_storage_open, (const char* folderText), {
  var folder = UTF8ToString(folderText);
  var opened = function(outcome) { Module['_tolve_storage_opened'](outcome); };
  var load = function() {
    try {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      err('browser storage: the save folder cannot be mounted: ' + e);
      opened(2);
      return;
    }
    // The flag gives the direction: true fills the in-memory files from IndexedDB, while the false
    // in the write function stores them there.
    FS.syncfs(true, function(error) {
      if (error) {
        err('browser storage: what the browser keeps for this page cannot be read: ' + error);
        opened(2);
        return;
      }
      // Created only after a successful load. The write function returns early without it, which
      // is what keeps outcomes 1 and 2 from writing. A last of -Infinity lets the first change
      // write at once.
      Module['tolveStorage'] = {folder: folder, busy: false, again: false, urgent: false, last: -Infinity, timer: 0};
      opened(0);
    });
  };
  if (typeof navigator == 'undefined' || !navigator.locks || !navigator.locks.request) {
    // A browser without Web Locks: the page plays unclaimed.
    load();
    return;
  }
  navigator.locks.request('tolve:' + folder, {mode: 'exclusive', ifAvailable: true}, function(lock) {
    // With ifAvailable the browser passes null instead of queueing when another page holds the
    // lock, so this answers without waiting.
    if (!lock) {
      opened(1);
      return undefined;
    }
    load();
    // Held for as long as the page lives.
    return new Promise(function() {});
  }).catch(function(e) {
    err('browser storage: the save folder cannot be claimed: ' + e);
    load();
  });
});

EM_JS(void, tolve_storage_write, (int urgent), {
  var s = Module['tolveStorage'];
  if (!s) return;
  var write = function() {
    if (s.timer) clearTimeout(s.timer);
    s.timer = 0;
    s.busy = true;
    // Cleared before the sync starts, so a change that arrives while it runs sets the flag again
    // and gets a write of its own afterwards.
    s.again = false;
    s.urgent = false;
    s.last = performance.now();
    FS.syncfs(false, function(error) {
      s.busy = false;
      if (error) err('browser storage: the save folder could not be written back: ' + error);
      Module['_tolve_storage_written'](error ? 0 : 1);
      if (s.again) plan(s.urgent);
    });
  };
  var plan = function(now) {
    if (s.busy) {
      s.again = true;
      s.urgent = s.urgent || now;
      return;
    }
    // If the last write began at 5000 ms, a change at 5300 waits 700 ms and one at 6200 writes
    // immediately. Further changes during the wait find the timer set and join it.
    var wait = now ? 0 : Math.max(0, s.last + 1000 - performance.now());
    if (wait <= 0) {
      write();
    } else if (!s.timer) {
      s.timer = setTimeout(write, wait);
    }
  };
  plan(urgent != 0);
});

}  // namespace

int Open(const std::string& folder, const std::function<int(Opened)>& start) {
  S().start = start;
  tolve_storage_open(folder.c_str());
  return 0;
}

void Changed() { tolve_storage_write(0); }
void Flush() { tolve_storage_write(1); }

}  // namespace engine::BrowserStorage

extern "C" {

EMSCRIPTEN_KEEPALIVE void tolve_storage_opened(int outcome) {
  using engine::BrowserStorage::Opened;
  // Emptied before the call, so start runs at most once for each Open and a repeated report finds
  // nothing to run.
  auto start = std::exchange(engine::BrowserStorage::S().start, nullptr);
  if (!start) return;
  start(outcome == 0 ? Opened::Loaded : outcome == 1 ? Opened::HeldElsewhere : Opened::Unavailable);
}

EMSCRIPTEN_KEEPALIVE void tolve_storage_written(int ok) {
  auto& s = engine::BrowserStorage::S();
  const bool worked = ok != 0;
  // Equal values mean a change: a success while failing, or a failure while not failing. A first
  // success therefore passes silently.
  if (worked != s.failing) return;  // no change in how writing goes
  s.failing = !worked;
  engine::Log::Write(worked ? engine::LogLevel::Info : engine::LogLevel::Error,
                     worked ? "browser storage: the save folder is written back again"
                            : "browser storage: writing the save folder back failed; it is tried again with the next change");
  if (s.writeHandler) s.writeHandler(worked);
}

}  // extern "C"

#endif
