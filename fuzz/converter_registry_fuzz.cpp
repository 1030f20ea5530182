// The cell converter registry on arbitrary cells: the first byte picks the
// target type (or a whole table of one record type), the rest is the text.
// A cell may fail only with FormatError, a table only with TableLoadError;
// any other escape (or a crash) is a fault.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/config/CellConverterRegistry.h"
#include "core/config/CellValueTypes.h"
#include "core/config/ConfigRecords.h"
#include "core/config/TableLoader.h"

namespace {

using namespace TOLVE;

const std::vector<std::type_index>& Types() {
  static const std::vector<std::type_index> types = {
      typeid(Color), typeid(Color32), typeid(Rect), typeid(Vector4), typeid(Vector3), typeid(Vector2),
      typeid(CellObject), typeid(Number), typeid(Currency), typeid(ZhuXianItem), typeid(PaoShangEventOption),
      typeid(std::vector<Currency>), typeid(bool), typeid(std::uint8_t), typeid(char), typeid(DateTime),
      typeid(Decimal), typeid(double), typeid(std::int16_t), typeid(std::int32_t), typeid(std::int64_t),
      typeid(std::int8_t), typeid(float), typeid(std::string), typeid(std::uint16_t), typeid(std::uint32_t),
      typeid(std::uint64_t), typeid(std::vector<std::string>), typeid(std::vector<std::int32_t>),
      typeid(std::vector<float>), typeid(std::map<std::string, std::string>),
      typeid(std::map<std::string, std::int32_t>), typeid(std::map<std::int32_t, std::int32_t>),
      typeid(std::map<std::int32_t, std::string>), typeid(DialogType), typeid(MissionType)};
  return types;
}

template <class T>
void LoadAsTable(std::string_view text) {
  try {
    (void)LoadTableText<T>(text, "fuzz.csv");
  } catch (const TableLoadError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t pick = data[0] % (Types().size() + 4);
  if (pick < Types().size()) {
    try {
      (void)CellConverterRegistry::Convert(Types()[pick], text);
    } catch (const FormatError&) {
    }
    return 0;
  }
  switch (pick - Types().size()) {
    case 0:
      LoadAsTable<PaoShangEventData>(text);
      break;
    case 1:
      LoadAsTable<LianDanLuData>(text);
      break;
    case 2:
      LoadAsTable<AttributeData>(text);
      break;
    default:
      LoadAsTable<MissionData>(text);
  }
  return 0;
}
