#pragma once
// The rows of a list: one row per record, in the records' order, built from
// a row template under the list's item parent, each given its record. Every
// list of the game (panels, tab pages, the trade screen's market and cargo,
// the treasure hunt's prizes) builds its rows here.
//
// Rows of an earlier build under the same parent are hidden at once and
// destroyed at the end of the frame, so a list shown again never shows a
// record twice. A row whose record has a text id is named after it, so each
// row has a path of its own.

#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/controllers/ResourceManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace TOLVE::RowList {

template <class Record>
concept HasTextId = requires(const Record& record) {
  { record.id } -> std::convertible_to<std::string_view>;
};

// Hides and destroys every row under parent (nothing without one).
inline void Clear(engine::SceneObject* parent) {
  if (!parent) return;
  for (engine::SceneObject* old : parent->Children()) old->SetActive(false);
  engine::DestroyChildren(parent);
}

// setup(row, record, index) gives each new row its record. A missing parent
// or template, or a template that fails or has no Row component, is logged
// and ends the build; the rows built until then stay.
template <class Row, class Records, class SetupRow>
std::vector<engine::Ref<Row>> Build(engine::SceneObject* parent, std::string_view templatePath, const Records& records,
                                    SetupRow&& setup) {
  std::vector<engine::Ref<Row>> rows;
  const std::string list(templatePath);
  if (!parent) {
    engine::Log::Error("list of " + list + ": the panel has no item parent");
    return rows;
  }
  Clear(parent);

  auto rowTemplate = ResourceManager::Instance().Load<engine::Template>(templatePath, ResourceType::Prefab);
  if (!rowTemplate) {
    engine::Log::Error("list rows cannot be built: no row template " + list);
    return rows;
  }
  std::size_t index = 0;
  for (const auto& record : records) {
    engine::SceneObject* object = nullptr;
    try {
      object = rowTemplate->Instantiate(parent, false);
    } catch (const std::exception& e) {
      engine::Log::Error("list row " + list + ": " + e.what());
      return rows;
    }
    Row* row = object->GetComponent<Row>();
    if (!row) {
      engine::Log::Error("list row " + list + " has no row component");
      engine::Destroy(object);
      return rows;
    }
    if constexpr (HasTextId<std::remove_cvref_t<decltype(record)>>) object->SetName(std::string(record.id));
    setup(*row, record, index++);
    rows.emplace_back(row);
  }
  return rows;
}

// The same, each row given its record by Row::Setup(record).
template <class Row, class Records>
std::vector<engine::Ref<Row>> Build(engine::SceneObject* parent, std::string_view templatePath,
                                    const Records& records) {
  return Build<Row>(parent, templatePath, records,
                    [](Row& row, const auto& record, std::size_t) { row.Setup(record); });
}

}  // namespace TOLVE::RowList
