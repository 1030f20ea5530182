#include "engine/assets/SpriteWarmup.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateError.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Asset paths (relative, '/'-separated, without extension) of the files
// under folder whose extension is one of exts, sorted so that the order of
// the work does not depend on the file system.
std::vector<std::string> FilesUnder(const std::string& folder, std::initializer_list<const char*> exts) {
  std::vector<std::string> out;
  const fs::path root = AssetRoot();
  std::error_code ec;
  fs::recursive_directory_iterator it(root / folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string ext = it->path().extension().string();
    if (std::none_of(exts.begin(), exts.end(), [&ext](const char* e) { return ext == e; })) continue;
    fs::path relative = it->path().lexically_relative(root);
    relative.replace_extension();
    const std::string path = relative.generic_string();
    if (IsSafeAssetPath(path)) out.push_back(path);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

SpriteWarmup::SpriteWarmup(float canvasScale, std::string templatesFolder, std::string spritesFolder)
    : canvasScale_(canvasScale > 0 ? canvasScale : 1.0f), spritesFolder_(std::move(spritesFolder)) {
  for (std::string& path : FilesUnder(templatesFolder, {".json"})) templates_.push_back(std::move(path));
}

bool SpriteWarmup::Run(std::chrono::microseconds budget) {
  const auto start = std::chrono::steady_clock::now();
  do {
    if (Done()) return true;
    RunOne();
  } while (std::chrono::steady_clock::now() - start < budget);
  return Done();
}

void SpriteWarmup::RunOne() {
  if (!templates_.empty()) {
    const std::string path = std::move(templates_.front());
    templates_.pop_front();
    ReadTemplate(path);
  } else if (!spritesListed_) {
    ListOtherSprites();
  } else {
    const SpriteJob job = std::move(sprites_.front());
    sprites_.pop_front();
    WarmSprite(job);
  }
  ++done_;
}

void SpriteWarmup::ReadTemplate(const std::string& path) {
  std::shared_ptr<const Template> t;
  try {
    t = Assets::LoadTemplate(path);
  } catch (const TemplateError& e) {
    Log::Warning(std::string("sprite warm-up skips a template: ") + e.what());
    return;
  }
  if (!t) return;
  for (TemplateSpriteUse& use : t->SpriteUses()) {
    named_.insert(use.path);
    sprites_.push_back({std::move(use.path), use.size});
  }
}

void SpriteWarmup::ListOtherSprites() {
  spritesListed_ = true;
  for (std::string& path : FilesUnder(spritesFolder_, {".svg", ".png"})) {
    if (!named_.count(path)) sprites_.push_back({std::move(path), {0, 0}});
  }
}

void SpriteWarmup::WarmSprite(const SpriteJob& job) {
  const SpritePtr sprite = Assets::LoadSprite(job.path);
  if (!sprite || !sprite->IsVector()) return;
  const Vec2 native = sprite->NativeSize();
  // The scale the painter will ask for: the larger of the two axes.
  float scale = 1.0f;
  if (job.size.x > 0 && job.size.y > 0 && native.x > 0 && native.y > 0)
    scale = std::max(job.size.x / native.x, job.size.y / native.y);
  scale *= canvasScale_;
  if (!sprite->IsPrepared(scale)) sprite->Prepare(scale);
}

}  // namespace engine
