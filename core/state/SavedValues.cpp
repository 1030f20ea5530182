/*
 * Holds the saved values in one hash map, plus a list of pointers to the entries changed since the
 * last commit. Put and remove calls reach an entry through Slot, and in-place balance changes
 * through AmountToChange; both mark it dirty, while the SetCommitted pair leaves the marks alone.
 * A removed entry stays in the map with present false until CommitDone erases it. The pointers in
 * dirty_ stay good while the map grows, because an unordered_map does not move its elements on a
 * rehash.
 */
#include "core/state/SavedValues.h"

#include "core/state/RecordJson.h"

namespace TOLVE {

StoredValue MemoryValue::ToStored() const {
  // An amount whose text did not read falls through to that text, so writing it back does not turn
  // it into a default amount.
  if (kind == SavedKind::Number && amountReadable) return StoredValue{kind, RecordJson::ExactText(amount)};
  return StoredValue{kind, text};
}

void SavedValues::Replace(std::vector<std::pair<std::string, StoredValue>> values) {
  Clear();
  map_.reserve(values.size() * 2);
  for (auto& [key, stored] : values) {
    MemoryValue value;
    value.kind = stored.kind;
    if (stored.kind == SavedKind::Number && RecordJson::ReadExact(stored.text, value.amount)) {
      value.amountReadable = true;
    } else {
      value.text = std::move(stored.text);
    }
    // If a key comes twice in the list, the later value wins.
    map_.insert_or_assign(std::move(key), std::move(value));
  }
}

void SavedValues::Clear() {
  map_.clear();
  // These point into the map just emptied, so the two are cleared together.
  dirty_.clear();
}

const MemoryValue* SavedValues::Find(std::string_view key) const {
  const auto it = map_.find(key);
  if (it == map_.end() || !it->second.present) return nullptr;
  return &it->second;
}

Number* SavedValues::AmountToChange(std::string_view key) {
  const auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  MemoryValue& value = it->second;
  if (!value.present || value.kind != SavedKind::Number || !value.amountReadable) return nullptr;
  // Marked before the caller changes anything, so the key counts as changed even if the amount
  // ends up the same.
  MarkDirty(*it);
  return &value.amount;
}

MemoryValue& SavedValues::Slot(std::string_view key) {
  auto it = map_.find(key);
  if (it == map_.end()) it = map_.emplace(std::string(key), MemoryValue()).first;
  MarkDirty(*it);
  return it->second;
}

void SavedValues::MarkDirty(Entry& entry) {
  // Keeps an entry in dirty_ once only; CommitDone relies on it, as a second pointer to an erased
  // entry would dangle.
  if (entry.second.dirty) return;
  entry.second.dirty = true;
  dirty_.push_back(&entry);
}

void SavedValues::PutText(std::string_view key, SavedKind kind, std::string text) {
  if (const MemoryValue* held = Find(key);
      held != nullptr && held->kind == kind && kind != SavedKind::Number && held->text == text)
    return;
  MemoryValue& value = Slot(key);
  value.kind = kind;
  value.text = std::move(text);
  value.amount = Number();
  value.amountReadable = false;
  // A key removed and put back before the commit reuses its entry: one mark, present again.
  value.present = true;
}

void SavedValues::PutAmount(std::string_view key, const Number& amount) {
  if (const MemoryValue* held = Find(key); held != nullptr && held->kind == SavedKind::Number &&
                                           held->amountReadable && RecordJson::SameExact(held->amount, amount))
    return;
  MemoryValue& value = Slot(key);
  value.kind = SavedKind::Number;
  value.text.reset();
  value.amount = amount;
  value.amountReadable = true;
  value.present = true;
}

void SavedValues::Remove(std::string_view key) {
  // Slot would create an entry for an unknown key, so that case leaves first.
  if (Find(key) == nullptr) return;
  MemoryValue& value = Slot(key);
  // Not erased here, so the key views that ForEachKey collected stay valid when its callback
  // removes keys.
  value.present = false;
  value.text.reset();
  value.amount = Number();
  value.amountReadable = false;
}

void SavedValues::SetCommitted(std::string_view key, StoredValue stored) {
  auto it = map_.find(key);
  if (it == map_.end()) it = map_.emplace(std::string(key), MemoryValue()).first;
  MemoryValue& value = it->second;
  value.kind = stored.kind;
  value.present = true;
  value.amountReadable = false;
  value.amount = Number();
  value.text.reset();
  if (stored.kind == SavedKind::Number && RecordJson::ReadExact(stored.text, value.amount))
    value.amountReadable = true;
  else
    value.text = std::move(stored.text);
}

void SavedValues::SetCommittedAmount(std::string_view key, const Number& amount) {
  auto it = map_.find(key);
  if (it == map_.end()) it = map_.emplace(std::string(key), MemoryValue()).first;
  MemoryValue& value = it->second;
  value.kind = SavedKind::Number;
  value.present = true;
  value.text.reset();
  value.amount = amount;
  value.amountReadable = true;
}

void SavedValues::CommitDone() {
  for (Entry* entry : dirty_) {
    entry->second.dirty = false;
    // The entry is gone after this, which is why its flag is cleared first.
    if (!entry->second.present) map_.erase(map_.find(entry->first));
  }
  dirty_.clear();
}

}  // namespace TOLVE
