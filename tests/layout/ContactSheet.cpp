/*
 * Tiles the PNGs of a folder into one labelled picture stored beside that folder.
 * UpdateContactSheet is the entry point and settles, through a marker file and a file lock, which
 * process does the work; Compose draws with SDL while the lock is held. The marker is set before
 * the lock is tried and removed before composing starts, so a mark set during a pass leads to
 * another pass.
 */
#include "tests/layout/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/base/Log.h"

namespace tolve::test {
namespace {

constexpr int kColumns = 10;
constexpr int kLabel = 22;
constexpr int kGap = 6;

// Composes the sheet from the PNGs in dir.
void Compose(const std::filesystem::path& dir, const std::filesystem::path& sheetPath);

}  // namespace

void UpdateContactSheet(const std::string& folder) {
  namespace fs = std::filesystem;
  // The names derive from the last path component: folder out/wide gives
  // out/contact-sheet-wide.png, with the marker and the lock as dot files next to it. The path is
  // expected without a trailing slash, which would leave filename() empty.
  const fs::path dir(folder);
  const fs::path sheetPath = dir.parent_path() / ("contact-sheet-" + dir.filename().string() + ".png");
  const fs::path dirty = dir.parent_path() / (".contact-sheet-" + dir.filename().string() + ".dirty");
  const fs::path lockPath = dir.parent_path() / (".contact-sheet-" + dir.filename().string() + ".lock");
  // Test processes run side by side. Each marks the sheet out of date; one
  // at a time composes it, again as long as another has marked it since,
  // and the others do not wait: the one composing takes their pictures in.
  { std::ofstream mark(dirty); }
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) return;
  std::error_code ec;
  // The marker is looked at again after the lock is released. A process that sets it just before
  // the unlock fails to get the lock and leaves, so without this second look its pictures would
  // wait for a later call.
  while (fs::exists(dirty, ec)) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) break;
    while (fs::remove(dirty, ec)) Compose(dir, sheetPath);
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
}

namespace {

void Compose(const std::filesystem::path& dir, const std::filesystem::path& sheetPath) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  // directory_iterator gives no defined order; sorting keeps the cells in the same order from run
  // to run.
  std::sort(files.begin(), files.end());
  if (files.empty()) return;

  std::vector<SDL_Surface*> pictures;
  int cellW = 1, cellH = 1;
  for (const fs::path& f : files) {
    SDL_Surface* s = IMG_Load(f.string().c_str());
    // A picture that fails to load is kept as null, so pictures and files stay index for index;
    // its cell remains empty but can still get its name.
    pictures.push_back(s);
    if (s) cellW = std::max(cellW, s->w), cellH = std::max(cellH, s->h);
  }
  const int columns = std::min<int>(kColumns, static_cast<int>(files.size()));
  // Rounds up: 23 files in 10 columns need (23 + 9) / 10 = 3 rows.
  const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (cellW + kGap) + kGap,
                                                      rows * (cellH + kLabel + kGap) + kGap, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) return;
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 20, 15, 53, 255));

  const bool ttf = TTF_WasInit() > 0 || TTF_Init() == 0;
  TTF_Font* font = ttf ? TTF_OpenFont((engine::AssetRoot() / "fonts" / "regular.ttf").string().c_str(), 14) : nullptr;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const int x = kGap + static_cast<int>(i % columns) * (cellW + kGap);
    const int y = kGap + static_cast<int>(i / columns) * (cellH + kLabel + kGap);
    if (SDL_Surface* p = pictures[i]) {
      SDL_Rect at{x, y, p->w, p->h};
      SDL_BlitSurface(p, nullptr, sheet, &at);
      SDL_FreeSurface(p);
    }
    if (!font) continue;
    const std::string name = files[i].stem().string();
    if (SDL_Surface* label = TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{246, 240, 225, 255})) {
      SDL_Rect at{x + 2, y + cellH + 3, label->w, label->h};
      SDL_BlitSurface(label, nullptr, sheet, &at);
      SDL_FreeSurface(label);
    }
  }
  if (font) TTF_CloseFont(font);

  // Written beside and moved into place, so a reader never sees half a sheet.
  const fs::path part = sheetPath.string() + ".part";
  if (IMG_SavePNG(sheet, part.string().c_str()) == 0) {
    std::error_code ec;
    fs::rename(part, sheetPath, ec);
  } else {
    engine::Log::Warning(std::string("the contact sheet could not be written: ") + IMG_GetError());
  }
  SDL_FreeSurface(sheet);
}

}  // namespace

}  // namespace tolve::test
