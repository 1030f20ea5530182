// Every rewarded-video button of the screens and rows pulses: a template
// node that shows the video button's face carries the video-button pulse,
// so a new video button without it fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/assets/AssetFiles.h"

namespace assets_test {
namespace {

constexpr const char* kVideoFace = "sprites/ui/btn_video";
constexpr const char* kPulse = "VideoButtonDoScale";

// Nodes (by path) that show the video face, and whether each pulses.
void FindVideoFaces(const nlohmann::json& node, const std::string& path,
                    std::vector<std::pair<std::string, bool>>& found) {
  const std::string here = path + "/" + node.value("name", std::string("?"));
  bool face = false, pulse = false;
  for (const auto& component : node.value("components", nlohmann::json::array())) {
    const std::string type = component.value("type", std::string());
    if (type == kPulse) pulse = true;
    if (type != "Image") continue;
    const auto props = component.value("properties", nlohmann::json::object());
    const auto sprite = props.value("sprite", nlohmann::json());
    if (sprite.is_object() && sprite.value("sprite", std::string()) == kVideoFace) face = true;
  }
  if (face) found.emplace_back(here, pulse);
  for (const auto& child : node.value("children", nlohmann::json::array())) FindVideoFaces(child, here, found);
}

TEST(VideoButtonPulse, EveryVideoButtonOfTheTemplatesPulses) {
  std::vector<std::pair<std::string, bool>> found;
  for (const auto& file : FilesUnder("templates", ".json")) {
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << file;
    FindVideoFaces(doc, file.filename().string(), found);
  }
  // The offers, the duel result, the offline earnings, the trade run's
  // video bonuses, the companion and technique rows and the store's rows.
  EXPECT_GE(found.size(), 12u);
  for (const auto& [node, pulses] : found) EXPECT_TRUE(pulses) << node << " shows a video button that does not pulse";
}

}  // namespace
}  // namespace assets_test
