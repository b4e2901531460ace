#include "sandbox/sandbox_test.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace sandbox {
namespace {

constexpr char kIv[] = "0123456789abcdef";
constexpr char kIvInBase64[] = "MDEyMzQ1Njc4OWFiY2RlZg==";

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Aes(std::string text, std::string key, std::string iv, bool encipher) {
  text.resize((text.size() + 15) / 16 * 16);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_CipherInit(context, EVP_aes_128_cbc(), Bytes(key), Bytes(iv), encipher);
  EVP_Cipher(context, Bytes(text), Bytes(text), text.size());
  EVP_CIPHER_CTX_free(context);
  return text;
}

std::string Inflate(std::string deflated) {
  std::string text(1 << 20, '\0');
  z_stream stream{.next_in = Bytes(deflated),
                  .avail_in = static_cast<uInt>(deflated.size()),
                  .next_out = Bytes(text),
                  .avail_out = static_cast<uInt>(text.size())};
  inflateInit2(&stream, -15);
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  inflateEnd(&stream);
  return text;
}

HttpReply Convert(const httplib::Result& result) {
  if (!result) return {};
  return {result->status, {result->headers.begin(), result->headers.end()}, result->body};
}

httplib::Client Connect(const TinyClient& client) {
  httplib::Client http("127.0.0.1", client.port);
  http.set_read_timeout(std::chrono::milliseconds(client.timeout_ms));
  http.set_url_encode(false);
  http.set_decompress(false);
  return http;
}

}  // namespace

HttpReply TinyClient::Get(const std::string& path) const {
  return Convert(Connect(*this).Get(path));
}

HttpReply TinyClient::Post(const std::string& path, const std::string& payload) const {
  return Convert(Connect(*this).Post(
      "/api/index.php/" + path,
      {{"Cookie", cookie}, {"session-token", token}, {"session-id", kIvInBase64}},
      httplib::Params{{"p", payload}}));
}

HttpReply TinyClient::Send(const std::string& path, const Json& request) const {
  return SendText(path, request.dump());
}

HttpReply TinyClient::SendText(const std::string& path, const std::string& request) const {
  if (path == "/main/check" || path == "/main/register" || path == "/main/login") {
    return Post(path, request);
  }
  std::string ciphertext = Aes(request, key, kIv, true);
  std::string text(ciphertext.size() * 2, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(ciphertext), ciphertext.size()));
  return Post(path, text);
}

Json TinyClient::Decode(const HttpReply& reply) const {
  std::string text = reply.body;
  if (reply.headers.contains("SESSION_ID")) {
    std::string header = reply.headers.at("SESSION_ID");
    std::string iv(header.size(), '\0');
    EVP_DecodeBlock(Bytes(iv), Bytes(header), header.size());
    text = Aes(text, key, iv, false);
    if (reply.headers.contains("COMPRESSION")) text = Inflate(text);
  }
  return Json::parse(text.c_str(), nullptr, /*allow_exceptions=*/false);
}

Json TinyClient::Call(const std::string& path, const Json& request) const {
  Json reply = Decode(Send(path, request));
  EXPECT_EQ(reply["header"]["status"], 0) << path << ": " << reply["header"];
  return reply;
}

void TinyClient::Login(const Identity& identity) {
  const HttpReply http = Send("/main/login", {{"auth_id", identity.auth_id}});
  const Json reply = Decode(http);
  token = reply.at("session_token");
  cookie = http.headers.at("Set-Cookie");
  const std::string base =
      identity.auth_id + identity.salt_key + reply.at("login_date").get<std::string>();
  unsigned char digest[16];
  EVP_Digest(base.data(), base.size(), digest, nullptr, EVP_md5(), nullptr);
  key.assign(17, '\0');
  for (int i = 0; i < 8; ++i) std::snprintf(&key[2 * i], 3, "%02x", digest[i]);
  key.pop_back();
}

void SandboxTest::Start(const std::string& data_dir) {
  server.emplace(Options{.content_dir = DOVRA_CONTENT_DIR,
                         .data_dir = data_dir,
                         .clock = [this] { return now.load(); },
                         .seed = 1});
  client.port = server->port();
}

Identity SandboxTest::Become(Preset preset) {
  const Identity identity = server->CreateAccount(preset);
  client.Login(identity);
  return identity;
}

Identity SandboxTest::Register() {
  const Json keys = client.Call("/main/register", {{"uuid", "device"}});
  const Identity identity{keys["auth_id"], keys["salt_key"]};
  client.Login(identity);
  return identity;
}

int SandboxTest::Held(int mst_item_id) {
  Json world = Load();
  for (Json& stack : world["item_data"]["stackItemData"]) {
    if (stack["mst_item_id"] == mst_item_id) return stack["num"];
  }
  return 0;
}

void SandboxTest::ExpectRefused(const std::string& path, const Json& request,
                                const std::string& reason) {
  SCOPED_TRACE(path + " " + request.dump());
  const Json before = client.Decode(client.Send("/main/get_data_user"));
  const HttpReply http = client.Send(path, request);
  Json header = client.Decode(http)["header"];
  EXPECT_TRUE(http.headers.contains("SESSION_ID"));
  EXPECT_EQ(header["status"], 400);
  EXPECT_THAT(header["message"].dump(), testing::HasSubstr(reason));
  EXPECT_EQ(Json::diff(before, client.Decode(client.Send("/main/get_data_user"))), Json::array());
}

}  // namespace sandbox
