/*
 * Runs sources held in memory through LoadContent and PackContent and examines the resulting map
 * from path to bytes: manifest, encrypted archive, bundles and pages. The output of an earlier run
 * goes back in as an argument, and the new version and the reuse of old files depend on it. The
 * later tests cover shared motions, the naming of broken sources and, in a real folder, the
 * writing of the result.
 */
#include "pack/content.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <zip.h>

#include <filesystem>

#include "pack/codecs.h"
#include "pack/convert.h"

namespace dovra::pack {
namespace {

// A fixed time keeps the runs comparable; tests shift it by seconds to act out a later or an
// earlier run.
constexpr std::time_t kNow = 1'800'000'000;

const Files kAssets = {
    {"sample/master/styleData.json", R"([{"id": 1, "name": "魔女"}])"},
    {"sample/bundles/s001/face.svg", "<svg/>"},
    {"sample/pages/news.html", "<p>news</p>"},
};

Files Pack(const Files& assets, const Files& previous, std::time_t now) {
  return PackContent(LoadContent(assets), previous, now);
}

int Version(const Files& out) { return Json::parse(out.at("manifest.json"))["master_version"]; }

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

Files Unzip(const std::string& bytes) {
  // The 0 leaves the buffer with the caller, so bytes must outlive the archive handle.
  zip_t* zip = zip_open_from_source(
      zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), ZIP_RDONLY, nullptr);
  Files files;
  zip_stat_t entry;
  // The loop ends when zip_stat_index fails on the first index past the last entry. The entry's
  // size is its unpacked one, so the string can be sized before reading.
  for (int i = 0; zip_stat_index(zip, i, 0, &entry) == 0; ++i) {
    std::string& data = files[entry.name] = std::string(entry.size, '\0');
    zip_file_t* file = zip_fopen_index(zip, i, 0);
    zip_fread(file, data.data(), data.size());
    zip_fclose(file);
  }
  zip_discard(zip);
  return files;
}

TEST(Content, TheManifestsKeyOpensTheArchiveWhichListsEveryBundle) {
  const Files out = Pack(kAssets, {}, kNow);
  Files archive = Unzip(out.at("master.zip"));
  ASSERT_EQ(archive.size(), 2);

  std::string key_text = Json::parse(out.at("manifest.json"))["master_key"];
  ASSERT_EQ(key_text.size(), 24);
  // 24 Base64 characters decode to 18 bytes, as EVP_DecodeBlock doesn't take off the padding. The
  // key is the first 16, and the other two are filler.
  unsigned char key[18];
  EVP_DecodeBlock(key, Bytes(key_text), 24);
  std::string text = archive.at("data");
  int size = static_cast<int>(text.size());
  EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
  EVP_DecryptInit(cipher, EVP_aes_128_cbc(), key, Bytes(archive.at("iv")));
  // The text is filled up with zero bytes, not with the padding OpenSSL expects, so its own
  // handling is switched off, after the init because that resets the context. Each whole block
  // then comes out of the update, and no final call is needed.
  EVP_CIPHER_CTX_set_padding(cipher, 0);
  EVP_DecryptUpdate(cipher, Bytes(text), &size, Bytes(text), size);
  EVP_CIPHER_CTX_free(cipher);
  // JSON never ends in a zero byte, so cutting them all takes off nothing but the filler.
  text.erase(text.find_last_not_of('\0') + 1);
  EXPECT_EQ(text, out.at("master.json"));

  const Json tables = Json::parse(text);
  EXPECT_EQ(tables["styleData"][0]["name"], "魔女");
  const Json& row = tables["assetVersionData"].at(0);
  const std::string& bundle = out.at("bundles/s001");
  EXPECT_EQ(row["file_name"], "s001");
  EXPECT_THAT(row["android_hash"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
  // The checksum is that of the packed bundle as it is downloaded, not of the files inside it.
  EXPECT_EQ(row["android_crc"], Crc32(bundle));
  EXPECT_EQ(Unzip(bundle), (Files{{"face.svg", "<svg/>"}}));
  EXPECT_EQ(out.at("pages/news.html"), "<p>news</p>");
}

TEST(Content, TheVersionRisesWithEveryChangeAndOnlyThen) {
  const Files first = Pack(kAssets, {}, kNow);
  // Unchanged sources give back the earlier output byte for byte, key and archive included, even
  // though time has passed.
  EXPECT_EQ(Pack(kAssets, first, kNow + 100), first);

  for (const char* path : {"sample/master/styleData.json", "sample/bundles/s001/face.svg"}) {
    Files changed = kAssets;
    changed[path] = "[]";
    // The clock is 100 seconds behind the first run, so the new version has to be raised above the
    // previous one instead of being taken from the time alone.
    EXPECT_GT(Version(Pack(changed, first, kNow - 100)), Version(first)) << "a clock set back";
  }
  EXPECT_GT(Version(Pack(kAssets, {}, kNow + 1)), Version(first)) << "a wiped build folder";

  Files interrupted = first;
  // A run without earlier output makes a new key, so this archive can't be opened with the key in
  // the first manifest. Such a mismatch has to count as a change.
  interrupted["master.zip"] = Pack(kAssets, {}, kNow).at("master.zip");
  EXPECT_GT(Version(Pack(kAssets, interrupted, kNow)), Version(first)) << "another key's archive";
}

TEST(Content, SharedMotionsFillInWhatATimelineLacksAndSkipPartsThatItLacks) {
  const Files assets = {
      {"sample/motions/hop.json", R"([
        {"name": "idle", "show": ["tail", "body"], "hide": ["tail"],
         "tracks": {"tail": {}, "body": {}}},
        {"name": "eat", "frames": 1}])"},
      {"packed/m.anim.json", R"({"timelines": [{"motions": "hop", "parts": [{"name": "body"}],
        "sequences": [{"name": "wink"}, {"name": "eat", "frames": 9}]}]})"},
  };
  // The shared sequences come first, in their own order, then those the timeline alone has. The
  // timeline's "eat" with 9 frames wins over the shared one, and "tail" vanishes from show, hide
  // and tracks as there is no such part.
  EXPECT_EQ(Json::parse(ConvertFolder(assets, "packed").at("m.anim.json"))["timelines"][0],
            Json::parse(R"({"parts": [{"name": "body"}], "sequences": [
              {"name": "idle", "show": ["body"], "hide": [], "tracks": {"body": {}}},
              {"name": "eat", "frames": 9}, {"name": "wink"}]})"));
}

TEST(Content, ABrokenSourceIsNamed) {
  const Files broken = {
      {"sample/master/itemData.json", "[1]"},
      {"sample/master/questData.json", "[{]"},
      {"sample/bundles/stray.svg", ""},
      {"sample/bundles/m/m.anim.json", R"({"timelines": [{"motions": "none", "parts": []}]})"},
  };
  // The files are loaded one at a time, so that one mistake can't hide another. They are a row
  // that isn't an object, malformed JSON, a file outside any bundle folder and a motion file that
  // doesn't exist.
  for (const auto& file : broken) {
    EXPECT_THAT([&] { LoadContent({file}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(file.first)));
  }
}

TEST(Content, WritingAFolderRemovesWhatIsNoLongerMade) {
  std::string folder = testing::TempDir() + "pack-XXXXXX";
  // mkdtemp writes the chosen name over the X's in the string itself.
  ASSERT_TRUE(mkdtemp(folder.data()));
  WriteFolder(folder, {{"a/old", "1"}, {"a/kept", "2"}, {"changed", "3"}});
  const Files now = {{"a/kept", "2"}, {"changed", "4"}};
  WriteFolder(folder, now);
  EXPECT_EQ(ReadFolder(folder), now);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dovra::pack
