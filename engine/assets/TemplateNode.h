#pragma once
// Internal to templates: one node of a read template.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Math.h"

namespace engine {

struct Template::Node {
  struct ComponentDesc {
    std::string type;
    bool enabled = true;
    nlohmann::json properties = nlohmann::json::object();
    std::string jsonPath;  // of the component entry
  };

  std::string name;
  bool active = true;
  std::string tag;
  // The rect; defaults are a new object's.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pos{0, 0};
  Vec2 size{100, 100};
  Vec3 scale{1, 1, 1};
  float rotation = 0;

  std::vector<ComponentDesc> components;
  std::vector<Node> children;
  Node* parent = nullptr;  // within the template
  std::string jsonPath;
};

}  // namespace engine
