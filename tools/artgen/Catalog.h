#pragma once
// What the art generator makes: the counter icon of every currency and the
// icons that the screens load by a name built from a table row id. For each
// table row it decides a glyph and a tint, in this order:
//   1. a hand pick in the manifest ("pick <table> <id> glyph=... tint=...");
//   2. a keyword of the manifest found in the row's name ("keyword <kind>
//      <glyph> <word>...": a technique called "Flame Palm" gets a flame);
//   3. for store goods and treasure prizes, the currency the row grants;
//   4. otherwise a glyph of the kind's pool chosen by the id's hash, avoiding
//      glyphs already used in the same table.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/Tables.h"

namespace artgen {

enum class IconKind { Companion, Opponent, Technique, Artifact, Vein, Goods, Holding, Prize, StoreGood };

struct IconSet {
  std::string_view table;   // table file name without ".csv"
  IconKind kind;
  std::string_view folder;  // under sprites/
};

// The tables whose rows have icons, with the sprite folder of each.
const std::vector<IconSet>& IconSets();

// Sprite names (relative to the asset root, without extension) of one row.
std::vector<std::string> SpriteNamesFor(const IconSet& set, std::string_view id);

struct Manifest {
  struct Keyword {
    std::string kind;  // "technique", "artifact", "vein", "goods", "holding", "prize", "store"
    std::string glyph;
    std::vector<std::string> words;  // lower case
  };
  struct Pick {
    std::string glyph;  // empty: not picked
    std::string tint;   // empty: not picked
  };
  std::vector<Keyword> keywords;
  std::map<std::string, Pick> picks;  // key "<table>/<id>"
  std::vector<std::string> problems;  // lines that could not be read
};

Manifest ParseManifest(std::string_view text);

// One file to write: its path under the asset root and its SVG text.
struct GeneratedFile {
  std::string path;  // e.g. "sprites/daolv/lin_yue_portrait.svg"
  std::string svg;
};

// Icons of one table's rows. Rows whose id is empty are skipped; rows whose
// id cannot name a file are skipped with a warning.
std::vector<GeneratedFile> GenerateTableIcons(const IconSet& set, const std::vector<TableRow>& rows,
                                              const Manifest& manifest,
                                              std::vector<std::string>& warnings);

// The counter icons of every currency id and of the video price marker.
std::vector<GeneratedFile> GenerateCurrencyIcons();

// The interface's own icons: the main screen's feature buttons
// (sprites/ui/feature_<name>) and its tabs (sprites/ui/tabicon_<name>).
std::vector<GeneratedFile> GenerateInterfaceIcons();

// The glyph name a currency id is drawn with ("shard" for artifact
// materials, "qi-orb" for an unknown id).
std::string_view CurrencyGlyph(std::string_view currencyId);

}  // namespace artgen
