/*
 * Maps component type names to their entries in one table that lives as long as the program. Each
 * public call first makes sure the engine's own types are registered, so the order in which
 * callers arrive does not matter. Claim hands out an entry to be filled in, and the lookups go by
 * name or by type.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<ComponentRegistry::Entry>, std::less<>>& Table() {
  static std::map<std::string, std::unique_ptr<ComponentRegistry::Entry>, std::less<>> table;
  return table;
}

// The engine's types join before anything reads or adds to the table.
void EnsureEngineTypes() {
  static bool done = false;
  if (done) return;
  // Set before the call, so a registration that comes back through Claim returns here at once
  // instead of recursing.
  done = true;
  RegisterEngineComponents();
}

}  // namespace

ComponentRegistry::Entry& ComponentRegistry::Claim(std::string name, std::type_index type) {
  EnsureEngineTypes();
  auto& table = Table();
  auto it = table.find(name);
  if (it != table.end()) {
    if (it->second->type != type) {
      throw std::logic_error("component type name '" + name + "' is already registered for another type");
    }
    // Claiming a name again for the same type starts over with no binders but keeps the entry, so
    // earlier references to it stay valid.
    it->second->binders.clear();
    return *it->second;
  }
  auto entry = std::make_unique<Entry>();
  entry->name = name;
  entry->type = type;
  // Taken before the pointer moves into the table; the entry itself stays where it is.
  Entry& ref = *entry;
  table.emplace(std::move(name), std::move(entry));
  return ref;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  EnsureEngineTypes();
  auto& table = Table();
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second.get();
}

std::string ComponentRegistry::NameOf(std::type_index type) {
  EnsureEngineTypes();
  // A linear scan in name order: a type registered under two names gives the alphabetically first,
  // an unknown type an empty string.
  for (const auto& [name, entry] : Table())
    if (entry->type == type) return name;
  return {};
}

std::vector<std::string> ComponentRegistry::Names() {
  EnsureEngineTypes();
  std::vector<std::string> names;
  for (const auto& [name, entry] : Table()) names.push_back(name);
  return names;
}

}  // namespace engine
