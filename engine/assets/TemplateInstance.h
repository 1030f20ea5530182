#pragma once
// Marks the root object of a template instance with the template it was
// built from, so tools and checks that look at the screen can name the
// template a node belongs to ("templates/rows/YunYouItem") even after the
// screen code has renamed the object. It does nothing else.

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

class TemplateInstance : public Component {
 public:
  explicit TemplateInstance(std::string path) : path_(std::move(path)) {}

  // The asset path the template was loaded by, or its file name when it was
  // read from text directly.
  const std::string& Path() const { return path_; }

  // The instance the object belongs to: the nearest marked object at or
  // above it, or null.
  static const TemplateInstance* Of(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent())
      if (const auto* t = o->GetComponent<TemplateInstance>()) return t;
    return nullptr;
  }

 private:
  std::string path_;
};

}  // namespace engine
