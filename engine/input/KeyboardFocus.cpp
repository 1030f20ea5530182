/*
 * Keeps the one receiver of typed input beside a Ref to its owner, which decides whether the bare
 * receiver pointer may still be used.
 */
#include "engine/input/KeyboardFocus.h"

#include "engine/core/Component.h"

namespace engine {
namespace {
KeyboardReceiver* gReceiver = nullptr;
Ref<Component> gOwner;
}  // namespace

void KeyboardFocus::Set(KeyboardReceiver* receiver, Component* owner) {
  if (receiver == Get() && owner == gOwner.Get()) return;
  Clear();
  gReceiver = receiver;
  gOwner = Ref<Component>(owner);
}

void KeyboardFocus::Clear() {
  KeyboardReceiver* old = Get();
  // Cleared before the call, so Get already returns null inside OnFocusLost.
  gReceiver = nullptr;
  gOwner.Reset();
  if (old) old->OnFocusLost();
}

KeyboardReceiver* KeyboardFocus::Get() { return gOwner.Get() ? gReceiver : nullptr; }

SceneObject* KeyboardFocus::Object() {
  Component* c = gOwner.Get();
  return c ? c->Owner() : nullptr;
}

}  // namespace engine
