#pragma once
// The registry of cell converters: one ordered list with at most one
// converter per target type. It is filled with the default converters on
// first use:
//
//   colour                #RRGGBB[AA], (r, g, b) or (r, g, b, a) floats 0..1
//   32-bit colour         (r, g, b[, a]) integers, each limited to 0..1 x 255
//   rectangle             (x, y, width, height)
//   4/3/2-component vector  (x, y, z, w) / (x, y, z) / (x, y)
//   any value (CellObject)  a number, true/false, or the text itself
//   Number                the amount form ("12", "15%", "1.5Wan"); unreadable -> 0
//   Currency              (id:amount)
//   ZhuXianItem           (type:target)
//   PaoShangEventOption   (label/result/rewards); empty -> an unshown option
//   list of Currency      amounts joined by '#'
//   bool, uint8, char, DateTime, Decimal, double, int16, int32, int64, int8,
//   float, text, uint16, uint32, uint64   the standard text of the type
//   list of text / int32 / float          parts joined by '#'; empty -> empty list
//   map text->text, text->int32, int32->int32, int32->text  [key,value][key,value]
//
// Arrays and lists are the same type here (std::vector), so the array forms
// are the list forms. A type with no converter falls back to the general
// text conversion of the type, which exists for the enumerations read from
// cells (a member name in any letter case, its number, or names joined by
// ',' whose values combine bit by bit); that converter is then registered,
// so later cells of the type use it at once.
//
// Errors: a converter's FormatError passes unchanged; any other error inside
// a converter becomes a FormatError with the same message and the original
// as nested cause; a type with no conversion at all raises
// NotSupportedError. Main thread only.

#include <any>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/config/CellConverter.h"
#include "core/config/ConversionErrors.h"

namespace TOLVE {

class CellConverterRegistry {
 public:
  // Replaces every converter of the same type and appends this one; a
  // missing converter gives false.
  static bool Register(std::shared_ptr<const ICellConverter> converter);
  template <class C>
  static bool Register() {
    return Register(std::make_shared<const C>());
  }
  template <class T>
  static bool RegisterParser(std::function<T(std::string_view)> parse) {
    return Register(std::make_shared<const ParseCellConverter<T>>(std::move(parse)));
  }
  static bool RegisterParserFor(std::function<std::any(std::string_view)> parse, std::type_index type);

  // Removes every converter of exactly this type; true when one was removed.
  static bool Unregister(std::type_index type);
  template <class T>
  static bool Unregister() {
    return Unregister(typeid(T));
  }

  static void Clear();
  // Empties the list and registers the defaults, in the order above.
  static void RegisterDefaults();

  static std::any Convert(std::type_index type, std::string_view text);
  // Convert with T. The converter of T is looked up once and again only
  // after the list changed, and one made for T itself is called directly,
  // without the type-erased value: a table load converts each cell this way.
  template <class T>
  static T ConvertTo(std::string_view text) {
    struct Lookup {
      std::uint64_t generation = 0;
      std::shared_ptr<const ICellConverter> converter;
      const CellConverter<T>* typed = nullptr;
    };
    static Lookup lookup;
    if (lookup.generation != generation_) {
      lookup.converter = FindOrAddGeneral(typeid(T));
      lookup.typed = dynamic_cast<const CellConverter<T>*>(lookup.converter.get());
      lookup.generation = generation_;
    }
    if (const CellConverter<T>* typed = lookup.typed) return Guarded(text, [&] { return typed->Convert(text); });
    const ICellConverter* converter = lookup.converter.get();
    return std::any_cast<T>(Guarded(text, [&] { return converter->ConvertAny(text); }));
  }

  // The converter registered for exactly this type, if any.
  static std::shared_ptr<const ICellConverter> Find(std::type_index type);
  static std::size_t Count();

 private:
  // The converter of the type; for a type without one, the general text
  // conversion (registered now), else NotSupportedError.
  static std::shared_ptr<const ICellConverter> FindOrAddGeneral(std::type_index type);
  // Counts the changes of the list, from 1 on (a lookup that has seen none
  // holds 0), so typed lookups know when to look again.
  static inline std::uint64_t generation_ = 1;

  // Runs one conversion: a FormatError passes unchanged, any other error
  // becomes a FormatError with its message and the original as nested cause.
  template <class F>
  static auto Guarded(std::string_view text, F&& convert) -> decltype(convert()) {
    try {
      return convert();
    } catch (const FormatError&) {
      throw;
    } catch (const std::exception& e) {
      std::throw_with_nested(FormatError(e.what()));
    } catch (...) {
      std::throw_with_nested(FormatError(std::string(text)));
    }
  }
};

}  // namespace TOLVE
