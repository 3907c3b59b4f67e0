// tavrenchi-sounds: writes the game's sounds as WAV files into a folder.
//   tavrenchi-sounds FOLDER
// The files under resources/sounds/ are its output; the build's test remakes
// them and compares byte for byte.

#include "tools/sounds/Recipes.h"
#include "tools/sounds/Wave.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: tavrenchi-sounds FOLDER\n", stderr);
    return 2;
  }
  for (const sounds::TRecipe& recipe : sounds::Recipes()) {
    const std::string path = std::string(argv[1]) + "/" + recipe.FileName;
    std::ofstream file(path, std::ios::binary);
    file << sounds::WavBytes(recipe.Make());
    if (!file.flush()) {
      std::fprintf(stderr, "tavrenchi-sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
