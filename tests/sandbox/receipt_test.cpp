#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

#include "sandbox/sandbox_test.h"
#include "sandbox/wire/cipher.h"

namespace sandbox {
namespace {

constexpr char kPepper[] = "test-pepper1";
constexpr Seconds kLastHourOfApril = 1777590000;  // 2026-04-30 23:00:00

// A store of the test's own: a key pair, and signatures made with it.
class TestSigner {
 public:
  TestSigner() : key_(EVP_RSA_gen(2048), EVP_PKEY_free) {}

  std::string PublicKey() const {
    unsigned char* der = nullptr;
    const int size = i2d_PUBKEY(key_.get(), &der);
    std::string bytes(reinterpret_cast<char*>(der), size);
    OPENSSL_free(der);
    return ToBase64(bytes);
  }

  std::string Sign(const std::string& bytes) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          EVP_MD_CTX_free);
    std::size_t size = 0;
    EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get());
    EVP_DigestSign(context.get(), nullptr, &size, nullptr, 0);
    std::string signature(size, '\0');
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return ToBase64(signature.substr(0, size));
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

const TestSigner& Signer() {
  static const TestSigner signer;
  return signer;
}

// What the client puts into a purchase: its own formula, so that it checks the server's.
std::string Payload(int player_id) {
  return Hex(Sha256(Hex(Sha256(kPepper)) + std::to_string(player_id)));
}

struct Purchase {
  std::string order_id = "ORDER-1";
  std::string product_id = "vel_400";  // product 4: 4,800 yen for 400 VEL and 60 free
  Json state = 0;
  Json time = 1775044800000;
  int player_id = 0;
};

Json Verify(int mst_product_id, const std::string& signed_data, const std::string& signature) {
  return {
      {"mst_product_id", mst_product_id}, {"signed_data", signed_data}, {"signature", signature}};
}

class ReceiptTest : public SandboxTest {
 protected:
  ReceiptTest() {
    server.emplace(Options{.content_dir = DOVRA_CONTENT_DIR,
                           .clock = [this] { return now.load(); },
                           .seed = 1,
                           .store_public_key = Signer().PublicKey(),
                           .payload_pepper = kPepper});
    client.port = server->port();
    player_id = Become(Preset::kSettled).user_id;
  }

  std::string SignedData(const Purchase& purchase) const {
    // Spaced as the store may space it: the server must check the bytes, not a re-encoding.
    return Json{{"orderId", purchase.order_id},
                {"packageName", "dovra"},
                {"productId", purchase.product_id},
                {"purchaseTime", purchase.time},
                {"purchaseState", purchase.state},
                {"developerPayload", Payload(purchase.player_id ? purchase.player_id : player_id)}}
        .dump(2);
  }
  Json Signed(const Purchase& purchase = {}, int mst_product_id = 4) const {
    const std::string data = SignedData(purchase);
    return Verify(mst_product_id, data, Signer().Sign(data));
  }

  int player_id = 0;
};

TEST_F(ReceiptTest, CreditsAnOrderOnceAndAddsToTheMonth) {
  const Json before = Load()["money"];
  const Json money = client.Call("/receipt/verify_android", Signed())["money"];
  EXPECT_EQ(money["vel"], before["vel"].get<int>() + 400);
  EXPECT_EQ(money["vel_free"], before["vel_free"].get<int>() + 60);
  EXPECT_EQ(money["vel_month_limit"], before["vel_month_limit"].get<int>() + 4800);
  EXPECT_EQ(money["zec"], before["zec"]);
  EXPECT_EQ(Load()["money"], money);

  // Sent again after a lost reply: the same money, and no second credit.
  EXPECT_EQ(client.Call("/receipt/verify_android", Signed())["money"], money);

  const Json second = client.Call("/receipt/verify_android", Signed({.order_id = "ORDER-2"}));
  EXPECT_EQ(second["money"]["vel"], money["vel"].get<int>() + 400);
  EXPECT_EQ(second["money"]["vel_month_limit"], 9600);
}

TEST_F(ReceiptTest, RefusesWhatTheStoreDidNotSignForThisPlayer) {
  const std::string data = SignedData({});
  std::string tampered = data;
  tampered.replace(tampered.find("vel_400"), 7, "vel_800");
  const Json other_key = [&] {
    const TestSigner other;
    return Verify(4, data, other.Sign(data));
  }();

  const struct {
    const char* what;
    Json request;
    const char* reason;
  } kCases[] = {
      {"data changed after signing", Verify(6, tampered, Signer().Sign(data)), "確認できません"},
      {"signed by another key", other_key, "確認できません"},
      {"a signature that is no Base64", Verify(4, data, "%%%"), "確認できません"},
      {"no signature", Verify(4, data, ""), "確認できません"},
      {"not JSON",
       [] {
         const std::string text = "orderId=1";
         return Verify(4, text, Signer().Sign(text));
       }(),
       "確認できません"},
      {"another product than asked", Signed({}, 6), "商品が一致しません"},
      {"a product that is not sold", Signed({.product_id = "vel_99"}, 4), "商品が一致しません"},
      {"another player's payload", Signed({.player_id = player_id + 1}), "別のプレイヤー"},
      {"not paid yet", Signed({.state = 4}), "完了していません"},
      {"a state that an int would read as paid", Signed({.state = std::int64_t{1} << 32}), "形式"},
      {"a state below what an int holds", Signed({.state = -(std::int64_t{1} << 32)}), "形式"},
      {"a state of a float", Signed({.state = 0.0}), "形式"},
      {"a state of a text", Signed({.state = "0"}), "形式"},
      {"a state of a bool", Signed({.state = false}), "形式"},
      {"a state of null", Signed({.state = nullptr}), "形式"},
      {"a time past what 64 bits hold", Signed({.time = 18446744073709551615ULL}), "形式"},
      {"a time of a float", Signed({.time = 1.5e12}), "形式"},
  };
  const Json before = Load()["money"];
  const std::string database = server->Dump();
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    ExpectRefused("/receipt/verify_android", test.request, test.reason);
  }
  EXPECT_EQ(Load()["money"], before);
  EXPECT_EQ(server->Dump(), database);
  // None of them used the order up.
  EXPECT_EQ(client.Call("/receipt/verify_android", Signed())["money"]["vel_month_limit"], 4800);
}

TEST_F(ReceiptTest, ACreditThatWouldPassWhatAnIntHoldsIsRefused) {
  player_id = Become(Preset::kWealthy).user_id;
  const std::string before = server->Dump();
  ExpectRefused("/receipt/verify_android", Signed(), "これ以上VELを持てません");
  EXPECT_EQ(server->Dump(), before);
}

TEST_F(ReceiptTest, AnOrderCreditedToOneAccountIsRefusedToAnother) {
  client.Call("/receipt/verify_android", Signed());
  const int other = Become(Preset::kSettled).user_id;
  const Json others = Load()["money"];
  ExpectRefused("/receipt/verify_android", Signed({.player_id = other}), "別のプレイヤー");
  EXPECT_EQ(Load()["money"], others);
  // Its own order goes through.
  EXPECT_EQ(
      client.Call("/receipt/verify_android",
                  Signed({.order_id = "ORDER-9", .player_id = other}))["money"]["vel_month_limit"],
      4800);
}

TEST_F(ReceiptTest, WithoutTheStoresKeyEveryReceiptIsRefused) {
  server.emplace(Options{.content_dir = DOVRA_CONTENT_DIR,
                         .clock = [this] { return now.load(); },
                         .payload_pepper = kPepper});
  client.port = server->port();
  player_id = Become(Preset::kSettled).user_id;
  ExpectRefused("/receipt/verify_android", Signed(), "確認できません");
}

TEST_F(ReceiptTest, TheMonthsSpendingStartsAgainInANewMonth) {
  now = kLastHourOfApril;
  client.Call("/receipt/verify_android", Signed());
  now = kLastHourOfApril + kHour - 1;
  EXPECT_EQ(Load()["money"]["vel_month_limit"], 4800);
  now = kLastHourOfApril + kHour;
  const Json may = Load()["money"];
  EXPECT_EQ(may["vel_month_limit"], 0);
  EXPECT_EQ(client.Call("/receipt/verify_android",
                        Signed({.order_id = "ORDER-5"}))["money"]["vel_month_limit"],
            4800);
}

}  // namespace
}  // namespace sandbox
