// The resource manager: one read per (type, path), kept for good; a cached
// entry asked for as another asset type gives nothing; misses are not
// cached; the manager is made on first use and survives scene loads.

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

using ResourceManagerTest = ControllerTest;

TEST_F(ResourceManagerTest, TheSamePathAndTypeIsReadOnce) {
  ResourceManager& rm = ResourceManager::Instance();
  auto first = rm.Load<engine::Sprite>("sprites/ui/star", ResourceType::Sprite);
  ASSERT_NE(first, nullptr);
  engine::Assets::ClearCache();  // the engine would read the file again
  // The count is taken after ClearCache, so it covers only the second Load. An equal pointer with
  // no new read shows that the manager answered from its own cache and not through the engine's.
  const auto reads = engine::Assets::FileReads();
  auto second = rm.Load<engine::Sprite>("sprites/ui/star", ResourceType::Sprite);
  EXPECT_EQ(second, first);
  EXPECT_EQ(engine::Assets::FileReads(), reads);
}

TEST_F(ResourceManagerTest, TwoResourceTypesMakeTwoEntries) {
  ResourceManager& rm = ResourceManager::Instance();
  // Sizes are compared with this starting count, so entries already held do not matter. The +2
  // below still needs the Toast template to be absent under both resource types at this point.
  const std::size_t before = rm.CacheSize();
  auto asPopup = rm.Load<engine::Template>("templates/effects/Toast", ResourceType::Popup);
  auto asPrefab = rm.Load<engine::Template>("templates/effects/Toast", ResourceType::Prefab);
  EXPECT_NE(asPopup, nullptr);
  EXPECT_NE(asPrefab, nullptr);
  EXPECT_EQ(rm.CacheSize(), before + 2);
}

TEST_F(ResourceManagerTest, ACachedEntryAskedForAsAnotherAssetTypeGivesNothing) {
  ResourceManager& rm = ResourceManager::Instance();
  // A sprite may be stored under Prefab: the resource type is part of the cache key, not a check
  // on the asset class. The next call builds the same key, finds the sprite and gets null because
  // it asks for a Template.
  ASSERT_NE(rm.Load<engine::Sprite>("sprites/ui/lock", ResourceType::Prefab), nullptr);
  EXPECT_EQ(rm.Load<engine::Template>("sprites/ui/lock", ResourceType::Prefab), nullptr);
  // The entry is not replaced: the sprite is still served.
  EXPECT_NE(rm.Load<engine::Sprite>("sprites/ui/lock", ResourceType::Prefab), nullptr);
}

TEST_F(ResourceManagerTest, AMissIsNotCachedSoALaterCallTriesAgain) {
  ResourceManager& rm = ResourceManager::Instance();
  const std::size_t before = rm.CacheSize();
  EXPECT_EQ(rm.Load<engine::Template>("templates/effects/LateArrival", ResourceType::Prefab), nullptr);
  EXPECT_EQ(rm.CacheSize(), before);
  // The file must appear only after the first Load, or there would be no miss to test. Load paths
  // carry no extension, while the file on disk ends in .json.
  WriteTestAsset("templates/effects/LateArrival.json", R"({"name": "LateArrival"})");
  EXPECT_NE(rm.Load<engine::Template>("templates/effects/LateArrival", ResourceType::Prefab), nullptr);
  EXPECT_EQ(rm.CacheSize(), before + 1);
}

TEST_F(ResourceManagerTest, IsMadeOnFirstUseAndSurvivesSceneLoads) {
  ResourceManager& rm = ResourceManager::Instance();
  EXPECT_EQ(rm.Owner()->Name(), "ResourceManager");
  EXPECT_EQ(rm.Owner()->GetScene(), &engine::Runtime::Get().KeptScene());
  rm.Load<engine::Sprite>("sprites/ui/star", ResourceType::Sprite);
  // The count is taken after a load, so there is at least one entry to lose; an empty cache
  // surviving the scene change would prove nothing.
  const std::size_t cached = rm.CacheSize();
  harness_->Boot([] {}, "another");
  harness_->StepFrames(1);
  EXPECT_EQ(&ResourceManager::Instance(), &rm);
  EXPECT_EQ(rm.CacheSize(), cached);
}

TEST_F(ResourceManagerTest, SpriteLoadersBuildTheirPathsFromPrefixIdAndSuffix) {
  StartGame();  // the tables
  // The tables must have rows before front() is called below, since front() on an empty vector is
  // undefined.
  ASSERT_FALSE(GlobalConfig::DaoLvConfig.empty());
  ASSERT_FALSE(GlobalConfig::ChallengeConfig.empty());
  ResourceManager& rm = ResourceManager::Instance();
  const std::string companion = GlobalConfig::DaoLvConfig.front().id;
  const std::string opponent = GlobalConfig::ChallengeConfig.front().id;
  struct Case {
    engine::SpritePtr loaded;
    std::string path;
  };
  const Case cases[] = {
      {rm.LoadDaoLvSprite(companion, false), "sprites/daolv/" + companion},
      {rm.LoadDaoLvSprite(companion, true), "sprites/daolv/" + companion + "_portrait"},
      {rm.LoadStoreSprite(std::string(Ids::kLingshi)), "sprites/currency/lingshi"},
      {rm.LoadChallengeSprite(opponent, ""), "sprites/challenge/" + opponent},
      {rm.LoadChallengeSprite(opponent, "_portrait"), "sprites/challenge/" + opponent + "_portrait"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.loaded, nullptr) << c.path;
    // Pointer equality checks the path: Load with the expected path returns the cached sprite only
    // if the loader used that same path and type as its key.
    EXPECT_EQ(c.loaded, rm.Load<engine::Sprite>(c.path, ResourceType::Sprite)) << c.path;
  }
}

}  // namespace
}  // namespace tolve::test
