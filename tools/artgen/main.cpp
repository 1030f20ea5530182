// tolve_artgen <tables folder> <manifest> <asset folder> <stamp file>
//
// Writes the counter icon of every currency and the icons of every row of the
// tables that have them (see Catalog.h) into the asset folder, then touches
// the stamp file. A table that does not exist yet is skipped; a row whose id
// cannot name a file is reported and skipped. A manifest line that cannot be
// read fails the run, so a typo in a hand pick is never silently ignored.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/artgen/Catalog.h"

namespace fs = std::filesystem;

namespace {

// Writes only when the content changed, so unchanged icons keep their time.
bool WriteIfChanged(const fs::path& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return true;
    }
  }
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <tables folder> <manifest> <asset folder> <stamp file>\n", argv[0]);
    return 2;
  }
  const fs::path tables = argv[1];
  const fs::path assets = argv[3];

  std::ifstream manifestFile(argv[2]);
  std::ostringstream manifestText;
  manifestText << manifestFile.rdbuf();
  const artgen::Manifest manifest = artgen::ParseManifest(manifestText.str());
  for (const std::string& p : manifest.problems) std::fprintf(stderr, "artgen: %s\n", p.c_str());
  if (!manifestFile || !manifest.problems.empty()) return 1;

  std::vector<artgen::GeneratedFile> files = artgen::GenerateCurrencyIcons();
  const auto interfaceIcons = artgen::GenerateInterfaceIcons();
  files.insert(files.end(), interfaceIcons.begin(), interfaceIcons.end());
  std::vector<std::string> warnings;
  for (const artgen::IconSet& set : artgen::IconSets()) {
    const auto rows = artgen::LoadTableFile((tables / (std::string(set.table) + ".csv")).string());
    if (!rows) continue;  // not authored yet
    auto icons = artgen::GenerateTableIcons(set, *rows, manifest, warnings);
    files.insert(files.end(), icons.begin(), icons.end());
  }
  for (const std::string& w : warnings) std::fprintf(stderr, "artgen: warning: %s\n", w.c_str());

  for (const artgen::GeneratedFile& f : files) {
    if (!WriteIfChanged(assets / f.path, f.svg)) {
      std::fprintf(stderr, "artgen: cannot write %s\n", (assets / f.path).string().c_str());
      return 1;
    }
  }
  std::ofstream(argv[4], std::ios::trunc) << files.size() << " icons\n";
  return 0;
}
