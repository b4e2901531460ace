/*
 * Checks how a bundle turns archive entries into typed assets and how the cache keeps archives on
 * disk. The first test zips a few entries in memory and reads them straight through a Bundle. The
 * fixture's tests go through its Store helper, which pairs a key and hash with the checksum of one
 * small shared archive, and then ask the cache what is left after a replacement, an odd name or a
 * change made behind its back.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_asset.h"
#include "engine/bundle/bundle_cache.h"
#include "pack/codecs.h"
#include "platform/compression.h"
#include "platform/files.h"
#include "platform/memory_use.h"
#include "platform/temp_folder.h"

namespace dovra {
namespace {

constexpr char kSquare[] = R"(<svg width="40" height="40" viewBox="0 0 40 40"></svg>)";

TEST(BundleTest, GivesEachAssetOnlyAsItsOwnTypeAndNothingForADamagedOne) {
  Bundle bundle("b", pack::Zip({
                         {"body.svg", kSquare},
                         {"face.picture.json", R"({"body": "body", "crop": [0, 0, 20, 10],
                                                   "expressions": ["lost", "body"]})"},
                         {"short.picture.json", R"({"body": "body", "crop": [1]})"},
                         {"loop.picture.json", R"({"body": "loop"})"},
                         {"Scenario.txt", "words"},
                         {"walk.anim.json", "{"},
                         {"noise.wav", "RIFF"},
                     }));
  const auto face = bundle.Load<PictureAsset>("face");
  ASSERT_TRUE(face);
  // The crop [0, 0, 20, 10] decides the size, not the 40 by 40 of the whole drawing.
  EXPECT_EQ(face->body.size(), Vec2(20, 10));
  // No entry is called "lost", so its slot stays in the list as null and "body" keeps index 1.
  EXPECT_TRUE(!face->expressions[0] && face->expressions[1]);
  EXPECT_EQ(bundle.Load<Sprite>("face"), face->body);
  EXPECT_EQ(bundle.Load<Sprite>("body"), bundle.Load<Sprite>("body"));
  EXPECT_EQ(*bundle.Load<std::string>("Scenario"), "words");

  EXPECT_FALSE(bundle.Load<Sprite>("Scenario"));
  for (const char* name : {"body", "short", "loop"}) EXPECT_FALSE(bundle.Load<PictureAsset>(name));
  EXPECT_FALSE(bundle.Load<AnimationAsset>("walk"));
  EXPECT_TRUE(bundle.LoadAllAudio().empty());
}

class BundleCacheTest : public testing::Test {
 protected:
  BundleVersion Store(const std::string& key, const std::string& hash) {
    const BundleVersion version{key, hash, platform::Crc32(bytes_)};
    cache_.Store(version, bytes_);
    return version;
  }
  std::vector<std::string> Files() const { return platform::ListFiles(folder_ / "cache"); }

  const std::string bytes_ = pack::Zip({{"a.txt", "a"}});
  TempFolder folder_;
  // Built from folder_, so it must be declared after it.
  BundleCache cache_{folder_ / "cache"};
};

TEST_F(BundleCacheTest, OnlyASoundBundleReplacesTheOldVersion) {
  // This key begins with the other key, "mi001", so clearing old versions by prefix would wrongly
  // take it too.
  const BundleVersion other = Store("mi0011", "1");
  const BundleVersion old = Store("mi001", "1");
  EXPECT_THROW(cache_.Store({"mi001", "2", old.Crc + 1}, bytes_), DataError);
  // The checksum fits the bytes here, so what refuses them is that they are no archive.
  EXPECT_THROW(cache_.Store({"mi001", "2", platform::Crc32("junk")}, "junk"), DataError);
  // An open bundle keeps its archive on the disk, and reads it even after it was replaced there.
  const size_t held = platform::CountedTotal(platform::MemoryOwner::Bundles);
  const BundlePtr opened = cache_.Open(old);
  EXPECT_EQ(platform::CountedTotal(platform::MemoryOwner::Bundles), held);

  const BundleVersion next = Store("mi001", "2");
  EXPECT_TRUE(cache_.Contains(next) && cache_.Contains(other) && !cache_.Contains(old));
  EXPECT_EQ(*opened->Load<std::string>("a"), "a");
  cache_.KeepOnly({other});
  EXPECT_TRUE(cache_.Contains(other) && !cache_.Contains(next));
}

TEST_F(BundleCacheTest, NoNameBecomesAPath) {
  // As plain paths, the first two would land outside the cache folder, and the third is longer
  // than common file systems allow for a file name.
  for (const std::string& name : {std::string("../out"), folder_ / "out", std::string(5000, '.')}) {
    EXPECT_TRUE(cache_.Open(Store(name, name)));
  }
  EXPECT_EQ(Files().size(), 3);
  EXPECT_TRUE(platform::ListFiles(folder_.path()).empty());
}

TEST_F(BundleCacheTest, AFileDamagedOnTheDiskCountsAsMissingOnceItIsFound) {
  const BundleVersion version = Store("a", "1");
  // The new content is a readable archive too, so only the checksum in the version can tell it
  // from the stored one.
  platform::WriteFile(folder_ / ("cache/" + Files()[0]), pack::Zip({{"a.txt", "b"}}));
  EXPECT_THROW(cache_.Open(version), DataError);
  EXPECT_FALSE(cache_.Contains(version));
}

}  // namespace
}  // namespace dovra
