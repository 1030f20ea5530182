/*
 * Collects pointer and keyboard events in two separate unlocked queues until they are taken, so
 * the order between a pointer event and a key is not kept.
 */
#include "engine/core/InputEvents.h"

#include <utility>

namespace engine {
namespace {
std::vector<PointerEvent> gPointer;
std::vector<KeyboardEvent> gKeyboard;
}  // namespace

void InputQueue::Push(const PointerEvent& e) { gPointer.push_back(e); }
void InputQueue::Push(const KeyEvent& e) { gKeyboard.emplace_back(e); }
void InputQueue::Push(const TextEvent& e) { gKeyboard.emplace_back(e); }
// Hands over the whole queue and leaves it empty; events pushed afterwards wait for the next take.
std::vector<PointerEvent> InputQueue::TakePointerEvents() { return std::exchange(gPointer, {}); }
std::vector<KeyboardEvent> InputQueue::TakeKeyboardEvents() { return std::exchange(gKeyboard, {}); }
void InputQueue::Clear() {
  gPointer.clear();
  gKeyboard.clear();
}

}  // namespace engine
