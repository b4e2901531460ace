#include "platform/address.h"

#include <curl/curl.h>

#include <cctype>

namespace dovra::platform {
namespace {

std::string PartOf(std::string_view address, CURLUPart which) {
  CURLU* const url = curl_url();
  char* part = nullptr;
  if (curl_url_set(url, CURLUPART_URL, std::string(address).c_str(), 0) == CURLUE_OK) {
    curl_url_get(url, which, &part, 0);
  }
  std::string text = part ? part : "";
  curl_free(part);
  curl_url_cleanup(url);
  return text;
}

}  // namespace

bool IsHttpAddress(std::string_view text) {
  return (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("://");
}

std::string HostOf(std::string_view address) {
  std::string host = PartOf(address, CURLUPART_HOST);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return host;
}

std::string PathOf(std::string_view address) { return PartOf(address, CURLUPART_PATH); }

}  // namespace dovra::platform
