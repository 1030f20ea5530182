#pragma once
// The rows of a list panel: one row per table record, in table order, built
// from a row template under the panel's itemParent, each given its record.
//
// Rows of an earlier build under the same parent are hidden at once and
// destroyed at the end of the frame, so a panel shown again never lists a
// record twice.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/controllers/ResourceManager.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

namespace TOLVE::RowList {

// Row must have Setup(const Data&). A missing parent or template, or a
// template that fails or has no Row component, is logged and ends the
// build; the rows built until then stay.
template <class Row, class Data>
std::vector<Row*> Build(engine::SceneObject* parent, std::string_view templatePath,
                        const std::vector<Data>& records) {
  std::vector<Row*> rows;
  if (!parent) {
    engine::Log::Error("list of " + std::string(templatePath) + ": the panel has no item parent");
    return rows;
  }
  for (engine::SceneObject* old : parent->Children()) old->SetActive(false);
  engine::DestroyChildren(parent);

  auto rowTemplate = ResourceManager::Instance().Load<engine::Template>(templatePath, ResourceType::Prefab);
  if (!rowTemplate) {
    engine::Log::Error("list rows cannot be built: no row template " + std::string(templatePath));
    return rows;
  }
  rows.reserve(records.size());
  for (const Data& record : records) {
    engine::SceneObject* object = nullptr;
    try {
      object = rowTemplate->Instantiate(parent, false);
    } catch (const std::exception& e) {
      engine::Log::Error("list row " + std::string(templatePath) + ": " + e.what());
      return rows;
    }
    Row* row = object->GetComponent<Row>();
    if (!row) {
      engine::Log::Error("list row " + std::string(templatePath) + " has no row component");
      engine::Destroy(object);
      return rows;
    }
    row->Setup(record);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace TOLVE::RowList
