/*
 * Loads the manifest and master tables once, in the constructor, and reads archives, bundles and
 * pages from disk at each request. The methods that answer requests hand their names to File,
 * which checks a name before it touches the disk and answers 404 for what it cannot give. Spoil
 * takes a finished response and alters it to act out a chosen download fault.
 */
#include "sandbox/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox/game/json.h"

namespace sandbox {
namespace {

constexpr char kBinary[] = "application/octet-stream";

std::optional<std::string> ReadFile(const std::string& path) {
  // With an error code to fill, a path that cannot be examined counts as no file instead of
  // throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

Json ReadJson(const std::string& folder, const std::string& name) {
  const auto text = ReadFile(folder + "/" + name);
  if (!text) throw std::runtime_error(name + " cannot be read");
  return Json::parse(*text);
}

// The leading dot rules out ".." and a slash is not among the letters, so a name cannot point to
// another folder. An empty name passes, but File then asks for the subfolder itself, which is no
// regular file.
bool IsPlainName(const std::string& name) {
  return !name.starts_with('.') && std::ranges::all_of(name, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
  });
}

}  // namespace

Content::Content(std::string folder) : folder_(std::move(folder)) {
  try {
    const Json manifest = ReadJson(folder_, "manifest.json");
    manifest.at("master_version").get_to(master_version_);
    manifest.at("master_key").get_to(master_key_);
    ReadJson(folder_, "master.json").get_to(master_);
  } catch (const std::exception& error) {
    // A missing file, bad JSON or an absent key all leave as one type of error, which names the
    // folder.
    throw std::runtime_error("no usable content in " + folder_ + ": " + error.what());
  }
}

Response Content::MasterArchive() const { return File("/", "master.zip", kBinary); }

Response Content::Bundle(const std::string& name) const { return File("/bundles/", name, kBinary); }

Response Content::Page(const std::string& name) const {
  // The client knows these two by their names on the operator's site.
  const std::string file = name == "support_a.html"           ? "terms.html"
                           : name == "appinfo/inappinfo.html" ? "news.html"
                                                              : name;
  // The renaming comes before File's check, which would refuse the slash in
  // "appinfo/inappinfo.html".
  return File("/pages/", file, "text/html; charset=utf-8");
}

Response Content::File(const char* subfolder, const std::string& name,
                       const char* content_type) const {
  if (!IsPlainName(name)) return NotFound();
  auto bytes = ReadFile(folder_ + subfolder + name);
  if (!bytes) return NotFound();
  return {.content_type = content_type, .body = std::move(*bytes)};
}

Response NotFound() { return {.status = 404, .content_type = "text/plain", .body = "Not found\n"}; }

Response Spoil(Response download, DownloadFault fault) {
  // Where a zip's first local header keeps its time, which readers take from elsewhere.
  constexpr std::size_t kTimeStamp = 10;
  switch (fault) {
    case DownloadFault::kSilence:
      download.delivery = Response::Delivery::kNever;
      break;
    case DownloadFault::kNotFound:
      return NotFound();
    case DownloadFault::kCutOff:
      download.delivery = Response::Delivery::kCutOff;
      break;
    case DownloadFault::kTruncated:
      // A body of 101 bytes keeps its first 50.
      download.body.resize(download.body.size() / 2);
      break;
    case DownloadFault::kCorrupt:
      for (char& byte : download.body) byte ^= 0x5A;
      break;
    case DownloadFault::kWrongCrc:
      if (download.body.size() > kTimeStamp) download.body[kTimeStamp] ^= 1;
      break;
  }
  return download;
}

}  // namespace sandbox
