#pragma once
// Lifetime tracking for scene objects and components.
//
// Every engine object carries a shared life flag. A Ref<T> is a non-owning
// handle that reads as empty once its object has been destroyed, so code that
// outlives an object (a delayed call, a tween, a callback held by a service)
// can test it instead of calling into freed memory.

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

struct LifeState {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeState>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  const std::shared_ptr<LifeState>& Life() const { return life_; }

 private:
  std::shared_ptr<LifeState> life_;
};

class DeadHandleError : public std::logic_error {
 public:
  DeadHandleError() : std::logic_error("use of a destroyed or empty object handle") {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), life_(object ? object->Life() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.Get()), life_(other.Get() ? other.Get()->Life() : nullptr) {}

  // The object, or nullptr once it has been destroyed.
  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) throw DeadHandleError();
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeState> life_;
};

// A handle to "something that may die": only the life flag, no pointer.
class LifeWatch {
 public:
  LifeWatch() = default;
  explicit LifeWatch(const Object& o) : life_(o.Life()) {}
  explicit LifeWatch(std::shared_ptr<LifeState> life) : life_(std::move(life)) {}
  bool Alive() const { return life_ && life_->alive; }

 private:
  std::shared_ptr<LifeState> life_;
};

}  // namespace engine
