#pragma once
// Component types by name, for templates: how to make one on a node and how
// to bind its properties.
//
// One call registers a type, from the .cpp that owns the registration:
//
//   void RegisterMainScreen() {
//     engine::ComponentRegistry::Register<GameUI>("GameUI")
//         .Field("itemParent", &GameUI::itemParent)   // a node or component
//         .Field("rowTemplate", &GameUI::rowTemplate) // a template
//         .Bind([](GameUI& ui, const engine::Properties& p) {
//           if (p.Has("title")) ui.SetTitle(p.GetString("title"));
//         });
//   }
//
// Registration is explicit, by functions the application (and a test) calls
// at start, never by static objects: those may run in any order and may be
// dropped by the linker from a static library. Registering a name again for
// the same type starts its registration afresh (so calling a registration
// function twice is harmless); a name taken by another type is a programming
// error (std::logic_error). The engine's own components (images, texts,
// buttons, layouts, the animator, ...) are registered on first use.
//
// A field is bound only when the template gives its key; binders run in the
// order they were added.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Properties.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(SceneObject&)> create;       // adds one to the node
    std::function<Component*(const SceneObject&)> find;   // the first one on the node
    std::vector<std::function<void(Component&, const Properties&)>> binders;
  };

  template <class T>
  class Registration {
   public:
    explicit Registration(Entry& entry) : entry_(&entry) {}

    // Binds the property `key` into a field (see Properties::Read for the
    // field types).
    template <class C, class F>
      requires std::is_base_of_v<C, T>
    Registration& Field(std::string key, F C::*member) {
      entry_->binders.push_back([key = std::move(key), member](Component& c, const Properties& p) {
        if (p.Has(key)) p.Read(key, static_cast<T&>(c).*member);
      });
      return *this;
    }
    // A binder of its own, for setters and checks.
    Registration& Bind(std::function<void(T&, const Properties&)> bind) {
      entry_->binders.push_back([bind = std::move(bind)](Component& c, const Properties& p) {
        bind(static_cast<T&>(c), p);
      });
      return *this;
    }

   private:
    Entry* entry_;
  };

  template <class T>
    requires std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>
  static Registration<T> Register(std::string name) {
    Entry& e = Claim(std::move(name), typeid(T));
    e.create = [](SceneObject& node) -> Component* { return node.AddComponent<T>(); };
    e.find = [](const SceneObject& node) -> Component* { return node.GetComponent<T>(); };
    return Registration<T>(e);
  }

  // The registration of a name, or null.
  static const Entry* Find(std::string_view name);
  // The name a type is registered under, or empty.
  static std::string NameOf(std::type_index type);
  static std::vector<std::string> Names();

 private:
  // The entry for name, emptied of earlier binders; throws when another type
  // holds the name.
  static Entry& Claim(std::string name, std::type_index type);
};

// Registers the engine's own component types (called on first use of the
// registry; calling it again is harmless).
void RegisterEngineComponents();

}  // namespace engine
