/*
 * Keeps one process-wide list of converters, searched by target type, and fills it with the
 * defaults the first time it is touched. A conversion finds its converter, or adds the general one
 * for a known enumeration, and then runs it under Guarded. Each change of the list also raises
 * generation_, which makes the lookups remembered by ConvertTo search again. Code that changes the
 * list without raising it would leave those lookups on the old converter.
 */
#include "core/config/CellConverterRegistry.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "core/GameIds.h"
#include "core/config/CellConverters.h"
#include "core/config/CellTypeNames.h"
#include "core/config/ConfigEnums.h"
#include "core/config/EnumTextConversion.h"
#include "core/config/StandardCellParsers.h"

namespace TOLVE {

namespace {

// The shared pointer lets a caller finish with a converter that has meanwhile been replaced or
// removed.
struct Entry {
  std::type_index type;
  std::shared_ptr<const ICellConverter> converter;
};

// The defaults are filled in once only: a list emptied later stays empty until RegisterDefaults is
// called.
std::vector<Entry>& List() {
  static std::vector<Entry> list;
  static bool filled = false;
  if (!filled) {
    filled = true;  // before filling: RegisterDefaults comes back here
    CellConverterRegistry::RegisterDefaults();
  }
  return list;
}

using GeneralConversion = std::function<std::any(std::string_view)>;

// The general text conversions of types that have no converter of their
// own: the enumerations read from cells.
GeneralConversion GeneralConversionFor(std::type_index type) {
  // The std::any has to hold exactly the enumeration type, since ConvertTo casts it back to that
  // type. A further enumeration without a converter of its own needs a branch here.
  if (type == typeid(DialogType)) {
    return [](std::string_view text) {
      return std::any(ParseEnumText<DialogType>(text, Ids::kDialogTypeNames, "DialogType"));
    };
  }
  if (type == typeid(MissionType)) {
    return [](std::string_view text) {
      return std::any(ParseEnumText<MissionType>(text, Ids::kMissionTypeNames, "MissionType"));
    };
  }
  // An empty function tests as false, which FindOrAddGeneral turns into NotSupportedError.
  return {};
}

// The plain function pointer demands a parser returning exactly T, whereas std::function would
// also accept one whose result merely converts to T.
template <class T>
void AddParser(T (*parse)(std::string_view)) {
  CellConverterRegistry::RegisterParser<T>(parse);
}

}  // namespace

bool CellConverterRegistry::Register(std::shared_ptr<const ICellConverter> converter) {
  if (!converter) return false;
  // List() fills in the defaults before this converter is added, so one registered before any
  // other use replaces its default and is not overwritten by it later.
  std::vector<Entry>& list = List();
  // Read before the converter is moved into the list below.
  const std::type_index type = converter->Type();
  std::erase_if(list, [&](const Entry& e) { return e.type == type; });
  list.push_back({type, std::move(converter)});
  ++generation_;
  return true;
}

// The parser must return a std::any holding exactly the given type. An empty parser raises
// std::invalid_argument instead of giving false.
bool CellConverterRegistry::RegisterParserFor(std::function<std::any(std::string_view)> parse,
                                              std::type_index type) {
  return Register(std::make_shared<const TypedParseCellConverter>(std::move(parse), type));
}

bool CellConverterRegistry::Unregister(std::type_index type) {
  // Raised even if nothing is removed; that costs each typed lookup just one more search.
  ++generation_;
  return std::erase_if(List(), [&](const Entry& e) { return e.type == type; }) > 0;
}

void CellConverterRegistry::Clear() {
  List().clear();
  ++generation_;
}

void CellConverterRegistry::RegisterDefaults() {
  namespace P = StandardCellParsers;
  // Also drops converters registered by other code, so custom ones have to be registered again
  // afterwards.
  Clear();
  Register<ColorCellConverter>();
  Register<Color32CellConverter>();
  Register<RectCellConverter>();
  Register<Vector4CellConverter>();
  Register<Vector3CellConverter>();
  Register<Vector2CellConverter>();
  Register<ObjectCellConverter>();
  Register<NumberCellConverter>();
  Register<CurrencyCellConverter>();
  Register<ZhuXianItemCellConverter>();
  Register<PaoShangEventOptionCellConverter>();
  Register<ListCellConverter<Currency>>();
  AddParser<bool>(P::ParseBool);
  AddParser<std::uint8_t>(P::ParseInteger<std::uint8_t>);
  // char is a type of its own in C++, distinct from int8 and uint8, so these three entries do not
  // replace one another.
  AddParser<char>(P::ParseChar);
  AddParser<DateTime>(P::ParseDateTime);
  AddParser<Decimal>(P::ParseDecimal);
  AddParser<double>(P::ParseDouble);
  AddParser<std::int16_t>(P::ParseInteger<std::int16_t>);
  AddParser<std::int32_t>(P::ParseInteger<std::int32_t>);
  AddParser<std::int64_t>(P::ParseInteger<std::int64_t>);
  AddParser<std::int8_t>(P::ParseInteger<std::int8_t>);
  AddParser<float>(P::ParseFloat);
  AddParser<std::string>(P::ParseText);
  AddParser<std::uint16_t>(P::ParseInteger<std::uint16_t>);
  AddParser<std::uint32_t>(P::ParseInteger<std::uint32_t>);
  AddParser<std::uint64_t>(P::ParseInteger<std::uint64_t>);
  // The array forms of text, int and float are these list forms.
  Register<ListCellConverter<std::string>>();
  Register<ListCellConverter<std::int32_t>>();
  Register<ListCellConverter<float>>();
  Register<DictionaryCellConverter<std::string, std::string>>();
  Register<DictionaryCellConverter<std::string, std::int32_t>>();
  Register<DictionaryCellConverter<std::int32_t, std::int32_t>>();
  Register<DictionaryCellConverter<std::int32_t, std::string>>();
}

// Gives null for an unknown type and adds nothing, unlike FindOrAddGeneral.
std::shared_ptr<const ICellConverter> CellConverterRegistry::Find(std::type_index type) {
  const std::vector<Entry>& list = List();
  // Within one program a type's name is one object, so comparing the name
  // pointers finds it without a string comparison per entry; the full
  // comparison below covers types whose names were merged differently.
  for (const Entry& e : list)
    if (e.type.name() == type.name()) return e.converter;
  for (const Entry& e : list)
    if (e.type == type) return e.converter;
  return nullptr;
}

// Includes the defaults and any general converters added so far.
std::size_t CellConverterRegistry::Count() { return List().size(); }

std::shared_ptr<const ICellConverter> CellConverterRegistry::FindOrAddGeneral(std::type_index type) {
  if (std::shared_ptr<const ICellConverter> converter = Find(type)) return converter;
  GeneralConversion general = GeneralConversionFor(type);
  if (!general) throw NotSupportedError(std::string(CellTexts::kNotSupportedMessage) + CellTypeName(type));
  auto converter = std::make_shared<const TypedParseCellConverter>(std::move(general), type);
  // Registering raises generation_, so ConvertTo has to read the generation after this call, not
  // before.
  Register(converter);
  return converter;
}

std::any CellConverterRegistry::Convert(std::type_index type, std::string_view text) {
  // Outside Guarded, so a NotSupportedError raised here reaches the caller as it is. The local
  // shared pointer keeps the converter alive during the call.
  const std::shared_ptr<const ICellConverter> converter = FindOrAddGeneral(type);
  return Guarded(text, [&] { return converter->ConvertAny(text); });
}

}  // namespace TOLVE
