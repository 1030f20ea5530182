// Loading assets by path: where the asset folder is, extension order,
// misses, unsafe paths, the kept copies, sprites from SVG and PNG, and the
// 1x1 colour texture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace {

using engine::AssetKind;
using engine::Assets;

// A 2x1 PNG: one red pixel, one blue.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00"
    "\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\xff\x01\x0f\xf9\x03"
    "\xfd\x85\x11\x99\x76\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);
// Width, height and viewBox agree, so 128 by 64 is the native size whichever of them is read. The
// PNG is 2 by 1, which lets a test tell from the size which of the two files was loaded.
const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 128 64">)"
    R"(<rect width="128" height="64" rx="8" fill="#3a2f6b"/></svg>)";

// The harness is declared first, so it is set up before the temporary asset folder and outlives
// it. Tests write files into that folder and load them by path without an extension.
class AssetsTest : public ::testing::Test {
 protected:
  tolve::test::Harness harness;
  tolve::test::TempAssets assets{"load"};
};

TEST_F(AssetsTest, EachKindTriesItsExtensionsInOrder) {
  assets.Write("sprites/both.svg", kSvg);
  assets.Write("sprites/both.png", kPng);
  assets.Write("sprites/raster.png", kPng);
  // A few bytes are enough for the audio files: the checks are on which file is chosen and on the
  // clip's name, and no sound is played.
  assets.Write("sounds/both.wav", "RIFF");
  assets.Write("sounds/both.ogg", "OggS");
  assets.Write("sounds/only.ogg", "OggS");
  assets.Write("tables/t.csv", "a,b\n");
  assets.Write("tables/t.txt", "text");
  assets.Write("tables/j.json", "{}");

  // Shows which file a path leads to for a given kind, or "(none)" when no extension of that kind
  // matches.
  auto ext = [](std::string_view path, AssetKind kind) {
    auto file = Assets::Locate(path, kind);
    return file ? file->extension().string() : std::string("(none)");
  };
  EXPECT_EQ(ext("sprites/both", AssetKind::Sprite), ".svg");
  EXPECT_EQ(ext("sprites/raster", AssetKind::Sprite), ".png");
  EXPECT_EQ(ext("sounds/both", AssetKind::Audio), ".wav");
  EXPECT_EQ(ext("sounds/only", AssetKind::Audio), ".ogg");
  EXPECT_EQ(ext("tables/t", AssetKind::Text), ".csv");
  EXPECT_EQ(ext("tables/j", AssetKind::Text), ".json");
  // The same JSON file serves as text and as template, since both kinds list that extension.
  EXPECT_EQ(ext("tables/j", AssetKind::Template), ".json");
  EXPECT_EQ(ext("tables/t", AssetKind::Sprite), "(none)") << "kinds do not borrow each other's files";

  auto vector = Assets::LoadSprite("sprites/both");
  ASSERT_TRUE(vector);
  EXPECT_TRUE(vector->IsVector());
  // A vector sprite takes its size from the SVG's own dimensions, a raster one from its pixels.
  EXPECT_EQ(vector->NativeSize(), engine::Vec2(128, 64));
  auto raster = Assets::LoadSprite("sprites/raster");
  ASSERT_TRUE(raster);
  EXPECT_FALSE(raster->IsVector());
  EXPECT_EQ(raster->NativeSize(), engine::Vec2(2, 1));

  auto table = Assets::LoadText("tables/t");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->text, "a,b\n");
  // Loaded assets carry the path they were asked for, without the extension that was found.
  EXPECT_EQ(table->path, "tables/t");
  auto clip = Assets::Load<engine::AudioClip>("sounds/only");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "sounds/only");
}

// A miss is a null pointer for each kind, and so is an empty path. The file written afterwards is
// found without clearing the cache, so a miss must not be stored there.
TEST_F(AssetsTest, AMissGivesNothingAndIsTriedAgainLater) {
  EXPECT_EQ(Assets::LoadSprite("sprites/none"), nullptr);
  EXPECT_EQ(Assets::LoadTemplate("templates/none"), nullptr);
  EXPECT_EQ(Assets::LoadAudio("sounds/none"), nullptr);
  EXPECT_EQ(Assets::LoadText("tables/none"), nullptr);
  EXPECT_EQ(Assets::LoadText(""), nullptr);
  assets.Write("tables/none.txt", "now here");
  auto later = Assets::LoadText("tables/none");
  ASSERT_TRUE(later) << "a miss is not remembered";
  EXPECT_EQ(later->text, "now here");
}

// The folder chosen on the command line wins over the variable; a chosen
// folder that does not exist is reported, not passed over for another.
TEST_F(AssetsTest, TheCommandLinesFolderWinsAndAChosenFolderIsNeverPassedOver) {
  assets.Write("tables/where.txt", "variable");
  // The second folder lies inside the first and holds a file under the same asset path but with
  // another text, so the text read tells which folder was used.
  const std::filesystem::path flag = assets.Root() / "from-flag";
  std::filesystem::create_directories(flag / "tables");
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // it is loaded.
  std::ofstream(flag / "tables" / "where.txt") << "flag";

  // Both sides are compared in canonical form, since the temporary folder may itself be reached
  // through a link.
  EXPECT_EQ(engine::AssetRoot(), std::filesystem::canonical(assets.Root()));
  engine::SetAssetRootOverride(flag);
  // Clearing the cache makes the following loads look in the new folder instead of answering from
  // memory.
  Assets::ClearCache();
  EXPECT_EQ(engine::AssetRoot(), std::filesystem::canonical(flag));
  ASSERT_TRUE(Assets::LoadText("tables/where"));
  EXPECT_EQ(Assets::LoadText("tables/where")->text, "flag");

  const std::filesystem::path missing = assets.Root() / "not-there";
  engine::SetAssetRootOverride(missing);
  engine::AssetRootSearch search = engine::SearchAssetRoot();
  EXPECT_FALSE(search.found);
  // Just the chosen folder was looked at, although the one named by the variable exists and would
  // have served.
  EXPECT_EQ(search.looked, std::vector<std::filesystem::path>{missing});

  // The empty path withdraws the command line's choice. While one stands it wins, and the variable
  // set next would have no effect.
  engine::SetAssetRootOverride({});
  setenv("TOLVE_ASSETS", missing.c_str(), 1);
  search = engine::SearchAssetRoot();
  EXPECT_FALSE(search.found);
  EXPECT_EQ(search.looked, std::vector<std::filesystem::path>{missing});
  Assets::ClearCache();
}

TEST_F(AssetsTest, PathsThatCouldLeaveTheAssetFolderAreRefused) {
  // A file just outside the folder, and a link from inside to it.
  const std::string outsideName = assets.Root().filename().string() + "-secret";
  const std::filesystem::path outside = assets.Root().parent_path() / (outsideName + ".txt");
  std::ofstream(outside) << "secret";
  std::filesystem::create_directories(assets.Root() / "tables");
  std::error_code ec;
  // The error code form reports a failed link through the assertion below instead of throwing.
  std::filesystem::create_symlink(outside, assets.Root() / "tables" / "link.txt", ec);
  ASSERT_FALSE(ec) << ec.message();
  assets.Write("tables/fine.txt", "ok");

  // Both climbing paths lead to the file that really exists outside, so a null result means a
  // refusal and not a missing file. The second goes into tables, back up, and then up once more.
  const std::string up = "../" + outsideName;
  const std::string upAndUp = "tables/../../" + outsideName;
  // After the two climbing paths come an absolute path, an empty segment, a "." segment, a
  // backslash, a drive letter and a control character. Several of them are variants of
  // tables/fine, which loads under its plain name below, so it is their form that is refused.
  for (const std::string& bad : {up, upAndUp, std::string("/etc/hostname"), std::string("tables//fine"),
                                 std::string("./tables/fine"), std::string("tables\\fine"), std::string("C:/x"),
                                 std::string("tables/fine\n")}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(engine::IsSafeAssetPath(bad));
    EXPECT_EQ(Assets::LoadText(bad), nullptr);
  }
  // The check on the path sees only its text and cannot know about the link. Loading has to find
  // where the file really lies.
  EXPECT_TRUE(engine::IsSafeAssetPath("tables/link")) << "well formed, yet";
  EXPECT_EQ(Assets::LoadText("tables/link"), nullptr) << "it leads out of the folder";
  EXPECT_TRUE(Assets::LoadText("tables/fine"));
  // This file is outside the temporary asset folder, so the test removes it itself.
  std::filesystem::remove(outside);
}

TEST_F(AssetsTest, LoadedAssetsAreKeptAndShared) {
  assets.Write("templates/a.json", R"({"name": "A"})");
  assets.Write("sprites/s.svg", kSvg);
  assets.Write("tables/t.csv", "x");
  // The counter is read first, and the checks use the difference, so reads made earlier do not
  // matter.
  const auto reads = Assets::FileReads();
  auto t1 = Assets::LoadTemplate("templates/a");
  auto s1 = Assets::LoadSprite("sprites/s");
  auto x1 = Assets::LoadText("tables/t");
  EXPECT_EQ(Assets::FileReads(), reads + 3);
  // Equal pointers mean the very same object is handed out again, not a second copy with equal
  // content.
  EXPECT_EQ(Assets::LoadTemplate("templates/a"), t1);
  EXPECT_EQ(Assets::LoadSprite("sprites/s"), s1);
  EXPECT_EQ(Assets::LoadText("tables/t"), x1);
  EXPECT_EQ(Assets::FileReads(), reads + 3) << "served from memory";
  // Source keeps the extension of the file that was found, while AssetPath is the path as
  // requested.
  EXPECT_EQ(t1->Source(), "templates/a.json");
  EXPECT_EQ(t1->AssetPath(), "templates/a");
}

TEST_F(AssetsTest, AOneByOneColourTextureIsMadeAtRunTime) {
  // An alpha of 153 out of 255 is 60 percent. No asset is written in this test, so the sprite
  // comes from the colour alone.
  auto dim = engine::Sprite::FromColor(engine::Color::Rgb8(10, 10, 10, 153));
  ASSERT_TRUE(dim);
  EXPECT_EQ(dim->NativeSize(), engine::Vec2(1, 1));
  EXPECT_FALSE(dim->IsVector());
}

}  // namespace
