#pragma once
// A sound file of the built-in assets, as found by its asset path. The
// channels decode it when they play it (see MusicChannel, EffectsChannel).

#include <filesystem>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

  // The asset path it was found by ("sounds/bgm").
  const std::string& Name() const { return name_; }
  // The file on disk.
  const std::filesystem::path& File() const { return file_; }

 private:
  std::string name_;
  std::filesystem::path file_;
};

}  // namespace engine
