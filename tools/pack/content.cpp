/*
 * Loads the sample content and packs it into the folder that is served. PackContent zips the
 * bundles first, because their hashes become rows of the table assetVersionData; a changed bundle
 * thereby changes the tables too. AddMaster then compares the tables with the previous run and
 * either copies its archive and manifest or makes new ones.
 */
#include "pack/content.h"

#include <algorithm>
#include <filesystem>

#include "pack/codecs.h"
#include "pack/convert.h"

namespace dovra::pack {
namespace {

// A version is the time of the change, so that it also rises when the build folder was wiped and
// a player's data was kept. Counted from 2025, it fits the client's 32 bits until 2093.
constexpr std::time_t kVersionEpoch = 1'735'689'600;

Json AssetVersion(size_t id, const std::string& key, const std::string& zip) {
  const std::string hash = Md5Hex(zip);
  const uint32_t crc = Crc32(zip);
  Json row = {{"id", id}, {"file_name", key}};
  for (const std::string platform : {"android", "ios", "other"}) {
    row[platform + "_hash"] = hash;
    row[platform + "_crc"] = crc;
  }
  return row;
}

// A missing, broken or non-object manifest becomes an empty object, so the caller's defaults apply
// and a new master is made.
Json ReadManifest(const Files& folder) {
  const auto file = folder.find("manifest.json");
  const Json manifest = file == folder.end() ? Json() : Json::parse(file->second, nullptr, false);
  return manifest.is_object() ? manifest : Json::object();
}

// Tells whether a manifest, an archive and tables belong together, even after an interrupted run.
std::string Fingerprint(const std::string& tables, const std::string& archive) {
  // The plain tables are needed here: the archive is enciphered with a random key, so its bytes do
  // not show whether the tables changed.
  return Md5Hex(tables + archive);
}

void AddMaster(const std::string& tables, const Files& previous, std::time_t now, Files& out) {
  out["master.json"] = tables;
  const Json old = ReadManifest(previous);
  if (previous.contains("master.zip") &&
      old.value("fingerprint", "") == Fingerprint(tables, previous.at("master.zip"))) {
    // A missing manifest has the fingerprint "", which matches no hash, so both files exist here.
    for (const char* name : {"manifest.json", "master.zip"}) out[name] = previous.at(name);
    return;
  }
  const std::string key = RandomBytes(kAesBlockSize);
  const std::string iv = RandomBytes(kAesBlockSize);
  const std::string archive = Zip({{"iv", iv}, {"data", Encipher(tables, key, iv)}});
  // Adding 1 keeps the version rising when the clock is behind or two runs share a second: with
  // the clock at 500 and the old version 800 it is 801.
  const auto version =
      std::max(now - kVersionEpoch, old.value("master_version", std::time_t{}) + 1);
  const Json manifest = {{"master_version", version},
                         {"master_key", Base64(key)},
                         {"fingerprint", Fingerprint(tables, archive)}};
  out["master.zip"] = archive;
  out["manifest.json"] = manifest.dump(2) + "\n";
}

}  // namespace

Content LoadContent(const Files& assets) {
  Content content;
  for (const auto& [name, text] : ConvertFolder(assets, "sample/master")) {
    Json rows = Json::parse(text, nullptr, false);
    if (!rows.is_array() || !std::ranges::all_of(rows, &Json::is_object)) {
      Fail("assets/sample/master/{} is not an array of rows", name);
    }
    content.tables[std::filesystem::path(name).stem().string()] = std::move(rows);
  }
  for (auto& [path, bytes] : ConvertFolder(assets, "sample/bundles")) {
    // "ui/icons/a.png" becomes the file "icons/a.png" of the bundle "ui".
    const size_t slash = path.find('/');
    if (slash == std::string::npos) Fail("assets/sample/bundles/{} is in no bundle", path);
    content.bundles[path.substr(0, slash)][path.substr(slash + 1)] = std::move(bytes);
  }
  content.pages = SubFolder(assets, "sample/pages");
  return content;
}

Files PackContent(const Content& content, const Files& previous, std::time_t now) {
  Files out;
  Json versions = Json::array();
  for (const auto& [key, files] : content.bundles) {
    // The reference stays valid while more files are added, as a std::map does not move its
    // elements.
    const std::string& zip = out["bundles/" + key] = Zip(files);
    versions.push_back(AssetVersion(versions.size() + 1, key, zip));
  }
  for (const auto& [name, text] : content.pages) out["pages/" + name] = text;
  Json tables = content.tables;
  tables["assetVersionData"] = versions;
  AddMaster(tables.dump(), previous, now, out);
  return out;
}

}  // namespace dovra::pack
