/*
 * Turns table rows and fixed lists of ids into SVG icon text, returned as pairs of path and text;
 * nothing here writes to disk. ParseManifest comes first, because GenerateTableIcons takes its
 * picks and keywords as input. GenerateTableIcons reads the rows twice, once to collect amounts
 * and weights for ranking and once to choose a glyph and tint per row, which FramedIcon then
 * draws; companions and opponents go to the figure functions instead. Glyphs and tints travel as
 * names and are looked up when needed.
 */
#include "tools/artgen/Catalog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

#include "core/GameIds.h"
#include "tools/artgen/Figures.h"
#include "tools/artgen/Frames.h"
#include "tools/artgen/Glyphs.h"

namespace artgen {

namespace {

// Sizes in canvas units (the canvas is 1080 wide).
constexpr double kRowIcon = 160;
constexpr double kCounterIcon = 72;
constexpr double kBarIcon = 80;

// The cast to unsigned char is needed because tolower has undefined behaviour for negative values,
// which bytes above 127 become where char is signed. In the default C locale those bytes pass
// through unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// These words are compared with the kind written in a manifest keyword line, so changing one
// disconnects the entries that use it.
std::string_view KindName(IconKind kind) {
  switch (kind) {
    case IconKind::Companion: return "companion";
    case IconKind::Opponent: return "opponent";
    case IconKind::Technique: return "technique";
    case IconKind::Artifact: return "artifact";
    case IconKind::Vein: return "vein";
    case IconKind::Goods: return "goods";
    case IconKind::Holding: return "holding";
    case IconKind::Prize: return "prize";
    case IconKind::StoreGood: return "store";
  }
  return "";
}

// Fallback glyphs for a row without a pick, keyword or usable grant. The caller starts at the id's
// hash modulo the list size, so adding, removing or reordering names changes the icons of existing
// ids. Each name must be known to FindGlyph, because the chosen glyph is dereferenced without a
// further check.
const std::vector<std::string_view>& Pool(IconKind kind) {
  static const std::vector<std::string_view> kTechniques{
      "scroll-flame", "scroll-drop", "scroll-leaf", "scroll-bolt", "scroll-crescent", "scroll-sun",
      "scroll-taiji", "scroll-peak", "scroll-lotus", "scroll-star", "scroll-wave", "scroll-sword",
      "scroll-wind"};
  static const std::vector<std::string_view> kArtifacts{
      "sword", "bell", "mirror", "gourd", "seal", "fan", "pagoda", "bracelet", "lantern", "pearl"};
  static const std::vector<std::string_view> kVeins{"crystals", "veinpeak", "spring", "volcano",
                                                    "moonwell", "tree", "isle"};
  static const std::vector<std::string_view> kGoods{"teacup", "silk", "sack", "vase", "jar",
                                                    "disc", "herb", "bars", "paper", "bowl",
                                                    "incense", "pouch"};
  static const std::vector<std::string_view> kHoldings{"house", "pavilion", "field", "mine",
                                                       "boat", "bridge", "shop", "inn", "tree"};
  static const std::vector<std::string_view> kRewards{"qi-orb", "spirit-stone", "pill", "dew"};
  switch (kind) {
    case IconKind::Technique: return kTechniques;
    case IconKind::Artifact: return kArtifacts;
    case IconKind::Vein: return kVeins;
    case IconKind::Goods: return kGoods;
    case IconKind::Holding: return kHoldings;
    default: return kRewards;
  }
}

// The column holding the row's display name and, for goods that grant a
// currency, the column of that grant.
constexpr std::size_t kNameColumn = 1;  // B in every table with icons
std::size_t GrantColumn(IconKind kind) {
  return kind == IconKind::StoreGood ? 2 /* C: item */ : 3 /* D: reward */;
}

// What GenerateTableIcons decides for one row and FramedIcon draws. The glyph starts null so that
// a later source is tried only while no earlier one has filled it, and it must be set before
// FramedIcon dereferences it.
struct Choice {
  const Glyph* glyph = nullptr;
  Colour tint;
  int copies = 1;      // store goods and prizes: how many of the item are shown
  bool rare = false;   // prizes: among the rarest draws
};

// Writes a square-framed icon of a glyph (or a cluster of copies of it).
std::string FramedIcon(const Choice& c) {
  SvgDoc d(kRowIcon, kRowIcon);
  SquareFrame(d, c.tint);
  if (c.copies <= 1) {
    DrawGlyphAt(d, *c.glyph, c.tint, 0.8, 0, 2);
  } else if (c.copies == 2) {
    // The copy behind is drawn first and slightly smaller; the front one follows, so it overlaps
    // the other.
    DrawGlyphAt(d, *c.glyph, c.tint, 0.6, 16, -10);
    DrawGlyphAt(d, *c.glyph, c.tint, 0.64, -14, 12);
  } else {
    DrawGlyphAt(d, *c.glyph, c.tint, 0.52, 0, -20);
    DrawGlyphAt(d, *c.glyph, c.tint, 0.54, -22, 16);
    DrawGlyphAt(d, *c.glyph, c.tint, 0.54, 22, 16);
  }
  if (c.rare) {
    d << Sparkle(26, 26, 10, palette::kGoldLight);
    d << Sparkle(104, 100, 8, palette::kGoldLight, 0.9);
  }
  return d.Text();
}

std::string CounterIcon(const Glyph& glyph, const Colour& tint) {
  SvgDoc d(kCounterIcon, kCounterIcon);
  glyph.draw(d, tint);
  return d.Text();
}

}  // namespace

const std::vector<IconSet>& IconSets() {
  static const std::vector<IconSet> kSets{
      {"DaoLvConfig", IconKind::Companion, "daolv"},
      {"ChallengeConfig", IconKind::Opponent, "challenge"},
      {"GongFaConfig", IconKind::Technique, "gongfa"},
      {"ShenQiConfig", IconKind::Artifact, "shenqi"},
      {"LingMaiConfig", IconKind::Vein, "lingmai"},
      {"PaoShangItemConfig", IconKind::Goods, "paoshang"},
      {"XianYuConfig", IconKind::Holding, "xianyu"},
      {"XunBaoConfig", IconKind::Prize, "xunbao"},
      {"StoreConfig", IconKind::StoreGood, "store"},
  };
  return kSets;
}

// The order of the result is a contract with GenerateTableIcons: index 0 is the row's icon, index
// 1 a portrait or, for an artifact, its material, and index 2 an opponent's bar icon. For an
// opponent with folder challenge and id x the names are sprites/challenge/x, then x_portrait and
// x_bar beside it.
std::vector<std::string> SpriteNamesFor(const IconSet& set, std::string_view id) {
  const std::string base = "sprites/" + std::string(set.folder) + "/" + std::string(id);
  switch (set.kind) {
    case IconKind::Companion: return {base, base + "_portrait"};
    case IconKind::Opponent: return {base, base + "_portrait", base + "_bar"};
    case IconKind::Artifact:
      // The material's sprite sits with the currencies, under the suffix that CurrencyGlyph maps
      // to the shard.
      return {base, "sprites/currency/" + std::string(id) + std::string(TOLVE::Ids::kArtifactMaterialSuffix)};
    default: return {base};
  }
}

// A bad line never stops the parse: it adds to problems and is left out, while the other lines
// still count.
Manifest ParseManifest(std::string_view text) {
  Manifest m;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before comments and blank lines are dropped, so reported numbers match the text.
    ++number;
    // A # cuts the line even in the middle of a word, so no entry can contain one.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // Splitting on whitespace also drops the carriage return of a Windows line ending.
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto problem = [&](const std::string& why) {
      m.problems.push_back("manifest line " + std::to_string(number) + ": " + why);
    };
    if (w[0] == "keyword") {
      if (w.size() < 4) {
        problem("a keyword needs a kind, a glyph and at least one word");
        continue;
      }
      if (!FindGlyph(w[2])) {
        problem("unknown glyph '" + w[2] + "'");
        continue;
      }
      Manifest::Keyword k{w[1], w[2], {}};
      // Row names go through the same Lower before the search, which makes matching ignore case.
      for (std::size_t i = 3; i < w.size(); ++i) k.words.push_back(Lower(w[i]));
      m.keywords.push_back(std::move(k));
    } else if (w[0] == "pick") {
      if (w.size() < 4) {
        problem("a pick needs a table, an id and glyph=... or tint=...");
        continue;
      }
      Manifest::Pick p;
      bool ok = true;
      // Attributes may come in either order, and a repeated one overwrites the earlier.
      for (std::size_t i = 3; i < w.size(); ++i) {
        // rfind at position 0 tests for a prefix; 6 is the length of glyph= and 5 below that of
        // tint=, so glyph=sword leaves sword.
        if (w[i].rfind("glyph=", 0) == 0 && FindGlyph(w[i].substr(6))) {
          p.glyph = w[i].substr(6);
        } else if (w[i].rfind("tint=", 0) == 0 && HasTint(w[i].substr(5))) {
          p.tint = w[i].substr(5);
        } else {
          problem("cannot read '" + w[i] + "' (unknown glyph or tint?)");
          ok = false;
        }
      }
      // One bad attribute drops the whole pick. A later line for the same table and id replaces
      // the earlier pick entirely, not field by field.
      if (ok) m.picks[w[1] + "/" + w[2]] = p;
    } else {
      problem("unknown entry '" + w[0] + "'");
    }
  }
  return m;
}

std::string_view CurrencyGlyph(std::string_view id) {
  namespace I = TOLVE::Ids;
  static const std::map<std::string_view, std::string_view> kGlyphs{
      {I::kExp, "qi-orb"},          {I::kLingshi, "spirit-stone"},   {I::kLevel, "realm"},
      {I::kXianyuanshi, "immortal-jade"}, {I::kTradePermit, "permit"}, {I::kTradeMoney, "ingot"},
      {I::kTianfu, "talent-star"},  {I::kJiyuan, "fortune-cloud"},   {I::kMeili, "blossom"},
      {I::kQigan, "qi-swirl"},      {I::kLinggen, "sprout"},         {I::kHuntToken, "compass"},
      {I::kFurnaceFire, "fire"},    {I::kFurnaceMaterial, "ore"},    {I::kRerollCurrency, "pill"},
      {I::kStoreGood, "dew"},       {I::kVideoPrice, "video"},
  };
  if (const auto it = kGlyphs.find(id); it != kGlyphs.end()) return it->second;
  const std::string_view suffix = I::kArtifactMaterialSuffix;
  // The strict size test keeps the unsigned subtraction from wrapping and leaves out an id that is
  // nothing but the suffix.
  if (id.size() > suffix.size() && id.substr(id.size() - suffix.size()) == suffix) return "shard";
  return "qi-orb";
}

std::vector<GeneratedFile> GenerateCurrencyIcons() {
  std::vector<GeneratedFile> out;
  auto add = [&](std::string_view id) {
    // Dereferenced unchecked below, so each name CurrencyGlyph can return must be registered by
    // AddCurrencyGlyphs.
    const Glyph* glyph = FindGlyph(CurrencyGlyph(id));
    out.push_back({"sprites/currency/" + std::string(id) + ".svg",
                   CounterIcon(*glyph, TintNamed(glyph->naturalTint).base)});
  };
  for (const auto& c : TOLVE::Ids::kCurrencies) add(c.id);
  add(TOLVE::Ids::kVideoPrice);
  return out;
}

// Glyph names in these lists must exist, since FindGlyph's result is dereferenced; an unknown tint
// name would quietly give jade.
std::vector<GeneratedFile> GenerateInterfaceIcons() {
  struct Entry {
    std::string_view name;
    std::string_view glyph;
    std::string_view tint;
  };
  static constexpr Entry kFeatures[] = {
      {"upgrade", "arrow-up", "jade"},        {"challenge", "swords", "cinnabar"},
      {"paoshang", "ingot", "gold"},          {"autoclick", "hourglass", "azure"},
      {"xunbao", "compass", "cinnabar"},      {"setting", "gear", "teal"},
      {"daolv", "blossom", "rose"},           {"lingmai", "crystals", "teal"},
      {"shenqi", "sword", "azure"},           {"mission", "paper", "amber"},
      {"clickmult", "multiplier", "amber"},   {"liandanlu", "incense", "amber"},
      {"gongfa", "scroll-taiji", "jade"},
  };
  static constexpr Entry kTabs[] = {
      {"main", "qi-orb", "jade"},    {"yunyou", "boots", "azure"},   {"lilian", "swords", "cinnabar"},
      {"mijing", "veinpeak", "violet"}, {"store", "pouch", "violet"},
  };
  std::vector<GeneratedFile> out;
  for (const Entry& e : kFeatures) {
    SvgDoc d(120, 120);
    const Colour tint = TintNamed(e.tint).base;
    // The frame goes under the glyph and the rim over it, so the order of these three calls
    // matters.
    RoundFrame(d, tint);
    DrawGlyphAt(d, *FindGlyph(e.glyph), tint, 0.68, 0, 0);
    RoundRim(d);
    out.push_back({"sprites/ui/feature_" + std::string(e.name) + ".svg", d.Text()});
  }
  // The player's own icon riding the health bar in a duel: the cultivator of
  // the main screen, in the opponents' bar-icon frame.
  FigureLook player;
  player.skin = Colour::Hex("#f8dcc8");
  player.hair = Colour::Hex("#3b3070");
  player.robe = palette::kJade;
  player.eyes = palette::kJade;
  player.aura = palette::kJadeLight;
  player.top = HairTop::TopKnot;
  out.push_back({"sprites/ui/player_bar.svg", FigureIcon(player, kBarIcon)});
  for (const Entry& e : kTabs) {
    // Tab icons sit on the tab art, so they are drawn frameless.
    SvgDoc d(88, 88);
    DrawGlyphAt(d, *FindGlyph(e.glyph), TintNamed(e.tint).base, 0.9, 0, 0);
    out.push_back({"sprites/ui/tabicon_" + std::string(e.name) + ".svg", d.Text()});
  }
  return out;
}

// Row order matters: the glyphs used by earlier rows steer the pool choice and tint of later ones,
// so inserting or moving a row can change icons below it. A pick with both glyph and tint fixes a
// row's glyph and colour.
std::vector<GeneratedFile> GenerateTableIcons(const IconSet& set, const std::vector<TableRow>& rows,
                                              const Manifest& manifest,
                                              std::vector<std::string>& warnings) {
  std::vector<GeneratedFile> out;
  const std::string table(set.table);
  const std::string kind(KindName(set.kind));
  const std::string folder = "sprites/" + std::string(set.folder) + "/";

  // Store goods and prizes: rank each row's amount among rows granting the
  // same currency (more of it: more copies shown); prizes also by rarity.
  std::map<std::string, std::vector<double>> amounts;
  std::vector<double> weights;
  // Ranking needs the full lists, hence a pass of its own. Rows that the second pass skips because
  // of their id still count here.
  for (const TableRow& row : rows) {
    if (set.kind == IconKind::Prize || set.kind == IconKind::StoreGood) {
      if (const auto grant = ParseCurrencyCell(row.Cell(GrantColumn(set.kind)))) {
        amounts[grant->id].push_back(grant->amount);
      }
    }
    // atof gives 0 for an empty or non-numeric cell.
    if (set.kind == IconKind::Prize) weights.push_back(std::atof(std::string(row.Cell(2)).c_str()));
  }
  // lower_bound in the second pass requires sorted lists.
  for (auto& [id, list] : amounts) std::sort(list.begin(), list.end());
  std::sort(weights.begin(), weights.end());

  std::set<std::string_view> usedGlyphs;
  std::set<std::string> usedIds;
  for (const TableRow& row : rows) {
    const std::string_view id = row.Cell(0);
    if (id.empty()) continue;
    if (!IsSafeId(id)) {
      warnings.push_back(table + " row " + std::to_string(row.number) + ": id '" + std::string(id) +
                         "' cannot name a sprite file (letters, digits, '_' and '-' only); no icon made");
      continue;
    }
    // insert reports false for an id already seen, so the first row wins and no two row icons
    // share a path.
    if (!usedIds.insert(std::string(id)).second) {
      warnings.push_back(table + " row " + std::to_string(row.number) + ": id '" + std::string(id) +
                         "' repeats an earlier row; its icon is the earlier row's");
      continue;
    }
    const std::string name = Lower(row.Cell(kNameColumn));
    // Hashed from the id, not the name, so renaming a row does not move its starting place in the
    // pool.
    const std::uint32_t h = StableHash(id);
    const auto pickIt = manifest.picks.find(table + "/" + std::string(id));
    const Manifest::Pick* pick = pickIt != manifest.picks.end() ? &pickIt->second : nullptr;

    // Figures take only the tint of a pick, as the robe colour; its glyph and the manifest
    // keywords play no part.
    if (set.kind == IconKind::Companion || set.kind == IconKind::Opponent) {
      FigureLook look = set.kind == IconKind::Companion ? CompanionLook(id, name) : OpponentLook(id, name);
      if (pick && !pick->tint.empty()) SetRobe(look, TintNamed(pick->tint).base);
      const auto names = SpriteNamesFor(set, id);
      out.push_back({names[0] + ".svg", FigureIcon(look, kRowIcon)});
      if (set.kind == IconKind::Companion) {
        out.push_back({names[1] + ".svg", FigurePortrait(look, 300, 400)});
      } else {
        out.push_back({names[1] + ".svg", FigurePortrait(look, 360, 480)});
        out.push_back({names[2] + ".svg", FigureIcon(look, kBarIcon)});
      }
      continue;
    }

    Choice c;
    // Set when the glyph comes from the granted currency, which then keeps its own colour however
    // often it repeats, unless a pick names a tint.
    bool naturalTint = false;
    if (pick && !pick->glyph.empty()) c.glyph = FindGlyph(pick->glyph);
    if (!c.glyph) {
      // The first matching entry in manifest order wins, so narrow keywords belong before broad
      // ones. Words match anywhere in the name: fire is also found in campfire.
      for (const auto& k : manifest.keywords) {
        if (k.kind != kind) continue;
        if (std::any_of(k.words.begin(), k.words.end(),
                        [&](const std::string& w) { return name.find(w) != std::string::npos; })) {
          c.glyph = FindGlyph(k.glyph);
          break;
        }
      }
    }
    std::optional<CurrencyCell> grant;
    if (set.kind == IconKind::Prize || set.kind == IconKind::StoreGood) {
      // Parsed even when a glyph is already chosen, because the number of copies depends on it.
      grant = ParseCurrencyCell(row.Cell(GrantColumn(set.kind)));
      if (!c.glyph && grant) {
        c.glyph = FindGlyph(CurrencyGlyph(grant->id));
        naturalTint = true;
      }
      if (grant) {
        const auto& list = amounts[grant->id];
        if (list.size() > 1) {
          // The rank is the number of smaller amounts, so it stays below the list size and the
          // result within 1 to 3; equal amounts get equal copies. For 10, 50, 100 and 500 the
          // ranks 0 to 3 give 1, 1, 2 and 3 copies.
          const auto rank = std::lower_bound(list.begin(), list.end(), grant->amount) - list.begin();
          c.copies = 1 + static_cast<int>(rank * 3 / static_cast<long>(list.size()));
        }
      }
    }
    if (set.kind == IconKind::Prize && !weights.empty()) {
      const double w = std::atof(std::string(row.Cell(2)).c_str());
      // Marks the lowest third by weight. With 1, 1, 5, 20, 20, 50 both 1s have rank 0 and 0 < 6
      // holds, while 5 has rank 2 and 6 < 6 fails. Equal weights are marked together.
      const auto rank = std::lower_bound(weights.begin(), weights.end(), w) - weights.begin();
      c.rare = rank * 3 < static_cast<long>(weights.size());
    }
    if (!c.glyph) {
      const auto& pool = Pool(set.kind);
      // Walks the pool once from the hashed place, wrapping at the end. With the ten artifacts and
      // a hash ending in 8 it tries lantern, pearl, sword and so on.
      for (std::size_t k = 0; k < pool.size(); ++k) {
        const std::string_view candidate = pool[(h + k) % pool.size()];
        // The last candidate is taken even if used, so a table with more rows than pool glyphs
        // still gets an icon for each.
        if (!usedGlyphs.count(candidate) || k + 1 == pool.size()) {
          c.glyph = FindGlyph(candidate);
          break;
        }
      }
    }
    // The first use of a glyph in a table takes its natural tint; later uses
    // take another tint so that rows stay apart.
    if (pick && !pick->tint.empty()) {
      c.tint = TintNamed(pick->tint).base;
    } else if (naturalTint || !usedGlyphs.count(c.glyph->name)) {
      c.tint = TintNamed(c.glyph->naturalTint).base;
    } else {
      const auto& tints = Tints();
      std::size_t k = h % tints.size();
      // Steps past the natural tint, which the glyph's first use normally has. From the last tint,
      // orchid, the step wraps to jade.
      if (tints[k].name == c.glyph->naturalTint) k = (k + 1) % tints.size();
      c.tint = tints[k].base;
    }
    // Inserted only after the tint test above, or each glyph would count as already used. Picked
    // and keyword glyphs go in too, so later pool choices avoid them.
    usedGlyphs.insert(c.glyph->name);
    out.push_back({folder + std::string(id) + ".svg", FramedIcon(c)});

    if (set.kind == IconKind::Artifact) {
      // The artifact's own upgrade material, shown like a currency.
      out.push_back({SpriteNamesFor(set, id)[1] + ".svg", CounterIcon(*FindGlyph("shard"), c.tint)});
    }
  }
  return out;
}

}  // namespace artgen
