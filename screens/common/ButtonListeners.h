#pragma once
// The click listeners a screen or row puts on its buttons, removed together
// when it is destroyed (a button may outlive its listener's owner, e.g. when
// both go in the same frame).

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace TOLVE {

class ButtonListeners {
 public:
  ButtonListeners() = default;
  ButtonListeners(const ButtonListeners&) = delete;
  ButtonListeners& operator=(const ButtonListeners&) = delete;
  ~ButtonListeners() { Clear(); }

  // Listens to the button; nothing when there is none.
  void Add(engine::Button* button, std::function<void()> onClick) {
    if (!button) return;
    entries_.emplace_back(engine::Ref<engine::Button>(button), button->AddListener(std::move(onClick)));
  }
  // Listens to the button on the object.
  void Add(engine::SceneObject* object, std::function<void()> onClick) {
    Add(object ? object->GetComponent<engine::Button>() : nullptr, std::move(onClick));
  }

  void Clear() {
    for (auto& [button, id] : entries_) {
      if (engine::Button* b = button.Get()) b->RemoveListener(id);
    }
    entries_.clear();
  }

 private:
  std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> entries_;
};

}  // namespace TOLVE
