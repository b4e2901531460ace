/*
 * Turns a request into a reply in an Envelope, sealed with the session's key or, without a
 * session, an empty one. Check, Register and Login work without a session; Login creates it, and
 * FindSession must find it again before Startup or Play is reached. Play runs a game call's
 * handler inside one Accounts::Update, so a handler that throws leaves the stored worlds as they
 * were, and Answer turns the exception into a refusal.
 */
#include "sandbox/api.h"

#include <cstdio>

#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"
#include "sandbox/wire/cipher.h"

namespace sandbox {

Api::Api(const Content& content, Accounts& accounts, std::string origin,
         std::function<bool(int)> roll, StoreTrust trust)
    : content_(content),
      accounts_(accounts),
      origin_(std::move(origin)),
      roll_(std::move(roll)),
      trust_(std::move(trust)) {}

Response Api::Answer(const std::string& path, const Request& request, Date now,
                     std::optional<Fault> fault) {
  const bool is_plain = path == "/main/check" || path == "/main/register" || path == "/main/login";
  const Session* session = is_plain ? nullptr : FindSession(request);
  const Envelope envelope(now, session ? session->key : "");
  // With kHollow a call that goes to Play still runs and its changes are stored, but the reply is
  // an empty object. Other faults, and kHollow on a plain path, return before the request is
  // opened.
  const bool hollow = fault == Fault::kHollow && !is_plain;
  if (fault && !hollow) return envelope.Fail(*fault);
  if (!is_plain && !session) return envelope.Fail(Fault::kSessionTimeout);
  try {
    const Json json = envelope.Open(request);
    const Arguments arguments(json);
    if (path == "/main/check") return envelope.Success(Check(arguments, now));
    if (path == "/main/register") return envelope.Success(Register(arguments));
    if (path == "/main/login") return Login(arguments, now, envelope);
    if (path == "/main/startup") return envelope.Success(Startup());
    Json reply = Play(path, session->user_id, arguments, now);
    return envelope.Success(hollow ? Json::object() : std::move(reply));
  } catch (const Refusal& refusal) {
    // A Refusal's own text goes to the client; other exceptions are logged with the path and
    // answered with a fixed message.
    return envelope.Refuse(refusal.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dovra-sandbox: %s: %s\n", path.c_str(), error.what());
    return envelope.Refuse("サーバーでエラーが発生しました。");
  }
}

const Api::Session* Api::FindSession(const Request& request) const {
  const auto found = sessions_.find(request.session_token);
  if (found == sessions_.end()) return nullptr;
  const Session& session = found->second;
  // The token alone is not enough: the cookie set at login must come back too. The pointer is into
  // sessions_ and holds until that entry is erased.
  return request.cookie.find(session.cookie) == std::string::npos ? nullptr : &session;
}

Json Api::Check(const Arguments& arguments, Date now) const {
  Require(!arguments.Text("client_version").empty() && !arguments.Text("platform").empty(),
          kMalformed);
  return {{"base_adress_api", origin_ + kApiPath},
          {"base_adress_assets", origin_ + kAssetsPath},
          {"store_adress_ios", ""},
          {"store_adress_android", ""},
          {"maou_info",
           {{"number", 1},
            {"title", "魔界へようこそ！"},
            {"update_date", now.StartOfDay()},
            {"address", origin_ + kPagesPath + "notice.html"}}},
          {"jobs_flg", false}};
}

Json Api::Register(const Arguments& arguments) {
  // A device id proves nothing, so it never leads back to an existing account.
  Require(!arguments.Text("uuid").empty(), kMalformed);
  const Identity identity = accounts_.Register();
  return {{"auth_id", identity.auth_id}, {"salt_key", identity.salt_key}};
}

Response Api::Login(const Arguments& arguments, Date now, const Envelope& envelope) {
  const auto identity = accounts_.Find(arguments.Text("auth_id"));
  Require(identity.has_value(), "この端末のアカウントが見つかりません。");
  // A new login ends the player's earlier sessions, but one with an unknown auth_id has thrown by
  // now and ends none.
  std::erase_if(sessions_,
                [&](const auto& entry) { return entry.second.user_id == identity->user_id; });

  const std::string token = Hex(RandomBytes(16));
  // The key is cut from the MD5 of auth_id, salt and login time. The reply's fields below give the
  // time and the token, not the key.
  const Session session{
      .user_id = identity->user_id,
      .key = Hex(Md5(identity->auth_id + identity->salt_key + now.Text())).substr(0, kBlockSize),
      .cookie = "sandbox_session=" + Hex(RandomBytes(16))};
  sessions_[token] = session;
  Response response = envelope.Success({{"login_date", now}, {"session_token", token}});
  response.headers["Set-Cookie"] = session.cookie + "; path=/; HttpOnly";
  return response;
}

Json Api::Startup() const {
  const std::string& address = content_.master_address();
  // Without a master address in the content, the client is sent to this server's own archive.
  return {{"mst_data_dl_url", address.empty() ? origin_ + kMasterPath : address},
          {"mst_data_dl_key", content_.master_key()},
          {"version_info", {{"version_mst", content_.master_version()}}}};
}

Json Api::Play(const std::string& path, int user_id, const Arguments& arguments, Date now) {
  Handler* handler = FindHandler(path);
  Require(handler, "この機能は、サンドボックスではまだ使えません。");
  Json reply;
  // CatchUp shares the transaction with the handler, so a refused call also drops what it brought
  // up to date, and the next call does that again from the stored world.
  accounts_.Update(user_id, [&](World& world, Neighbours& neighbours) {
    Require(world.has_character() || handler == PlayerMake, "キャラクターが作成されていません。");
    const Game game{content_.master(), world, now, &neighbours};
    CatchUp(game);
    reply = handler({game, arguments, roll_, trust_, accounts_});
  });
  return reply;
}

}  // namespace sandbox
