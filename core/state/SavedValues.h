#pragma once
// Every value of the save, by key, in memory: the truth while the game runs.
//
// Filled once from the file when it is opened; afterwards reads never touch
// the file. Each change marks its key dirty (a removal leaves a mark too),
// and the frame-end commit writes the dirty keys alone and clears them once
// the file has taken them. Balances are held as Numbers, so a change of a
// balance makes no text; its exact text is made when it is committed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/amount/Number.h"
#include "core/state/SaveStore.h"

namespace TOLVE {

struct MemoryValue {
  SavedKind kind = SavedKind::Text;
  // Kinds other than an amount: the text as saved. An amount whose text did
  // not read keeps that text here, for the copy of the damaged value.
  std::optional<std::string> text;
  // An amount that reads (kind Number and amountReadable).
  Number amount;
  bool amountReadable = false;
  bool present = true;  // false: removed, and to be removed from the file
  bool dirty = false;

  // The value as the file is to hold it.
  StoredValue ToStored() const;
};

class SavedValues {
 public:
  struct KeyHash {
    using is_transparent = void;
    // FNV-1a: the keys are short ids, for which this inline loop is cheaper
    // than the library's general-purpose hash, and balances are looked up
    // many times a second.
    std::size_t operator()(std::string_view key) const noexcept {
      std::uint64_t h = 14695981039346656037ull;
      for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
      return static_cast<std::size_t>(h);
    }
  };
  using Map = std::unordered_map<std::string, MemoryValue, KeyHash, std::equal_to<>>;
  using Entry = Map::value_type;

  // Replaces everything with the values read from a file; nothing is dirty.
  void Replace(std::vector<std::pair<std::string, StoredValue>> values);
  void Clear();

  // The value under the key; null when there is none (or it was removed).
  const MemoryValue* Find(std::string_view key) const;
  // The readable amount under the key, marked changed, for a change in
  // place (the fast path of a balance change); null when the key holds no
  // readable amount.
  Number* AmountToChange(std::string_view key);

  // Saves under the key, replacing any value of any kind. A value equal to
  // the one held changes nothing.
  void PutText(std::string_view key, SavedKind kind, std::string text);
  void PutAmount(std::string_view key, const Number& amount);
  void Remove(std::string_view key);

  // Sets the value as the file now holds it, without marking it dirty (a
  // record the commit has just written).
  void SetCommitted(std::string_view key, StoredValue value);
  void SetCommittedAmount(std::string_view key, const Number& amount);

  // Keys with a change the file does not have yet, in the order of their
  // first change.
  const std::vector<Entry*>& Dirty() const { return dirty_; }
  // The file has taken every dirty key: clear the marks, drop removed keys.
  void CommitDone();

  // Every key held, for a sweep (removing keys inside it is allowed).
  template <class Fn>
  void ForEachKey(Fn fn) const {
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : map_)
      if (value.present) keys.push_back(key);
    for (std::string_view key : keys) fn(key);
  }

 private:
  MemoryValue& Slot(std::string_view key);
  void MarkDirty(Entry& entry);

  Map map_;
  std::vector<Entry*> dirty_;
};

}  // namespace TOLVE
