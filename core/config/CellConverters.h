#pragma once
// The default cell converters (see CellConverterRegistry.h for the forms).

#include <string_view>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/CellConverter.h"
#include "core/config/CellValueTypes.h"
#include "core/config/CollectionCellConverters.h"
#include "core/config/ConfigRecords.h"

namespace TOLVE {

// ---- Bracketed number forms --------------------------------------------------
// The cell must match the form's pattern, else FormatError with the form's
// message and the cell text. The numbers are read as floats through the
// registry.

class Vector2CellConverter final : public CellConverter<Vector2> {
 public:
  Vector2 Convert(std::string_view text) const override;
};
class Vector3CellConverter final : public CellConverter<Vector3> {
 public:
  Vector3 Convert(std::string_view text) const override;
};
class Vector4CellConverter final : public CellConverter<Vector4> {
 public:
  Vector4 Convert(std::string_view text) const override;
};
class RectCellConverter final : public CellConverter<Rect> {
 public:
  Rect Convert(std::string_view text) const override;
};
// #RRGGBB (alpha 1; digits after the sixth are not read), (r, g, b, a) or
// (r, g, b) with alpha 1.
class ColorCellConverter final : public CellConverter<Color> {
 public:
  Color Convert(std::string_view text) const override;
};
// (r, g, b, a) or (r, g, b) of integers, taken as 0..1 channels: each is
// limited to 0..1, times 255, rounded half to even. So only 0 and 1 mean
// something here (255 is the same as 1).
class Color32CellConverter final : public CellConverter<Color32> {
 public:
  Color32 Convert(std::string_view text) const override;
};

// ---- The object form ------------------------------------------------------------
// A numeric text (blanks and '_' between digits allowed) reads as a float
// (with a point or exponent; double when float cannot hold it) or as the
// narrowest of uint16, int16, uint32, int32, uint64, int64 that holds it;
// otherwise true/false gives a bool; otherwise the text itself (cleaned of
// '_' and blanks when it looked numeric).
class ObjectCellConverter final : public CellConverter<CellObject> {
 public:
  CellObject Convert(std::string_view text) const override;
};

// ---- The game's own forms --------------------------------------------------------

// The Number text form; a text that does not read gives 0, except while a
// StrictScope exists.
class NumberCellConverter final : public CellConverter<Number> {
 public:
  Number Convert(std::string_view text) const override;

  // While one exists, a Number cell that does not read (an empty one too)
  // raises FormatError: the content check loads the shipped tables so, to
  // catch an amount the game would silently read as zero.
  class StrictScope {
   public:
    StrictScope();
    ~StrictScope();
    StrictScope(const StrictScope&) = delete;
    StrictScope& operator=(const StrictScope&) = delete;

   private:
    bool previous_;
  };
  static bool IsStrict();
};

// (id:amount) or id:amount. The parentheses at both ends are dropped; parts
// after the second are ignored.
class CurrencyCellConverter final : public CellConverter<Currency> {
 public:
  Currency Convert(std::string_view text) const override;
};

// (type:target), both texts.
class ZhuXianItemCellConverter final : public CellConverter<ZhuXianItem> {
 public:
  ZhuXianItem Convert(std::string_view text) const override;
};

// (label/result/rewards), rewards a list of Currency. An empty cell is an
// option with the blank label and result and no rewards, which is not shown.
class PaoShangEventOptionCellConverter final : public CellConverter<PaoShangEventOption> {
 public:
  PaoShangEventOption Convert(std::string_view text) const override;
};

}  // namespace TOLVE
