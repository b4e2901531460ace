/*
 * Builds the addresses of calls and keeps the base addresses, session token and cookies in one
 * file-local state. Until SetURL has stored an API address, GetURL falls back on the configured
 * one. Cookies go in through SetCookie and come out as request text through GetCookieString, so
 * both must be given the same host string, as GetURLDomain makes it.
 */
#include "net/protocol.h"

#include <map>

#include "net/response/startup.h"
#include "platform/address.h"
#include "platform/device.h"
#include "platform/ordered_map.h"
#include "platform/unicode.h"

namespace dovra::Protocol {
namespace {

struct State {
  std::string BaseAdressApi;
  std::string BaseAdressAssets;
  std::string SessionToken;
  std::map<std::string, OrderedMap<std::string, std::string>> cookieHolder;  // by host, then name
  bool protocolInit = false;
};

State state;

}  // namespace

const std::string& FirstAdress() { return platform::device().config().first_api_address; }

std::string GetURL(API api) {
  const std::string& base = state.BaseAdressApi.empty() ? FirstAdress() : state.BaseAdressApi;
  return base + std::string(GetPath(api));
}

bool SetURL(const response::MainCheck& check) {
  // Both addresses are checked before either is stored, so a bad second one leaves the state
  // untouched. An empty address passes.
  for (const std::string& address : {check.base_adress_api, check.base_adress_assets}) {
    if (!address.empty() && !platform::IsHttpAddress(address)) return false;
  }
  state.BaseAdressApi = check.base_adress_api;
  state.BaseAdressAssets = check.base_adress_assets;
  // Set even when both addresses came empty, so true does not mean that GetURL has left
  // FirstAdress.
  state.protocolInit = true;
  return true;
}

bool protocolInit() { return state.protocolInit; }
const std::string& BaseAdressAssets() { return state.BaseAdressAssets; }

const std::string& UserPolicyAddress() { return platform::device().config().terms_address; }
const std::string& NewsInfoAdress() { return platform::device().config().news_address; }

const std::string& SessionToken() { return state.SessionToken; }
void SetSessionToken(std::string session_token) { state.SessionToken = std::move(session_token); }

std::string GetURLDomain(std::string_view url) { return platform::HostOf(url); }

std::string GetURLPath(std::string_view url) {
  const std::string path = platform::PathOf(url);
  // For "/game/api/login" the last slash is at 9 and the first 10 characters, "/game/api/",
  // remain. Without a slash npos + 1 wraps to 0 and the result is empty.
  return path.substr(0, path.rfind('/') + 1);
}

std::string GetCookieString(const std::string& domain) {
  std::string text;
  // Looking up an unknown host adds an empty entry for it, and the text stays empty.
  for (const auto& [name, value] : state.cookieHolder[domain]) {
    if (!text.empty()) text += "; ";
    text += name + "=" + value;
  }
  return text;
}

void SetCookie(std::string_view cookie_str, const std::string& domain) {
  auto& cookies = state.cookieHolder[domain];
  cookies.clear();
  while (!cookie_str.empty()) {
    const std::string_view part = cookie_str.substr(0, cookie_str.find(';'));
    // For "a=1; b=2" the first pass drops 4 characters and leaves " b=2", whose space Trim removes
    // below. The last part has no semicolon after it, so min stops the cut at the end.
    cookie_str.remove_prefix(std::min(part.size() + 1, cookie_str.size()));
    const size_t equals = part.find('=');
    const std::string name(Trim(part.substr(0, equals)));
    cookies[name] = equals == part.npos ? "" : part.substr(equals + 1);
  }
}

// References handed out by SessionToken or BaseAdressAssets stay bound to these members and read
// as empty afterwards.
void Reset() { state = {}; }

}  // namespace dovra::Protocol
