#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "sandbox/accounts.h"
#include "sandbox/content.h"
#include "sandbox/wire/envelope.h"

namespace sandbox {

class Arguments;

// Where things are on the server.
inline constexpr char kApiPath[] = "/api/index.php/";
inline constexpr char kAssetsPath[] = "/assets/";
inline constexpr char kMasterPath[] = "/assets/master.zip";
inline constexpr char kBundlesPath[] = "/assets/asset_bundle/Android/";
inline constexpr char kPagesPath[] = "/pages/";

// Answers the calls: it keeps the sessions, and hands the game's own calls to their handlers.
class Api {
 public:
  // `origin` is "http://127.0.0.1:PORT"; `roll` is the dice of a Call.
  Api(const Content& content, Accounts& accounts, std::string origin, std::function<bool(int)> roll,
      StoreTrust trust);

  // `path` is the call's own, such as "/main/check". With a fault, the call is not carried out.
  Response Answer(const std::string& path, const Request& request, Date now,
                  std::optional<Fault> fault);
  void ExpireSessions() { sessions_.clear(); }

 private:
  struct Session {
    int user_id;
    std::string key;
    std::string cookie;
  };

  const Session* FindSession(const Request& request) const;
  nlohmann::json Check(const Arguments& arguments, Date now) const;
  nlohmann::json Register(const Arguments& arguments);
  Response Login(const Arguments& arguments, Date now, const Envelope& envelope);
  nlohmann::json Startup() const;
  nlohmann::json Play(const std::string& path, int user_id, const Arguments& arguments, Date now);

  const Content& content_;
  Accounts& accounts_;
  std::string origin_;
  std::function<bool(int)> roll_;
  StoreTrust trust_;
  // By token. They are not stored: after a restart the client logs in again by itself.
  std::map<std::string, Session> sessions_;
};

}  // namespace sandbox
