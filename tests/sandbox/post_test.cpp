#include <algorithm>
#include <array>

#include "sandbox/game/date.h"
#include "sandbox/sandbox_test.h"
#include "sandbox/social_test.h"

namespace sandbox {
namespace {

constexpr int kCandy = 500100;
constexpr int kFloor = 2000100;  // one is laid in the settled player's room
constexpr int kCandlestick = 40001;

class PostTest : public SocialTest {
 protected:
  Json Inbox(TinyClient& reader) { return reader.Call("/post/get_data")["post_data"]; }
  Json Inbox() { return Inbox(client); }
  // The first mail of the inbox whose message is that.
  int MailId(const std::string& mes, TinyClient* reader = nullptr) {
    for (const Json& mail : Inbox(reader ? *reader : client)) {
      if (mail["mes"] == mes) return mail["id"];
    }
    ADD_FAILURE() << "no mail " << mes;
    return 0;
  }
  Json Receive(const std::vector<int>& ids) {
    return client.Call("/post/receipt", {{"post_ids", ids}});
  }
  // A friend of the player, who is one of theirs.
  TinyClient Friend(int* user_id, Preset preset = Preset::kSettled) {
    TinyClient other = Newcomer(user_id, preset);
    client.Call("/friend/apply", User(*user_id, true));
    other.Call("/friend/accept", User(me, true));
    return other;
  }
  // The item capacity of the player's house, as its data gives it.
  int Capacity() {
    const Json world = Load();
    for (const Json& function : world["room_function_data"]) {
      if (function["mst_room_function_id"] == 5) {
        return function["base_value"].get<int>() + function["furniture_value"].get<int>() +
               function["add_value"].get<int>();
      }
    }
    ADD_FAILURE() << "no capacity";
    return 0;
  }
  int StoredPiece(int mst_id, bool placed, TinyClient* owner = nullptr) {
    const Json world = (owner ? *owner : client).Call("/main/get_data_user");
    for (const Json& piece : world["item_data"]["furnitureItemData"]) {
      if (piece["mst_furniture_item_id"] == mst_id &&
          (piece["placement"]["room_id"] != 0) == placed)
        return piece["id"];
    }
    return 0;
  }
};

TEST_F(PostTest, TheInboxHoldsEveryKindOfMailAndReceivingTakesWhatTheyHold) {
  const Json inbox = Inbox();
  EXPECT_GT(inbox.size(), 12u);
  EXPECT_EQ(Load()["post_receipt_count"], inbox.size());
  for (const char* kind :
       {"mst_item_id", "mst_furniture_item_id", "zec", "free_vel", "maou_point"}) {
    EXPECT_TRUE(std::ranges::any_of(inbox, [&](const Json& mail) { return mail[kind] != 0; }))
        << kind;
  }
  EXPECT_FALSE(inbox[0].contains("to"));
  // Each is kept 30 days from its sending, the sandbox's own too.
  for (const Json& mail : inbox) {
    EXPECT_EQ(*Date::Parse(mail["limit_date"]) - *Date::Parse(mail["date"]), 30 * kDay)
        << mail["mes"];
  }

  const int breads = Held(kBread);
  const Json one = Receive({MailId("いつもありがとう。")});
  EXPECT_EQ(one["item_data"]["stackItemData"][0]["num"], 5);
  EXPECT_EQ(Held(kBread), breads + 5);
  EXPECT_EQ(one["post_data"].size(), inbox.size() - 1);
  // Its history still says what it held.
  const auto bread = std::ranges::find(inbox, Json("いつもありがとう。"),
                                       [](const Json& mail) { return mail["mes"]; });
  const Json kept = client.Call("/post/get_receipt_history",
                                {{"mst_post_category_id", (*bread)["post_category_id"]}});
  EXPECT_TRUE(std::ranges::any_of(kept["post_data"], [](const Json& mail) {
    return mail["mes"] == "いつもありがとう。" && mail["num"] == 5;
  }));

  // Receiving all: what fits comes, the rest stays; furniture comes one mail at a time.
  const Json money = Load()["money"];
  std::vector<int> all;
  for (const Json& mail : one["post_data"]) {
    if (mail["mst_furniture_item_id"] == 0) all.push_back(mail["id"]);
  }
  const Json rest = Receive(all);
  EXPECT_EQ(rest["money"]["zec"], money["zec"].get<int>() + 3000 + 500 + 1000);
  EXPECT_EQ(rest["money"]["vel_free"], money["vel_free"].get<int>() + 10);
  EXPECT_EQ(rest["money"]["maou_point"], money["maou_point"].get<int>() + 50);
  std::vector<int> left;
  for (const Json& mail : rest["post_data"]) left.push_back(mail["id"]);
  ASSERT_EQ(left.size(), 4u);  // three pieces and an item that the game does not know
  ExpectRefusedAlone("/post/receipt", {{"post_ids", left}}, "1通ずつ");
  ExpectRefusedAlone("/post/receipt", {{"post_ids", std::vector<int>{}}}, "形式");
  ExpectRefusedAlone("/post/receipt", {{"post_ids", std::vector{MailId("ふしぎな贈り物。")}}},
                     "受け取れません");
  const Json chair = Receive({MailId("いすをあげるね")});
  EXPECT_EQ(chair["item_data"]["furnitureItemData"][0]["mst_furniture_item_id"], 40007);
  EXPECT_EQ(chair["item_data"]["furnitureItemData"][0]["level"], 1);

  const Json history = client.Call("/post/get_receipt_history", {{"mst_post_category_id", 1}});
  EXPECT_TRUE(std::ranges::any_of(
      history["post_data"], [](const Json& mail) { return mail["mes"] == "いすをあげるね"; }));
}

TEST_F(PostTest, AReceiptTakesWhatFitsAndTheRestWaitsInTheMailWhileTheOthersCome) {
  // Fill up with bread until the shop refuses more, which is within one set of the capacity.
  while (client.Decode(client.Send(
             "/shop/buy_zec",
             {{"mst_shop_id", 1}, {"item_type", 1}, {"num", 1}}))["header"]["status"] == 0) {
  }
  const int bread = MailId("いつもありがとう。");
  const int before = Held(kBread);
  const Json first = Receive({bread});
  const int taken = Held(kBread) - before;
  ASSERT_GT(taken, 0);
  ASSERT_LT(taken, 5);
  const auto left = std::ranges::find_if(first["post_data"],
                                         [&](const Json& mail) { return mail["id"] == bread; });
  ASSERT_NE(left, first["post_data"].end());
  EXPECT_EQ((*left)["num"], 5 - taken);

  // At the capacity it is refused alone, and stays while the others come.
  ExpectRefusedAlone("/post/receipt", {{"post_ids", std::vector{bread}}}, "上限");
  const Json reply = Receive({bread, MailId("おすそわけ！")});
  EXPECT_EQ(reply["item_data"]["stackItemData"][0]["mst_item_id"], kCandy);
  EXPECT_TRUE(std::ranges::any_of(reply["post_data"],
                                  [&](const Json& mail) { return mail["id"] == bread; }));
}

TEST_F(PostTest, AMailThatFillsTheCapacityToTheLastPlaceComesWhole) {
  // Five short of the capacity, by sets of five and a sale.
  const int capacity = Capacity();
  const Json set = {{"mst_shop_id", 1}, {"item_type", 1}, {"num", 1}};
  while (Held(kBread) + 5 <= capacity - 5) client.Call("/shop/buy_zec", set);
  if (const int short_of = capacity - 5 - Held(kBread); short_of > 0) {
    client.Call("/shop/sell_stack_item", {{"mst_item_id", kBread}, {"num", 5 - short_of}});
    client.Call("/shop/buy_zec", set);
  }
  ASSERT_EQ(Held(kBread), capacity - 5);
  const Json reply = Receive({MailId("いつもありがとう。")});
  EXPECT_EQ(Held(kBread), capacity);
  EXPECT_TRUE(std::ranges::none_of(
      reply["post_data"], [](const Json& mail) { return mail["mes"] == "いつもありがとう。"; }));
}

TEST_F(PostTest, AMailOfFurnitureHoldsOnePieceAndStaysWhileThatKindIsAtTheCapacity) {
  const auto buy_candlesticks = [](TinyClient& buyer) {
    while (buyer.Decode(buyer.Send(
               "/shop/buy_zec",
               {{"mst_shop_id", 1}, {"item_type", 2}, {"num", 1}}))["header"]["status"] == 0) {
    }
  };
  // A friend sends all the candlesticks it can buy, each in a mail of its own.
  int them = 0;
  TinyClient other = Friend(&them);
  buy_candlesticks(other);
  const Json theirs = other.Call("/main/get_data_user");
  std::vector<int> pieces;
  for (const Json& held : theirs["item_data"]["furnitureItemData"]) {
    if (held["mst_furniture_item_id"] == kCandlestick && held["placement"]["room_id"] == 0)
      pieces.push_back(held["id"]);
  }
  other.Call("/post/send_furniture_item",
             {{"user_id", me}, {"mes", "ろうそく"}, {"user_item_id", pieces}});
  std::vector<int> mails;
  for (const Json& mail : Inbox()) {
    if (mail["mst_furniture_item_id"] != 0) EXPECT_EQ(mail["num"], 1) << mail["mes"];
    if (mail["mes"] == "ろうそく") mails.push_back(mail["id"]);
  }
  ASSERT_EQ(mails.size(), pieces.size());

  // The player's own candlesticks and the friend's pass the capacity.
  Receive({MailId("おこづかいです。"), MailId("ボーナスです。")});
  buy_candlesticks(client);
  const auto refused = std::ranges::find_if(mails, [&](int id) {
    return client.Decode(client.Send("/post/receipt",
                                     {{"post_ids", std::vector{id}}}))["header"]["status"] != 0;
  });
  ASSERT_NE(refused, mails.end());
  // The last one that came took the last place.
  const Json held = Load()["item_data"]["furnitureItemData"];
  EXPECT_EQ(std::ranges::count_if(held,
                                  [](const Json& piece) {
                                    return piece["mst_furniture_item_id"] == kCandlestick &&
                                           piece["level"] == 0;
                                  }),
            Capacity());
  ExpectRefusedAlone("/post/receipt", {{"post_ids", std::vector{*refused}}}, "上限");
}

TEST_F(PostTest, OnlyOrdinaryMessagesAreDiscardedAndMailExpires) {
  ExpectRefusedAlone("/post/discard", {{"post_id", MailId("おこづかいです。")}},
                     "通常のメッセージ");
  const auto count = Inbox().size();
  EXPECT_EQ(client.Call("/post/discard", {{"post_id", MailId("おすそわけ！")}})["post_data"].size(),
            count - 1);
  MailId("もうすぐ期限だよ");
  now += 60 * 60;
  EXPECT_EQ(Inbox().size(), count - 2);
}

// The sender knows the mails it has sent by whom they went to.
TEST_F(PostTest, TheSendHistoryNamesEachMailsRecipient) {
  for (const Seed seed : {kSakura, kTagged}) {
    client.Call("/post/send_zec", {{"user_id", Other(seed)}, {"mes", "おかね"}, {"zec", 1}});
  }
  const Json sent = client.Call("/post/get_send_history")["post_data"];
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["name"], "さくら");
  EXPECT_EQ(sent[1]["name"], "<size=80>X");
  EXPECT_FALSE(sent[0].contains("to_name"));
}

// Thirty days from its sending a mail is gone: from the inbox, from both histories, and from disk.
TEST_F(PostTest, MailIsKeptThirtyDaysFromItsSending) {
  int them = 0;
  TinyClient other = Friend(&them);
  const auto send = [&](const char* mes) {
    client.Call("/post/send_zec", {{"user_id", them}, {"mes", mes}, {"zec", 1}});
  };
  const auto kept = [&](TinyClient& reader, const char* path, const char* mes) {
    const Json mails = reader.Call(path, {{"mst_post_category_id", 1}})["post_data"];
    return std::ranges::count(mails, Json(mes), [](const Json& mail) { return mail["mes"]; });
  };
  send("とっておいて");
  now += kHour;
  send("うけとって");
  const Json inbox = Inbox(other);
  ASSERT_EQ(inbox[0]["mes"], "うけとって");
  EXPECT_EQ(inbox[0]["limit_date"], (Date{now} + 30 * kDay).Text());
  other.Call("/post/receipt", {{"post_ids", Json::array({inbox[0]["id"]})}});

  now += 30 * kDay - kHour - 1;
  EXPECT_EQ(kept(other, "/post/get_data", "とっておいて"), 1);
  EXPECT_EQ(client.Call("/post/get_send_history")["post_data"].size(), 2u);
  now += 1;
  EXPECT_EQ(kept(other, "/post/get_data", "とっておいて"), 0);
  EXPECT_EQ(kept(other, "/post/get_receipt_history", "うけとって"), 1);
  EXPECT_EQ(client.Call("/post/get_send_history")["post_data"].size(), 1u);
  now += kHour;
  EXPECT_EQ(kept(other, "/post/get_receipt_history", "うけとって"), 0);
  EXPECT_EQ(client.Call("/post/get_send_history")["post_data"], Json::array());
  EXPECT_EQ(server->Dump().find("とっておいて"), std::string::npos);
  EXPECT_EQ(server->Dump().find("うけとって"), std::string::npos);
}

TEST_F(PostTest, AFriendReceivesWhatIsSentAsAnOrdinaryMessageFromTheSender) {
  int them = 0;
  TinyClient other = Friend(&them);
  const int candles = Held(kCandy);
  const int piece = StoredPiece(kCandlestick, false);
  const int zec = Load()["money"]["zec"];
  client.Call("/post/send_stack_item",
              {{"user_id", them}, {"mes", "どうぞ"}, {"mst_item_id", kCandy}, {"item_num", 2}});
  client.Call("/post/send_furniture_item",
              {{"user_id", them}, {"mes", "家具\nです"}, {"user_item_id", std::vector{piece}}});
  const Json paid =
      client.Call("/post/send_zec", {{"user_id", them}, {"mes", "おかね"}, {"zec", 700}});
  EXPECT_EQ(paid["money"]["zec"], zec - 700);
  EXPECT_EQ(Held(kCandy), candles - 2);
  EXPECT_NE(StoredPiece(kCandlestick, false), piece);
  EXPECT_EQ(client.Call("/post/get_send_history")["post_data"].size(), 3u);

  const Json inbox = Inbox(other);
  ASSERT_GE(inbox.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(inbox[i]["post_category_id"], 1);
    EXPECT_EQ(inbox[i]["name"], "ルシア");
  }

  // Mail is its owner's alone.
  const int theirs = MailId("どうぞ", &other);
  ExpectRefusedAlone("/post/receipt", {{"post_ids", std::vector{theirs}}}, "見つかりません");
  ExpectRefusedAlone("/post/discard", {{"post_id", theirs}}, "見つかりません");

  // The friend takes all three: the ZEC, the sweets and the candlestick.
  const auto holdings = [&] {
    const Json world = other.Call("/main/get_data_user");
    int candies = 0;
    for (const Json& stack : world["item_data"]["stackItemData"]) {
      if (stack["mst_item_id"] == kCandy) candies = stack["num"];
    }
    const auto candlesticks = std::ranges::count_if(
        world["item_data"]["furnitureItemData"],
        [](const Json& piece) { return piece["mst_furniture_item_id"] == kCandlestick; });
    return std::array{world["money"]["zec"].get<int>(), candies, static_cast<int>(candlesticks)};
  };
  const auto before = holdings();
  for (const char* mes : {"おかね", "家具\nです", "どうぞ"})
    other.Call("/post/receipt", {{"post_ids", std::vector{MailId(mes, &other)}}});
  EXPECT_EQ(holdings(), (std::array{before[0] + 700, before[1] + 2, before[2] + 1}));
}

TEST_F(PostTest, ASenderSendsOnlyWhatItOwnsUnplacedAndSendableToAFriend) {
  int them = 0;
  Friend(&them);
  const int stored = StoredPiece(kCandlestick, false);
  const auto pieces = [&](std::vector<int> ids) {
    return Json{{"user_id", them}, {"mes", "やあ"}, {"user_item_id", ids}};
  };
  const auto stack = [&](int user_id, const std::string& mes, int item, int num) {
    return Json{{"user_id", user_id}, {"mes", mes}, {"mst_item_id", item}, {"item_num", num}};
  };
  const struct {
    const char* path;
    Json request;
    const char* reason;
  } kRefusals[] = {
      {"/post/send_stack_item", stack(Other(kStranger), "やあ", kBread, 1), "友だちにしか"},
      {"/post/send_stack_item", stack(me, "やあ", kBread, 1), "友だちにしか"},
      {"/post/send_stack_item", stack(them, "やあ", kBread, 11), "持っていません"},
      {"/post/send_stack_item", stack(them, "やあ", kBread, 0), "持っていません"},
      // Three floors are held and one is laid.
      {"/post/send_stack_item", stack(them, "やあ", kFloor, 3), "持っていません"},
      {"/post/send_stack_item", stack(them, "やあ", 540000, 1), "郵送できません"},
      {"/post/send_stack_item", stack(them, "", kBread, 1), "入力禁止"},
      {"/post/send_stack_item", stack(them, "a\nb\nc", kBread, 1), "入力禁止"},
      {"/post/send_stack_item", stack(them, std::string(61, 'a'), kBread, 1), "オーバー"},
      {"/post/send_furniture_item",
       {{"user_id", them},
        {"mes", "やあ"},
        {"user_item_id", std::vector{StoredPiece(kCandlestick, true)}}},
       "倉庫にありません"},
      {"/post/send_furniture_item", pieces({987654321}), "倉庫にありません"},
      // One piece twice: the first is not sent alone.
      {"/post/send_furniture_item", pieces({stored, stored}), "倉庫にありません"},
      {"/post/send_furniture_item", pieces({}), "形式"},
      {"/post/send_stack_item", stack(them, "　 ", kBread, 1), "入力禁止"},
      {"/post/send_zec",
       {{"user_id", Other(kStranger)}, {"mes", "やあ"}, {"zec", 10}},
       "友だちにしか"},
      {"/post/send_zec", {{"user_id", them}, {"mes", "やあ"}, {"zec", -10}}, "ZEC"},
      {"/post/send_zec", {{"user_id", them}, {"mes", "やあ"}, {"zec", 0}}, "ZEC"},
      {"/post/send_zec", {{"user_id", them}, {"mes", "やあ"}, {"zec", 99999999}}, "ZEC"},
  };
  for (const auto& refusal : kRefusals) {
    ExpectRefusedAlone(refusal.path, refusal.request, refusal.reason);
  }
  client.Call("/post/send_stack_item", stack(them, "やあ", kFloor, 2));
  // All that is held, with a message of sixty bytes, and the last ZEC.
  client.Call("/post/send_stack_item", stack(them, std::string(60, 'a'), kBread, 10));
  const int zec = Load()["money"]["zec"];
  client.Call("/post/send_zec", {{"user_id", them}, {"mes", "ぜんぶ"}, {"zec", zec}});
  EXPECT_EQ(Load()["money"]["zec"], 0);
}

// The only pieces that cannot go are those that the shop would not buy, such as a breaker.
TEST_F(PostTest, AFurnitureThatTheShopWouldNotBuyStays) {
  int them = 0;
  TinyClient mansion = Friend(&them, Preset::kMansion);
  const int breaker = StoredPiece(40024, false, &mansion);
  ASSERT_NE(breaker, 0);
  std::swap(client, mansion);
  ExpectRefusedAlone("/post/send_furniture_item",
                     {{"user_id", me}, {"mes", "やあ"}, {"user_item_id", std::vector{breaker}}},
                     "郵送できません");
}

}  // namespace
}  // namespace sandbox
