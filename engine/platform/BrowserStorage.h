#pragma once
// Files that outlive the page, in the browser. A web page's files live in
// memory and go when the page closes; a folder mounted on the site's own
// storage in the browser (IndexedDB) is loaded once before the game starts
// and written back after it changes. On the desktop files are the disk's
// own, and all of this does nothing.
//
// One page of the site plays on the folder at a time. Open first claims it
// with a lock the browser holds for the page (a Web Lock, let go when the
// page closes, crashes or goes elsewhere): a second tab loads nothing and
// never writes over what the first one stores.
//
// Writing back copies each changed file whole, in one transaction: a page
// closed in the middle leaves the last write or the one before it, never a
// mix of the two.

#include <functional>
#include <string>

namespace engine::BrowserStorage {

enum class Opened {
  Loaded,         // the folder holds what was stored for it (nothing on a first visit)
  HeldElsewhere,  // another page of the site plays on it: nothing was loaded
  Unavailable,    // the browser keeps nothing for the page, or what it kept could not be read
};

// Claims and loads the folder (made when missing), then runs start with the
// outcome. Natively start runs at once and its result is returned; in the
// browser it runs once the storage answered, and 0 is returned now (the page
// runs on). After Unavailable nothing is ever written back, so what the
// browser may still hold is not replaced by an empty folder.
int Open(const std::string& folder, const std::function<int(Opened)>& start);

// The folder changed: it is written back at once when nothing was written
// in the last second, else a second after the last write began; any number
// of changes in between make one write.
void Changed();
// Writes it back now (the page is being hidden or closed). A write under way
// is followed by one more.
void Flush();

// Told when writing back starts failing (false) and when it works again
// (true), once each time; empty to remove.
void SetWriteHandler(std::function<void(bool)> handler);

}  // namespace engine::BrowserStorage
