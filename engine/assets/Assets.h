#pragma once
// Loading the game's built-in assets by path, relative to the asset root and
// without extension ("sprites/ui/close", "templates/popups/GameUI"):
//   sprites    .svg, then .png (SVG is rasterised at the size it is drawn)
//   templates  .json (see Template.h)
//   audio      .wav, then .ogg
//   text       .csv, then .txt, then .json
// A path that names no file gives nothing, quietly; so does a path that is
// not safe (see AssetRoot.h). Loaded assets are kept and shared: asking again
// gives the same object without reading the file again. A template that
// cannot be read as one raises a TemplateError naming its file and where in
// it the fault is.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {

class Template;

enum class AssetKind { Sprite, Template, Audio, Text };

class Assets {
 public:
  static SpritePtr LoadSprite(std::string_view path);
  static std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  static std::shared_ptr<const AudioClip> LoadAudio(std::string_view path);
  static std::shared_ptr<const TextAsset> LoadText(std::string_view path);

  // The same, chosen by type: Load<Sprite>, Load<Template>, Load<AudioClip>,
  // Load<TextAsset>.
  template <class T>
  static auto Load(std::string_view path);

  // The file an asset path names for a kind (its first extension that
  // exists), or nothing. Reads nothing.
  static std::optional<std::filesystem::path> Locate(std::string_view path, AssetKind kind);
  static bool Exists(std::string_view path, AssetKind kind) { return Locate(path, kind).has_value(); }

  // Files read so far (every load that was not served from memory).
  static std::uint64_t FileReads();
  // Forgets every kept asset (tests; a later load reads the file again).
  static void ClearCache();
};

template <class T>
auto Assets::Load(std::string_view path) {
  if constexpr (std::is_same_v<T, Sprite>) {
    return LoadSprite(path);
  } else if constexpr (std::is_same_v<T, Template>) {
    return LoadTemplate(path);
  } else if constexpr (std::is_same_v<T, AudioClip>) {
    return LoadAudio(path);
  } else {
    static_assert(std::is_same_v<T, TextAsset>, "assets are sprites, templates, audio clips or text assets");
    return LoadText(path);
  }
}

}  // namespace engine
