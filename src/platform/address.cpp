#include "platform/address.h"

#include <curl/curl.h>

#include <cctype>

namespace dovra::platform {

bool IsHttpAddress(std::string_view text) {
  return (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("://");
}

std::string HostOf(std::string_view address) {
  CURLU* const url = curl_url();
  char* part = nullptr;
  if (curl_url_set(url, CURLUPART_URL, std::string(address).c_str(), 0) == CURLUE_OK) {
    curl_url_get(url, CURLUPART_HOST, &part, 0);
  }
  std::string host = part ? part : "";
  curl_free(part);
  curl_url_cleanup(url);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return host;
}

}  // namespace dovra::platform
