/*
 * Turns a runtime type into wording for messages: a fixed table of names is consulted first, and a
 * type absent from it gets its demangled C++ name, or the raw type name if demangling fails.
 */
#include "core/config/CellTypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/CellValueTypes.h"
#include "core/config/ConfigEnums.h"
#include "core/config/ConfigRecords.h"

namespace TOLVE {

namespace {

const std::map<std::type_index, std::string>& KnownNames() {
  // Built once, on the first call, and then shared by reference. Keys match exact types, so list
  // and map names are not composed from their element names: std::vector<float> gives "list of
  // float", but std::vector<double> has no entry and comes out as its C++ template name. Aliases
  // such as DateTime and CellObject need entries for the same reason, as typeid sees only the type
  // behind them.
  static const std::map<std::type_index, std::string> names = {
      {typeid(std::string), "text"},
      {typeid(bool), "bool"},
      {typeid(char), "char"},
      {typeid(std::int8_t), "int8"},
      {typeid(std::uint8_t), "uint8"},
      {typeid(std::int16_t), "int16"},
      {typeid(std::uint16_t), "uint16"},
      {typeid(std::int32_t), "int"},
      {typeid(std::uint32_t), "uint32"},
      {typeid(std::int64_t), "int64"},
      {typeid(std::uint64_t), "uint64"},
      {typeid(float), "float"},
      {typeid(double), "double"},
      {typeid(Decimal), "decimal"},
      {typeid(DateTime), "date and time"},
      {typeid(Number), "Number"},
      {typeid(Currency), "Currency"},
      {typeid(ZhuXianItem), "ZhuXianItem"},
      {typeid(PaoShangEventOption), "PaoShangEventOption"},
      {typeid(DialogType), "DialogType"},
      {typeid(MissionType), "MissionType"},
      {typeid(Vector2), "Vector2"},
      {typeid(Vector3), "Vector3"},
      {typeid(Vector4), "Vector4"},
      {typeid(Rect), "Rect"},
      {typeid(Color), "Color"},
      {typeid(Color32), "Color32"},
      {typeid(CellObject), "value"},
      {typeid(std::vector<std::string>), "list of text"},
      {typeid(std::vector<std::int32_t>), "list of int"},
      {typeid(std::vector<float>), "list of float"},
      {typeid(std::vector<Currency>), "list of Currency"},
      {typeid(std::map<std::string, std::string>), "map of text to text"},
      {typeid(std::map<std::string, std::int32_t>), "map of text to int"},
      {typeid(std::map<std::int32_t, std::int32_t>), "map of int to int"},
      {typeid(std::map<std::int32_t, std::string>), "map of int to text"},
  };
  return names;
}

}  // namespace

std::string CellTypeName(std::type_index type) {
  const auto& names = KnownNames();
  if (auto it = names.find(type); it != names.end()) return it->second;
  int status = 0;
  // __cxa_demangle allocates the result with malloc, so the owner must release it with std::free,
  // not delete. On failure it returns null and the deleter is not run.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace TOLVE
