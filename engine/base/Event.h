#pragma once
// Multicast events.
//
// Listeners are called synchronously, in the order they were added. Adding the
// same callable twice adds two listeners (each Add returns its own id and each
// id is removed on its own). A listener removed during a raise is not called
// for the rest of that raise; a listener added during a raise is first called
// by the next raise. Raising with no listener does nothing.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerId Add(Callback callback) {
    ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(callback), false});
    return id;
  }

  // Removing an id that is not (or no longer) listening does nothing.
  void Remove(ListenerId id) {
    for (auto& l : listeners_) {
      if (l.id == id && !l.removed) {
        l.removed = true;
        ++removedCount_;
        break;
      }
    }
    if (raising_ == 0) Compact();
  }

  bool HasListeners() const { return listeners_.size() > removedCount_; }
  std::size_t ListenerCount() const { return listeners_.size() - removedCount_; }

  void Raise(Args... args) {
    if (!HasListeners()) return;
    ++raising_;
    // Only the listeners present when the raise began take part.
    const std::size_t count = listeners_.size();
    struct Guard {
      Event* e;
      ~Guard() {
        if (--e->raising_ == 0) e->Compact();
      }
    } guard{this};
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].removed) continue;
      // Copy: the callback may add listeners and so move the vector.
      Callback fn = listeners_[i].callback;
      fn(args...);
    }
  }

  void Clear() {
    for (auto& l : listeners_) l.removed = true;
    removedCount_ = listeners_.size();
    if (raising_ == 0) Compact();
  }

 private:
  struct Listener {
    ListenerId id;
    Callback callback;
    bool removed;
  };

  void Compact() {
    if (removedCount_ == 0) return;
    std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    removedCount_ = 0;
  }

  std::vector<Listener> listeners_;
  std::size_t removedCount_ = 0;
  int raising_ = 0;
  ListenerId lastId_ = 0;
};

// Removes its listener when it goes out of scope. Components keep one per
// event they listen to, so a destroyed component is never called.
class Subscription {
 public:
  Subscription() = default;
  template <class... Args>
  Subscription(Event<Args...>& event, typename Event<Args...>::Callback callback) {
    ListenerId id = event.Add(std::move(callback));
    Event<Args...>* e = &event;
    remove_ = [e, id] { e->Remove(id); };
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (remove_) {
      auto fn = std::exchange(remove_, nullptr);
      fn();
    }
  }
  bool Active() const { return static_cast<bool>(remove_); }

 private:
  std::function<void()> remove_;
};

// A bundle of subscriptions that are all removed together.
class Subscriptions {
 public:
  template <class... Args>
  void Add(Event<Args...>& event, typename Event<Args...>::Callback callback) {
    items_.emplace_back(event, std::move(callback));
  }
  void Clear() { items_.clear(); }
  std::size_t Size() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
};

}  // namespace engine
