#pragma once
// The one receiver of typed text and keys (a focused text field). The input
// system hands it the frame's text and key events; a pointer press on any
// other object takes the focus away.

#include <string>

#include "engine/core/InputEvents.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class SceneObject;

class KeyboardReceiver {
 public:
  virtual ~KeyboardReceiver() = default;
  virtual void OnTextInput(const std::string& text) = 0;
  virtual void OnKey(KeyEvent::Key key) = 0;
  virtual void OnFocusLost() {}
};

class KeyboardFocus {
 public:
  // Focus goes to receiver (a component, or owned by one); the one before
  // hears it lost. The focus ends with the owner.
  static void Set(KeyboardReceiver* receiver, Component* owner);
  // Takes the focus away (the receiver hears it).
  static void Clear();
  // The focused receiver, or null (also once its object is destroyed).
  static KeyboardReceiver* Get();
  // The object of the focused receiver's owner, or null.
  static SceneObject* Object();
};

}  // namespace engine
