#pragma once

#include <string>
#include <string_view>

#include "net/api.h"

namespace dovra::response {
struct MainCheck;
}

// Where the game server is, and what it has told this run to send along. Nothing here is stored.
namespace dovra::Protocol {

// The configured base address, for the calls before the server has named one.
const std::string& FirstAdress();
// The base address and the path, joined as they are: the slash between them may be doubled.
std::string GetURL(API api);
// Takes the base addresses. False, and no change, when one is neither http nor https.
[[nodiscard]] bool SetURL(const response::MainCheck& check);
// Whether SetURL has been given addresses.
bool protocolInit();
const std::string& BaseAdressAssets();

const std::string& UserPolicyAddress();
const std::string& NewsInfoAdress();

const std::string& SessionToken();
void SetSessionToken(std::string session_token);

// The host of an address, in lower case and without its port. Cookies are kept by it.
std::string GetURLDomain(std::string_view url);
// The path of an address, up to and including its last slash.
std::string GetURLPath(std::string_view url);
std::string GetCookieString(const std::string& domain);
// Replaces all of the host's cookies. Attributes such as the path are kept like cookies.
void SetCookie(std::string_view cookie_str, const std::string& domain);

// Forgets everything, as at the start of a run.
void Reset();

}  // namespace dovra::Protocol
