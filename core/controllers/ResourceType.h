#pragma once
// What a load through the resource manager is for. It takes part in the
// cache key only: the same path asked for as a popup and as a prefab is two
// entries, loaded the same way.

#include <cstdint>
#include <string_view>

namespace TOLVE {

enum class ResourceType : std::int32_t { Popup = 0, Prefab, Sprite, AudioClip, TextAsset };

// "Popup", "Prefab", ...
std::string_view ResourceTypeName(ResourceType type);

}  // namespace TOLVE
