/*
 * Runs the request managers against the local server of RequestTest and checks what remains
 * afterwards. Exchange sends one call, answers it with the given JSON members and returns the data
 * state handed to the view step. The tests then read the managers' lists, GlobalData, the last
 * request through Sent, or the store through Changes, which reports differences since the previous
 * snapshot. Replies therefore build on each other within a test, and their order matters. The
 * sorting tests at the end send nothing and work on records read from JSON.
 */
#include <algorithm>

#include "data/request_test.h"
#include "data/requests/chat_data_manager.h"
#include "data/requests/diary_data_manager.h"
#include "data/requests/friend_data_manager.h"
#include "data/requests/gacha_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "data/requests/make_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/player_data_manager.h"
#include "data/requests/post_data_manager.h"
#include "data/requests/quest_data_manager.h"
#include "data/requests/room_data_manager.h"
#include "data/requests/shop_data_manager.h"
#include "data/timer_manager.h"
#include "engine/ui/text.h"
#include "net/protocol.h"

// What the request managers keep themselves or leave on the device.

namespace dovra {
namespace {

using ConstSetting::ItemType;
using Ids = std::vector<int>;

// Takes a pointer to the int field to read, so one helper serves monsters, friends, quests and
// gachas. The order of the records is kept, which lets the sorting tests compare whole sequences.
template <class T>
Ids IdsOf(const Records<T>& records, int T::* id) {
  Ids ids;
  for (const auto& record : records) ids.push_back((*record).*id);
  return ids;
}

TEST_F(RequestTest, ACheckOrRegistrationThatCannotBeUsedIsNotKept) {
  // Without a salt_key the registration is refused, and the id set by the fixture's constructor
  // stays.
  EXPECT_FALSE(Exchange(SEND(Main, MainRegister), R"("auth_id": "new")"));
  EXPECT_EQ(GlobalData::AuthID(), "auth");
  EXPECT_TRUE(Exchange(SEND(Main, MainRegister), R"("auth_id": "new", "salt_key": "pepper")"));
  EXPECT_EQ(GlobalData::AuthID(), "new");
  // The raw string ends just after the quote that opens the uuid value, so only the start of the
  // request is compared.
  EXPECT_TRUE(Sent().starts_with(R"(/main/register {"uuid":")" + GlobalData::UUID()));

  EXPECT_FALSE(Exchange(SEND(Main, MainCheck), R"("base_adress_api": "file:///tmp/")"));
  EXPECT_TRUE(Exchange(SEND(Main, MainCheck),
                       R"("base_adress_assets": "https://a.example/", "jobs_flg": true)"));
  EXPECT_TRUE(GlobalData::JobsAcsessFlg);
  EXPECT_EQ(Protocol::BaseAdressAssets(), "https://a.example/");
}

TEST_F(RequestTest, NewerMasterDataStaysDueUntilItsArchiveIsWritten) {
  // Acts as a new start of the program: global data is loaded again and the managers are rebuilt
  // before the request. Doubled braces are literal ones for fmt.
  const auto start_up = [&](int version, const char* url = "http://a.example/m.zip") {
    GlobalData::Load();
    LoadPlayer();
    return Exchange(SEND(Main, MainStartup),
                    fmt::format(R"("mst_data_dl_url": "{}", "version_info": {{"version_mst": {}}})",
                                url, version));
  };
  // The download refuses an address that is neither http nor https, as its own failure.
  EXPECT_TRUE(start_up(13, "file:///etc/passwd"));
  // Version 13 is announced twice without a commit in between. The second start must still ask for
  // the download, so the first one may not have stored 13 as the current version.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(start_up(13));
    EXPECT_TRUE(GlobalData::MasterDownloadFlg);
  }
  GlobalData::CommitPendingVersions();
  // After the commit, 13 is no longer newer. The lower 12 asks for no download either, but becomes
  // the current version at once.
  for (const int version : {13, 12}) {
    EXPECT_TRUE(start_up(version));
    EXPECT_FALSE(GlobalData::MasterDownloadFlg);
    EXPECT_EQ(GlobalData::Versions()->version_mst, version);
  }
}

TEST_F(RequestTest, OnlyAFirstLoadTakesTheOptionsAndDropsTheCountdowns) {
  const std::string world = R"(
      "player_data": {"id": 5, "login_bonus_flg": true}, "money": {}, "comment_data": [],
      "monster_data": [], "exploration_data": [], "item_data": {}, "room_data": [],
      "room_function_data": [], "making_data": [], "setting_data": {},
      "user_setting_data": {"visit_flg": true})";
  const Ref<TimerManager> timers = TimerManager::instance();
  // The end date lies far ahead, so the countdown cannot run out during the test and disappears
  // only when something removes it.
  timers->AddTimerData(trn::MakingData{.id = 1, .end_date = "2999-01-01 00:00:00"});
  // The same reply goes to both calls. The update leaves the countdown running and ignores
  // visit_flg, whereas the user load below takes the option and clears the countdown.
  EXPECT_TRUE(Exchange(SEND(Main, MainGetDataUpdate), world));
  EXPECT_TRUE(timers->GetTimerData(TimerType::Make, 1));
  EXPECT_TRUE(GlobalData::FirstViewFlg);
  EXPECT_FALSE(store().UserSetting().visit_flg);
  EXPECT_TRUE(Exchange(SEND(Main, MainGetDataUser), world));
  EXPECT_TRUE(store().UserSetting().visit_flg);
  EXPECT_FALSE(timers->GetTimerData(TimerType::Make, 1));

  EXPECT_TRUE(Exchange(SEND(Player, PlayerMake, "ソラ", 2), world));
  EXPECT_TRUE(GlobalData::isMakePlayer());
  // The number comes from the id in the reply's player_data.
  EXPECT_EQ(GlobalData::PlayerID(), 5);
}

TEST_F(RequestTest, AnEndCallCarriesItsCountdownEvenWhenItFails) {
  const auto timer = std::make_shared<TimerData>(1, DateTime(), TimerType::Make);
  for (const Sender& send : {Sender(SEND(Make, MakeItemEnd, 1, timer)),
                             Sender(SEND(Monster, MonsterExplorationEnd, 1, 0, timer)),
                             Sender(SEND(Room, RoomBoostEnd, 1, timer))}) {
    EXPECT_FALSE(Exchange(send, "", 400));
    // The call failed with status 400, yet the response must hold the very timer that was passed
    // in, because pointers are compared here.
    EXPECT_EQ(response_->ComSetting.CurrentTimerData, timer);
  }
}

TEST_F(RequestTest, AQuestCheckPaysKnownQuestsAndAcceptingChangesOneInPlace) {
  const Ref<QuestDataManager> quests = QuestDataManager::instance();
  // Four of the six quests are marked achieved, but only two reach rewardQuests. Quest 12 points
  // to master entry 404, and quest 7 relies on the default status.
  ASSERT_TRUE(Exchange(SEND(Quest, QuestCheck), R"("quest_data": [
      {"id": 7, "mst_quest_id": 1},
      {"id": 8, "mst_quest_id": 2, "status": 1},
      {"id": 10, "mst_quest_id": 2, "status": 2, "achievement_flg": true,
       "rewards": {"money": {"zec": 20}, "add_map": 2}},
      {"id": 9, "mst_quest_id": 1, "status": 2, "achievement_flg": true, "rewards":
       {"money": {"zec": 10}, "add_map": 1, "item_data": {"stackItemData": [{"mst_item_id": 2, "num": 4}]}}},
      {"id": 11, "mst_quest_id": 3, "status": 1, "achievement_flg": true, "rewards": {"money": {}}},
      {"id": 12, "mst_quest_id": 404, "status": 1, "achievement_flg": true, "rewards": {"money": {}}}])"));
  // zec ends at 20, the amount given with quest 10, and not at the sum of 30: the money of a
  // reward is a new balance. The item count, by contrast, grows by the 4 in the reward.
  EXPECT_EQ(Changes(), "item2=5 max_map=11 zec=20");
  ASSERT_EQ(quests->rewardQuests().size(), 2u);
  // Quest 9 leads although the reply lists 10 before it.
  EXPECT_EQ(quests->rewardQuests().front()->id, 9);
  EXPECT_EQ(quests->QuestAcceptCount(), 1);
  const auto normal = quests->GetQuestData(ConstSetting::QuestType::Normal);
  ASSERT_EQ(IdsOf(normal, &trn::QuestData::id), (Ids{9, 7}));

  const std::string accepted = R"("quest_data": [{"id": 7, "mst_quest_id": 1, "status": 1}])";
  // The call names master quest 2 while the reply gives quest 7 master quest 1, so the answer is
  // refused. The same reply passes once the numbers agree.
  EXPECT_FALSE(Exchange(SEND(Quest, QuestAccept, 7, 2), accepted));
  EXPECT_TRUE(Exchange(SEND(Quest, QuestAccept, 7, 1), accepted));
  EXPECT_EQ(Sent(), R"(/quest/accept {"quest_id":7,"mst_quest_id":1})");
  // The list was fetched before accepting. It shows the new status only because the manager
  // changes the shared record instead of putting another in its place.
  EXPECT_EQ(normal[1]->status, ConstSetting::QuestStatus::Accept);
  EXPECT_EQ(quests->QuestAcceptCount(), 2);
  EXPECT_TRUE(
      Exchange(SEND(Quest, QuestCancel, 8, 2), R"("quest_data": [{"id": 8, "mst_quest_id": 2}])"));
  // Quests 8 and 7 were accepted; cancelling 8 leaves one.
  EXPECT_EQ(quests->QuestAcceptCount(), 1);
}

TEST_F(RequestTest, APurchaseCountsTowardsOneLimitOfItsEntry) {
  const Ref<ShopDataManager> shop = ShopDataManager::instance();
  Exchange(SEND(Shop, ShopGetData),
           R"("shop_data": {"limit_data": [{"mst_shop_id": 1, "item_type": 1, "daily_num": 1}]})");
  // An entry with both limits counts against the daily one only: 1 from the reply plus 3 bought
  // makes 4, and total_num stays 0. An entry with just a total limit counts there.
  const MstShopData both{.id = 1, .total_limit_num = 10, .daily_limit_num = 5};
  const MstShopData total{.id = 1, .total_limit_num = 4};
  Exchange(SEND(Shop, ShopBuyZec, both, 3, ItemType::Stack), R"("money": {})");
  // The shop id is the same as in the purchase above, so the item type alone keeps the two counts
  // apart.
  Exchange(SEND(Shop, ShopBuyZec, total, 2, ItemType::Furniture), R"("money": {})");
  EXPECT_EQ(shop->LimitStackItemData().Get(1)->daily_num, 4);
  EXPECT_EQ(shop->LimitStackItemData().Get(1)->total_num, 0);
  EXPECT_EQ(shop->LimitFurnitureItemData().Get(1)->total_num, 2);

  Exchange(SEND(Shop, ShopGetData), R"("shop_data": {"limit_data": []})");
  EXPECT_TRUE(shop->LimitStackItemData().empty() && shop->LimitFurnitureItemData().empty());
}

TEST_F(RequestTest, TheShopsDataReplacesItsFeaturedEntriesWithFurnitureApart) {
  const Ref<ShopDataManager> shop = ShopDataManager::instance();
  // Both entries use shop id 3 and differ in item type. A missing featured_flg reads as false.
  Exchange(SEND(Shop, ShopGetData), R"("shop_data": {"limit_data": [], "pickup_data": [
      {"shop_id": 3, "item_type": 2, "featured_flg": true}, {"shop_id": 3, "item_type": 1}]})");
  EXPECT_TRUE(shop->PickupFurnitureItemData().Get(3)->featured_flg);
  EXPECT_FALSE(shop->PickupStackItemData().Get(3)->featured_flg);
  // An empty list must clear the earlier entries; merging the replies would leave them behind.
  Exchange(SEND(Shop, ShopGetData), R"("shop_data": {"limit_data": [], "pickup_data": []})");
  EXPECT_TRUE(shop->PickupFurnitureItemData().empty() && shop->PickupStackItemData().empty());
}

TEST_F(RequestTest, GachasAreListedRefilledAndPlayed) {
  using Mode = GachaDataManager::GachaMode;
  const Ref<GachaDataManager> gachas = GachaDataManager::instance();
  const auto listed = [&](Mode mode) {
    return IdsOf(gachas->GetGachaData(mode), &trn::GachaData::mst_gacha_group_id);
  };
  Exchange(SEND(Gacha, GachaGetData, 0), R"("gacha_data": [
      {"mst_gacha_group_id": 5}, {"mst_gacha_group_id": 7, "end_time": "2024-07-01 00:00:00"},
      {"mst_gacha_group_id": 3}, {"mst_gacha_group_id": 2, "end_time": "2024-08-01 00:00:00"}])");
  // Gachas without an end time come first, by group id, and the limited ones follow.
  EXPECT_EQ(listed(Mode::All), (Ids{3, 5, 2, 7}));
  EXPECT_EQ(listed(Mode::Limit), (Ids{2, 7}));

  // The refill was asked for gacha 3, so the entry for 5 in the reply is not taken over. This is
  // why GetStockNums knows no box for 5.
  Exchange(SEND(Gacha, GachaBoxSupplementation, 3), R"("gacha_data": [
      {"mst_gacha_group_id": 3, "type": 1, "box_gacha_line_up": [{"stock_num": 2, "max_num": 5}, {"max_num": 1}]},
      {"mst_gacha_group_id": 5, "type": 1, "box_gacha_line_up": [{"max_num": 1}]}])");
  int stock = 0, max = 0;
  EXPECT_FALSE(gachas->GetStockNums(5, stock, max));
  EXPECT_TRUE(gachas->GetStockNums(3, stock, max));
  // Sums over the box lines: stock 2 + 0 = 2, with the missing stock_num read as 0, and maximum 5
  // + 1 = 6.
  EXPECT_EQ(std::pair(stock, max), std::pair(2, 6));

  const trn::GachaPlayData ticket{31, ConstSetting::GachaPlayType::Item, 3, 2};
  ASSERT_TRUE(
      Exchange(SEND(Gacha, GachaPlay, 3, ticket), R"("money": {"zec": 5}, "gacha_result_data": [
      {"monster_data": [{"user_monster_id": 9, "name": "シロ", "species_id": 2, "collection_id": 21, "rarity": 5}],
       "item_data": {"stackItemData": [{"mst_item_id": 1, "num": 4}], "furnitureItemData": [
         {"id": 200, "mst_furniture_item_id": 1}, {"id": 201, "mst_furniture_item_id": 1, "level": 2},
         {"id": 202, "mst_furniture_item_id": 1}]}},
      {"monster_data": [], "item_data": {"stackItemData": [{"mst_item_id": 404, "num": 1}],
         "furnitureItemData": [{"id": 203, "mst_furniture_item_id": 1}]}}])"));
  EXPECT_EQ(Sent(), R"(/gacha/play {"mst_gacha_id":31})");
  // The play also uses up item 3, whose entry leaves the store and is shown as "-". Item 404 is
  // stored like the others.
  EXPECT_EQ(
      Changes(),
      "item1=7 item3=- item404=1 monster9=シロ piece200=1 piece201=1 piece202=1 piece203=1 zec=5");
  std::string rows;
  for (const GachaResultData& row : gachas->GachaResultList()) {
    rows += fmt::format("{}:{},{},{};", row.name, row.icon_id, row.id_or_num, row.rarity);
  }
  // Each row is name:icon,number,rarity. Equal furniture of one result is merged, so the two plain
  // beds give 2, while the +2 bed has its own row. The bed of the second result is not added to
  // them. For a monster the number is its collection id, and the unknown item 404 gets an empty
  // name, icon 0 and rarity 1.
  EXPECT_EQ(rows, "シロ:2,21,5;寝台:6,2,3;寝台 +2:6,1,3;パン:1,4,2;寝台:6,1,3;:0,1,1;");
  // Gacha 3 became a box and left this list. Gacha 5 is still in it, although the refill reply
  // gave it type 1 too.
  EXPECT_EQ(listed(Mode::Nomal), Ids{5});
}

TEST_F(RequestTest, AChatKeepsItsOwnTimeAndItsNewestHundredLines) {
  // Builds a reply with the users first to last and a request_time naming the last one. At least
  // one line is needed, since the trailing comma is removed afterwards.
  const auto lines = [](int first, int last) {
    std::string logs;
    for (int n = first; n <= last; ++n) logs += fmt::format(R"({{"user_id": {}}},)", n);
    logs.pop_back();
    return fmt::format(R"("chat_data": {{"logs": [{}], "request_time": "after {}"}})", logs, last);
  };
  // The reference is taken before the first request, so the manager has to keep using this same
  // container.
  const auto& logs = ChatDataManager::instance()->GetLogs(ChatMode::Friend);
  Exchange(SEND(Chat, ChatGet, ChatMode::Friend), lines(1, 130));
  Exchange(SEND(Chat, ChatWrite, ChatMode::Friend, "やあ"), lines(131, 135));
  EXPECT_EQ(Sent(), R"(/chat/write {"type":1,"text":"やあ","request_time":"after 130"})");
  Exchange(SEND(Chat, ChatGet, ChatMode::All), lines(1, 1));
  // Each mode has its own time: the first request for All sends an empty one even though Friend
  // already stands at "after 130".
  EXPECT_EQ(Sent(), R"(/chat/get {"type":0,"request_time":""})");
  ASSERT_EQ(logs.size(), 100u);
  // 130 lines plus 5 make 135; keeping the newest 100 leaves 36 to 135.
  EXPECT_EQ(logs.front()->user_id, 36);
  EXPECT_EQ(logs.back()->user_id, 135);
}

TEST_F(RequestTest, TheChosenMailsStayChosenUntilTheyAreReceived) {
  const Ref<PostDataManager> post = PostDataManager::instance();
  Exchange(SEND(Post, PostGetData),
           R"("post_data": [{"id": 1}, {"id": 2, "mst_furniture_item_id": 50}, {"id": 3}])");
  // Mail 2 is not chosen, as the ids sent below show. The failed receipt must keep the choice,
  // because the second attempt does not choose again.
  EXPECT_TRUE(post->SetReceiptListAll());
  EXPECT_FALSE(Exchange(SEND(Post, PostReceipt), "", 400));
  EXPECT_TRUE(
      Exchange(SEND(Post, PostReceipt),
               R"("money": {"zec": 5}, "post_data": [{"id": 2, "mst_furniture_item_id": 50}])"));
  EXPECT_EQ(Sent(), R"(/post/receipt {"post_ids":[1,3]})");
  EXPECT_EQ(Changes(), "mails=1 zec=5");
  // Called directly because Exchange expects the call to start. With nothing chosen it does not,
  // and the one mail left cannot be chosen.
  EXPECT_EQ(post->Send_PostReceipt({}), CommunicationBiginStatus::Other);
  EXPECT_FALSE(post->SetReceiptListAll());
}

TEST_F(RequestTest, TheDiaryKeepsItsDaysUntilTheDateChanges) {
  const Ref<DiaryDataManager> diary = DiaryDataManager::instance();
  Exchange(SEND(Diary, DiaryGetData, 1), R"("diary_data": [{"type_id": 2}])");
  Exchange(SEND(Diary, DiaryGetData, 1),
           R"("diary_data": [{"type_id": 1}, {"type_id": 7}, {"type_id": 1}])");
  // The second reply for day 1 replaces the first: type 1 has two entries and type 2 has an empty
  // list. Type 7 has no list at all, hence the null pointer.
  EXPECT_EQ(diary->GetDialyData(1, 1)->size(), 2u);
  EXPECT_EQ(diary->GetDialyData(1, 2)->size(), 0u);
  EXPECT_EQ(diary->GetDialyData(1, 7), nullptr);
  EXPECT_FALSE(diary->DayDataChack(0));

  // A new date drops the days already loaded. Afterwards an empty reply is enough for day 0 to
  // count as loaded, while day 1 stays missing.
  GlobalData::SetServerTime("2024-06-11 00:00:00");
  EXPECT_EQ(diary->GetDialyData(1, 1), nullptr);
  Exchange(SEND(Diary, DiaryGetData, 0), R"("diary_data": [])");
  EXPECT_TRUE(diary->DayDataChack(0));
  EXPECT_FALSE(diary->DayDataChack(1));
}

TEST_F(RequestTest, MonstersSortByTheirKeyAndThenByTheirNumber) {
  using enum MonsterDataManager::SortMode;
  // Fields left out read as zero or false and take part in the sorting. Level, for example, puts 2
  // and 3 with 10 each before 1 with 3, and the tie goes to the lower collection id. Symbol and
  // species sort upwards instead.
  const auto monsters = ReadJson<Records<trn::MonsterData>>(R"([
      {"collection_id": 3, "name": "あ", "species_id": 1, "lv": 10, "rarity": 2, "explored_val": 2},
      {"collection_id": 1, "name": "う", "species_id": 2, "lv": 3, "symbol": 2, "explored_val": 1},
      {"collection_id": 2, "name": "イ", "species_id": 1, "lv": 10, "rank": 1, "favorite_flg": true, "combat_val": -1}])");
  const Ref<ui::Text> label = Spawn<ui::Text>();
  for (const auto& [mode, order] :
       std::vector<std::pair<MonsterDataManager::SortMode, Ids>>{{ID, {1, 2, 3}},
                                                                 {Name, {3, 2, 1}},
                                                                 {Species, {2, 3, 1}},
                                                                 {Level, {2, 3, 1}},
                                                                 {Rank, {2, 1, 3}},
                                                                 {Rarity, {3, 1, 2}},
                                                                 {Favorite, {2, 1, 3}},
                                                                 {Combat, {1, 3, 2}},
                                                                 {Explored, {3, 1, 2}},
                                                                 {Symbol, {2, 3, 1}}}) {
    // Every mode starts from the same unsorted list, so no result depends on the sort before it.
    auto list = monsters;
    MonsterDataManager::SortMonsterList(list, mode, *label);
    EXPECT_EQ(IdsOf(list, &trn::MonsterData::collection_id), order) << label->text();
  }
  // Symbol was the last mode, so its caption is the one left on the label.
  EXPECT_EQ(label->text(), "魔力色");
}

TEST_F(RequestTest, FriendsSortByTheirKeyAndThenByTheirId) {
  using enum FriendDataManager::SortMode;
  // The date "never" cannot be read as a time and sorts last by login. By knighthood, 3 comes
  // before 2 although both have 1, so the id is not the next key there; 3 has the higher lv and
  // trans_num.
  const auto friends = ReadJson<Records<trn::FriendListData>>(R"([
      {"id": 3, "name": "あ", "last_date": "2024-06-01 00:00:00", "knighthood": 1, "lv": 2, "trans_num": 1},
      {"id": 1, "name": "う", "last_date": "never", "lv": 9},
      {"id": 2, "name": "イ", "last_date": "2024-06-01 00:00:00", "knighthood": 1, "lv": 1, "friendship": 4}])");
  const Ref<ui::Text> label = Spawn<ui::Text>();
  for (const auto& [mode, order] :
       std::vector<std::pair<FriendDataManager::SortMode, Ids>>{{Login, {2, 3, 1}},
                                                                {Name, {3, 2, 1}},
                                                                {ID, {1, 2, 3}},
                                                                {Knighthood, {3, 2, 1}},
                                                                {Generation, {3, 1, 2}},
                                                                {Friendship, {2, 1, 3}}}) {
    auto list = friends;
    FriendDataManager::SortFriendList(list, mode, *label);
    EXPECT_EQ(IdsOf(list, &trn::FriendListData::id), order) << label->text();
  }
}

TEST(QuestOrderTest, UnachievedComeFirstAndOfThoseTheLatestAccepted) {
  auto quests = ReadJson<Records<trn::QuestData>>(R"([
      {"id": 1, "achievement_date": "2024-06-02 00:00:00"}, {"id": 3}, {"id": 2},
      {"id": 4, "accept_date": "2024-06-01 00:00:00"}])");
  // Quest 4 has an accept date and leads, 2 and 3 have no dates and follow by id, and the achieved
  // quest 1 ends the list.
  std::ranges::sort(quests, QuestDataManager::QuestDataSort);
  EXPECT_EQ(IdsOf(quests, &trn::QuestData::id), (Ids{4, 2, 3, 1}));
}

}  // namespace
}  // namespace dovra
