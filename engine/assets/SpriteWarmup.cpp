/*
 * Works through two queues, template paths and the sprite jobs those templates yield, one job per
 * step. Templates go first, so the sprite queue is complete before the first sprite is made. Run
 * repeats RunOne against a clock, and done_ counts a job as finished whether it succeeded or was
 * skipped.
 */
#include "engine/assets/SpriteWarmup.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateError.h"
#include "engine/base/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SpriteWarmup::SpriteWarmup(float canvasScale, std::vector<std::string> templates)
    : canvasScale_(canvasScale > 0 ? canvasScale : 1.0f) {
  for (std::string& path : templates) templates_.push_back(std::move(path));
}

// The clock is read after each job, so a zero budget still does one job and a long job can overrun
// the budget.
bool SpriteWarmup::Run(std::chrono::microseconds budget) {
  const auto start = std::chrono::steady_clock::now();
  do {
    if (Done()) return true;
    RunOne();
  } while (std::chrono::steady_clock::now() - start < budget);
  return Done();
}

// Needs a job in one of the queues, since front() on an empty deque is undefined; Run checks
// Done() first.
void SpriteWarmup::RunOne() {
  if (!templates_.empty()) {
    const std::string path = std::move(templates_.front());
    templates_.pop_front();
    ReadTemplate(path);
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
  if (!t) {
    Log::Warning("sprite warm-up: no template '" + path + "'");
    return;
  }
  // A sprite used by two nodes is queued twice, each time with that node's size; the second load
  // finds it in the cache.
  for (TemplateSpriteUse& use : t->SpriteUses()) sprites_.push_back({std::move(use.path), use.size});
}

void SpriteWarmup::WarmSprite(const SpriteJob& job) {
  const SpritePtr sprite = Assets::LoadSprite(job.path);
  if (!sprite || !sprite->IsVector()) return;
  const Vec2 native = sprite->NativeSize();
  // The scale the painter will ask for: the larger of the two axes.
  float scale = 1.0f;
  // A 200x50 node over a 100x100 sprite gives max(2, 0.5) = 2, and a canvas scale of 1.5 makes
  // that 3, so 300x300. A zero size, as from a stretching node, leaves the scale at 1.
  if (job.size.x > 0 && job.size.y > 0 && native.x > 0 && native.y > 0)
    scale = std::max(job.size.x / native.x, job.size.y / native.y);
  scale *= canvasScale_;
  // Straight into a texture where there is a renderer (the pixels go once
  // it holds them); otherwise the pixels are kept for the first draw.
  if (RenderSystem* renderer = RenderSystem::Current()) {
    renderer->PrepareSprite(*sprite, {native.x * scale, native.y * scale});
  } else if (!sprite->IsPrepared(scale)) {
    sprite->Prepare(scale);
  }
}

}  // namespace engine
