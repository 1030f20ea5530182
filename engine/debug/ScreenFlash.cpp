/*
 * Finds or makes one flash object and fades a vignette image in and out over its parent. Flash
 * chains two tweens: the end of the fade-in starts the fade-out, and the end of the fade-out
 * deactivates the image. That active flag is the state IsFlashing and Alpha read.
 */
#include "engine/debug/ScreenFlash.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Clear in the middle, deep red towards the edges and corners.
constexpr const char* kVignetteSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)svg"
    R"svg(<defs><radialGradient id="v" cx="128" cy="128" r="181" gradientUnits="userSpaceOnUse">)svg"
    R"svg(<stop offset="0.42" stop-color="#ff2020" stop-opacity="0"/>)svg"
    R"svg(<stop offset="0.72" stop-color="#e01010" stop-opacity="0.55"/>)svg"
    R"svg(<stop offset="1" stop-color="#a00000" stop-opacity="1"/>)svg"
    R"svg(</radialGradient></defs><rect width="256" height="256" fill="url(#v)"/></svg>)svg";

SpritePtr VignetteSprite() {
  static SpritePtr sprite;
  // Built on first use and then shared for the life of the process. If the result is null, the
  // next call tries again.
  if (!sprite) {
    std::string svg = kVignetteSvg;
    sprite = Sprite::FromBytes(std::vector<unsigned char>(svg.begin(), svg.end()), true, "low-health vignette");
  }
  return sprite;
}

}  // namespace

ScreenFlash& ScreenFlash::Instance() {
  if (ScreenFlash* found = Runtime::Get().FindObjectOfType<ScreenFlash>()) return *found;
  SceneObject* root = SceneObject::Create("ScreenFlash");
  root->AddComponent<Canvas>()->SetSortOrder(kSortOrder);
  Runtime::Get().KeepAcrossLoads(root);
  return *root->AddComponent<ScreenFlash>();
}

void ScreenFlash::Play() { Instance().Flash(); }

Image* ScreenFlash::Vignette() {
  if (Image* v = vignette_.Get()) return v;
  SceneObject* o = SceneObject::Create("Vignette", Owner());
  o->GetTransform().StretchToParent();
  Image* image = o->AddComponent<Image>();
  image->SetSprite(VignetteSprite());
  image->SetRaycastTarget(false);
  image->SetAlpha(0);
  // Starts inactive, so IsFlashing stays false until Flash switches the image on.
  o->SetActive(false);
  vignette_ = Ref<Image>(image);
  return image;
}

void ScreenFlash::Flash() {
  Image* v = Vignette();
  // Without this, the fade-out of an earlier flash could go on beside the new fade-in and hide the
  // image partway through it.
  Tweens::Kill(v);
  v->Owner()->SetActive(true);
  v->Owner()->SetAsLastSibling();
  // Both completions check the Ref, since the image may be destroyed while a fade is running.
  Ref<Image> ref(v);
  Tweens::Fade(*v, kPeakAlpha, kInSeconds).SetEase(Ease::OutQuad).OnComplete([ref] {
    if (Image* image = ref.Get()) {
      Tweens::Fade(*image, 0, kOutSeconds).SetEase(Ease::InQuad).OnComplete([ref] {
        if (Image* done = ref.Get()) done->Owner()->SetActive(false);
      });
    }
  });
}

bool ScreenFlash::IsFlashing() const {
  Image* v = vignette_.Get();
  return v && v->Owner()->ActiveSelf();
}

float ScreenFlash::Alpha() const {
  Image* v = vignette_.Get();
  return v && v->Owner()->ActiveSelf() ? v->Alpha() : 0.0f;
}

void ScreenFlash::OnDestroy() {
  if (Image* v = vignette_.Get()) Tweens::Kill(v);
}

}  // namespace engine
