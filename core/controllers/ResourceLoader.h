#pragma once
// The thin loader under the resource manager: one asset of a type by its
// path in the game's built-in assets. A path that names no asset gives
// nothing; so does a template file that cannot be read as one (the fault is
// logged with its file and place).
//
// Asset types: engine::Template (screens, rows, effects), engine::Sprite,
// engine::AudioClip, engine::TextAsset.

#include <exception>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"

namespace TOLVE {

class ResourceLoader {
 public:
  ResourceLoader() = delete;

  // What Load<T> gives: a shared pointer to the asset.
  template <class T>
  using Handle = decltype(engine::Assets::Load<T>(std::string_view{}));

  template <class T>
  static Handle<T> Load(std::string_view path) {
    try {
      return engine::Assets::Load<T>(path);
    } catch (const std::exception& e) {
      engine::Log::Error("asset '" + std::string(path) + "' could not be read: " + e.what());
      return nullptr;
    }
  }
};

}  // namespace TOLVE
