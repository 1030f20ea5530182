#pragma once
// A text file of the built-in assets (a config table, a note): its asset
// path and its whole content as read, UTF-8.

#include <string>

namespace engine {

struct TextAsset {
  std::string path;  // as asked for, without extension
  std::string text;
};

}  // namespace engine
