// tolve_sfxsynth <output folder>
// Renders every sound of the game and writes it as <folder>/<name>.wav.

#include <cstdio>
#include <string>

#include "tools/sfxsynth/Sounds.h"
#include "tools/sfxsynth/Wav.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  for (const sfx::SoundRecipe& recipe : sfx::AllSounds()) {
    const sfx::Buffer samples = recipe.render();
    const std::string path = folder + "/" + std::string(recipe.name) + ".wav";
    if (!sfx::WriteWav(path, samples)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
