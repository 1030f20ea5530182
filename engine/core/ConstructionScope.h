#pragma once
// While a ConstructionScope is open, components added to objects are created
// but their OnCreate and OnShow wait; when the outermost scope closes, every
// waiting component gets OnCreate (in the order they were added) and then
// OnShow. Template instantiation opens one so that a component's fields are
// bound to the whole new tree before it runs.

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;

class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

  static bool Open();

 private:
  friend class SceneObject;
  static void Defer(Component* component);
};

}  // namespace engine
