#include "engine/core/InputEvents.h"

#include <utility>

namespace engine {
namespace {
std::vector<PointerEvent> gPointer;
std::vector<KeyEvent> gKeys;
std::vector<TextEvent> gText;
}  // namespace

void InputQueue::Push(const PointerEvent& e) { gPointer.push_back(e); }
void InputQueue::Push(const KeyEvent& e) { gKeys.push_back(e); }
void InputQueue::Push(const TextEvent& e) { gText.push_back(e); }
std::vector<PointerEvent> InputQueue::TakePointerEvents() { return std::exchange(gPointer, {}); }
std::vector<KeyEvent> InputQueue::TakeKeyEvents() { return std::exchange(gKeys, {}); }
std::vector<TextEvent> InputQueue::TakeTextEvents() { return std::exchange(gText, {}); }
void InputQueue::Clear() {
  gPointer.clear();
  gKeys.clear();
  gText.clear();
}

}  // namespace engine
