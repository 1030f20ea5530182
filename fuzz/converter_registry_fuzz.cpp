// The cell converter registry on arbitrary cells: the first byte picks a
// record type (0 to 21, so a shipped table after the byte of its own type
// is a seed that loads) and reads the rest as a table of it, or a target
// type for the rest as one cell. A cell may fail only with FormatError, a table only with
// TableLoadError; any other escape (or a crash) is a fault. Every text is also split at each
// separator of the cell forms, and must give the parts that the pattern
// form of the split rule gives (a separator counts unless a backslash
// stands right before it; in each part, backslash + separator becomes the
// separator).

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/config/CellConverter.h"
#include "core/config/CellConverterRegistry.h"
#include "core/config/CellValueTypes.h"
#include "core/config/ConfigRecords.h"
#include "core/config/Pattern.h"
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

// The split rule written as a pattern: split at every separator without a
// backslash before it, then in each part replace backslash + separator.
std::vector<std::string> PatternSplit(std::string_view text, std::string_view separators) {
  std::string characters;
  for (char c : separators) characters += std::string{'\\', c};
  static std::map<std::string, Pattern> patterns;
  auto it = patterns.find(characters);
  if (it == patterns.end()) it = patterns.emplace(characters, Pattern("(?<!\\\\)[" + characters + "]")).first;
  std::vector<std::string> parts = it->second.Split(text);
  for (std::string& part : parts) {
    for (char c : separators) {
      const std::string escaped{'\\', c};
      for (std::size_t at = part.find(escaped); at != std::string::npos; at = part.find(escaped, at + 1))
        part.replace(at, 2, 1, c);
    }
  }
  return parts;
}

void CheckSplits(std::string_view text) {
  for (std::string_view separators : {"#", ":", "/", ",", "#/"})
    if (CellConverterBase::SplitEscaped(text, separators) != PatternSplit(text, separators)) __builtin_trap();
}

template <class T>
void LoadAsTable(std::string_view text) {
  try {
    (void)LoadTableText<T>(text, "fuzz.csv");
  } catch (const TableLoadError&) {
  }
}

template <class... Records>
struct RecordList {
  static constexpr std::size_t kCount = sizeof...(Records);
  // Loads the text as the record type at `index`.
  static void Load(std::size_t index, std::string_view text) {
    std::size_t i = 0;
    ((i++ == index ? LoadAsTable<Records>(text) : void()), ...);
  }
};

// Every record type, in the order in which the shipped tables load.
using Records = RecordList<AttributeData, LevelData, DaoLvDialogData, ChallengeData, LianDanLuData, JuQingData,
                           MissionData, GongFaData, ShenQiData, LingMaiData, DaoLvData, PaoShangItemData,
                           PaoShangEventData, XianYuData, YunYouData, LiLianData, LiLianEnemyData, StoreItemData,
                           MiJingData, XunBaoData, ZhuXianData, ConfigurationData>;
static_assert(Records::kCount == 22);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  CheckSplits(text);
  const std::size_t pick = data[0] % (Records::kCount + Types().size());
  if (pick < Records::kCount) {
    Records::Load(pick, text);
    return 0;
  }
  try {
    (void)CellConverterRegistry::Convert(Types()[pick - Records::kCount], text);
  } catch (const FormatError&) {
  }
  return 0;
}
