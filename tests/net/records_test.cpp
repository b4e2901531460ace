/*
 * Checks how records are written to JSON and read back, and what their methods derive from the
 * fields. Most tests build a record from a JSON literal with ReadJson, or from designated
 * initialisers, and compare what its accessors return. Several of those answers depend on the
 * clock, which GameClock holds for the whole process, so a test that needs another time calls
 * SetServerTime before the step that reads it, and the fixture undoes that afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_clock.h"
#include "net/post/monster.h"
#include "net/post/room.h"
#include "net/post/social.h"
#include "net/response/diary.h"
#include "net/response/gacha.h"
#include "net/response/quest.h"
#include "net/response/shop.h"
#include "net/trn/mail.h"
#include "platform/json.h"
#include "support/test_device.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The clock stands at 2024-06-10 12:00:00.
struct RecordsTest : testing::Test, TestDevice {
  // The server time outlives a test object, so it is reset on both sides of a test. The TestDevice
  // base is built before this body runs and destroyed after the destructor's body, so both resets
  // find a device in place.
  RecordsTest() { GameClock::Reset(); }
  ~RecordsTest() override { GameClock::Reset(); }
};

TEST_F(RecordsTest, RequestsAreWrittenAsTheServerExpects) {
  // The texts are compared whole, so the order of the keys counts as well as their values. Members
  // left unset are still written: request_time goes out as "" instead of being dropped, and the
  // enum goes out as its number, 4.
  EXPECT_EQ(WriteJson(post::MonsterIDs{{7}}), R"({"user_monster_id":[7]})");
  EXPECT_EQ(WriteJson(post::ChatGet{.type = 1}), R"({"type":1,"request_time":""})");
  EXPECT_EQ(WriteJson(post::FriendGetList{ConstSetting::FriendListType::Brack}), R"({"type":4})");

  post::RoomChangeLayout layout;
  // A furniture item's placement has a position of x and y alone, while a room's position also has
  // z. Whole coordinates are written without a fraction, 3 beside 4.5, and the untouched
  // stackItemData becomes [].
  layout.item_data.furnitureItemData = {std::make_shared<trn::FurnitureItemData>(
      trn::FurnitureItemData{5, 40001, 2, {1, {3, 4.5}, 3}})};
  layout.room_data = {trn::RoomData{.id = 1, .position = {4, 5, -1}}.Clone()};
  EXPECT_EQ(WriteJson(layout),
            R"({"item_data":{"stackItemData":[],"furnitureItemData":[{"id":5,)"
            R"("mst_furniture_item_id":40001,"level":2,"placement":{"room_id":1,)"
            R"("position":{"x":3,"y":4.5},"direction":3},"get_date":""}]},)"
            R"("room_data":[{"id":1,"name":"","user_monster_id":0,"position":{"x":4,"y":5,"z":-1},)"
            R"("floor_mst_item_id":0,"wall_mst_item_id":0,"background_mst_item_id":0}]})");
}

TEST_F(RecordsTest, AReplyTellsAnAbsentPartFromAnEmptyOne) {
  // A list sent as [] gives an optional that holds an empty list, and a key that isn't sent gives
  // an empty optional. Callers must therefore test the optional before they use value(). The key
  // "unknown" is passed over without spoiling the read.
  const auto reply = ReadJson<response::GachaPlay>(
      R"({"header": {"status": 400, "message": "だめ"}, "gacha_data": [], "unknown": 1})");
  EXPECT_EQ(reply.header.value().status, 400);
  EXPECT_TRUE(reply.gacha_data.value().empty());
  EXPECT_FALSE(reply.gacha_result_data);
  EXPECT_FALSE(reply.money);
  EXPECT_FALSE(ReadJson<ResponseBase>("{}").header);
}

TEST_F(RecordsTest, APlayersLifeAndTitle) {
  // Here life counts what has been spent: 100 + 20 - 30 leaves 90. With 130 spent the sum would be
  // -10, which is held at 0.
  trn::PlayerData player{.lv = 3, .base_life = 100, .recovery_life = 20, .life = 30};
  EXPECT_EQ(player.RestOfLife(), 90);
  EXPECT_EQ(player.KnighthoodStr(), "見習い貴族 Lv3");
  player.life = 130;
  // No title belongs to 6, so the text is the level alone, without the space that would part the
  // two.
  player.knighthood = 6;
  EXPECT_EQ(player.RestOfLife(), 0);
  EXPECT_EQ(player.KnighthoodStr(), "Lv3");
}

TEST_F(RecordsTest, AMonstersDatesFollowItsTexts) {
  auto monster = ReadJson<trn::MonsterData>(R"({"mood_update_time": "2024-01-02 03:04:05"})");
  EXPECT_EQ(monster.MoodUpdateTime(), DateTime(2024, 1, 2, 3, 4, 5));

  trn::MonsterData newer;
  // Both spellings of a date are read: slashes with a one-digit hour here, dashes with two digits
  // below.
  newer.stamina_update_time = "2024/02/01 0:00:00";
  newer.satiety_update_time = "2024-03-01 00:00:00";
  // The newer record has no mood_update_time, and its empty text replaces the old one too. As the
  // mood date was already asked for above, this also shows that no earlier result survives the
  // update.
  monster.UpdateData(newer);
  EXPECT_EQ(monster.MoodUpdateTime(), DateTime());
  EXPECT_EQ(monster.StaminaUpdateTime(), DateTime(2024, 2, 1));
  EXPECT_EQ(monster.SatietyUpdateTime(), DateTime(2024, 3, 1));
}

// The wire sends the parameters flat, in their place among the monster's other fields.
TEST_F(RecordsTest, AMonstersParametersTravelAmongItsOtherFields) {
  // The keys have no "params" level in the JSON, yet they land in the nested params member.
  const auto monster = ReadJson<trn::MonsterData>(
      R"({"explored_val": 1, "strength": 2, "luck": 3, "max_strength": 4, "max_luck": 5,)"
      R"( "attack_name": "かみつき"})");
  EXPECT_EQ(monster.params,
            (trn::MonsterParams{.strength = 2, .luck = 3, .max_strength = 4, .max_luck = 5}));
  // One unbroken substring fixes the order: the parameters stand between explored_val and
  // attack_name, and those that were never set are written as 0.
  EXPECT_THAT(WriteJson(monster),
              testing::HasSubstr(
                  R"("explored_val":1,"strength":2,"vitality":0,"communication":0,"dexterity":0,)"
                  R"("wariness":0,"agility":0,"mind":0,"luck":3,"max_strength":4,)"
                  R"("max_vitality":0,"max_communication":0,"max_dexterity":0,"max_wariness":0,)"
                  R"("max_agility":0,"max_mind":0,"max_luck":5,"attack_name":"かみつき")"));
}

TEST_F(RecordsTest, AMonsterOnDutyLeavesHomeForTheEncroachment) {
  // The default monster isn't summoned and so isn't in view. The summoned one with encroachment is
  // in view at noon but gone at 03:00, while one without encroachment stays at that hour.
  // ViewFlg() asks the clock at each call, as the same record changes its answer.
  const auto on_duty = ReadJson<trn::MonsterData>(R"({"summon": true, "encroachment": true})");
  EXPECT_TRUE(on_duty.ViewFlg());
  EXPECT_FALSE(trn::MonsterData().ViewFlg());

  GameClock::SetServerTime("2024-06-11 03:00:00");
  EXPECT_FALSE(on_duty.ViewFlg());
  EXPECT_TRUE(ReadJson<trn::MonsterData>(R"({"summon": true})").ViewFlg());
}

TEST_F(RecordsTest, AnUnnamedRoomIsCalledAfterItsPlace) {
  // The storey is z cut towards zero, plus 1 unless z is negative: 1.7 becomes 1 and then 2, -1
  // stays -1, and -0.5 becomes 0. Coordinates keep their fraction, and a negative zero must be
  // shown as 0, not -0.
  const std::pair<Vec3, const char*> cases[] = {{{2, 3, 0}, "1階 2:3"},
                                                {{1.5, -0.f, 1.7}, "2階 1.5:0"},
                                                {{2, 3, -1}, "-1階 2:3"},
                                                {{2, 3, -0.5}, "0階 2:3"}};
  for (const auto& [position, name] : cases) {
    EXPECT_EQ(trn::RoomData{.position = position}.RoomName(), name);
  }
  EXPECT_EQ(trn::RoomData{.name = "寝室"}.RoomName(), "寝室");
}

TEST_F(RecordsTest, ARoomFunctionWithoutABoostEndsWhenItWasRead) {
  GameClock::SetServerTime("2030-01-01 00:00:00");
  // The empty limit date is settled while the record is read, so the read has to come before the
  // clock moves on; otherwise the hour's difference would prove nothing.
  const auto function = ReadJson<trn::RoomFunctionData>(
      R"({"base_value": 1000, "furniture_value": 400, "add_value": 100, "add_limit_date": ""})");
  device.clock().Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(function.AddLimitDate(), DateTime(2030, 1, 1));
  // (1000 + 400 + 100) / 10000 = 0.15, so add_value is counted even though its limit date now lies
  // an hour back.
  EXPECT_FLOAT_EQ(function.AllRateValue(), 0.15f);
}

TEST_F(RecordsTest, QuestsArriveSortedAndWithoutEmptyDates) {
  const auto quests = ReadJson<response::QuestCheck>(R"({"quest_data": [
      {"id": 12, "mst_quest_id": 5, "status": 0},
      {"id": 13, "mst_quest_id": 9, "status": 2, "accept_date": "2024-06-01 10:00:00",
       "achievement_date": "0000-00-00 00:00:00"},
      {"id": 14, "mst_quest_id": 3, "status": 1},
      {"id": 15, "mst_quest_id": 4, "status": 0}]})")
                          .quest_data.value();
  std::vector<std::string> keys;
  for (const auto& quest : quests) keys.push_back(quest->QuestKey());
  // Status 2 comes first, then 1, then 0. The two quests of status 0 don't keep the order they
  // arrived in: 15-4 moves ahead of 12-5.
  EXPECT_THAT(keys, ElementsAre("13-9", "14-3", "15-4", "12-5"));
  // A date of zeros is replaced by an empty text, which then reads as the default DateTime.
  EXPECT_EQ(quests[0]->achievement_date, "");
  EXPECT_EQ(quests[0]->AchievementDate(), DateTime());
  EXPECT_EQ(quests[0]->AcceptDate(), DateTime(2024, 6, 1, 10));
}

TEST_F(RecordsTest, AShopEntryIsAStackItemUnlessItIsFurniture) {
  const auto shop = ReadJson<trn::ShopData>(
      R"({"pickup_data": [{"item_type": 0}], "limit_data": [{"item_type": 2}, {"item_type": 9}]})");
  // Type 2 is furniture. The unknown type 9 falls back to Stack just as 0 does, so a new type from
  // the server doesn't make the read fail.
  EXPECT_EQ(shop.pickup_data.at(0)->itemType(), ConstSetting::ItemType::Stack);
  EXPECT_EQ(shop.limit_data.at(0)->itemType(), ConstSetting::ItemType::Furniture);
  EXPECT_EQ(shop.limit_data.at(1)->itemType(), ConstSetting::ItemType::Stack);
}

TEST_F(RecordsTest, AGachaGroupsItsPlaysAndKeepsItsLineUpFlag) {
  auto gacha = ReadJson<trn::GachaData>(R"({"line_up_flg": true})");
  // The update takes over the lists but not the flag: true stays although the newer record says
  // false.
  gacha.UpdateData(ReadJson<trn::GachaData>(R"({"line_up_flg": false,
      "gacha_play_data": [{"mst_gacha_id": 7, "type": 1}, {"mst_gacha_id": 8, "type": 0},
                          {"mst_gacha_id": 6, "type": 1}],
      "box_gacha_line_up": [{"item_id": 4, "stock_num": 2}]})"));
  EXPECT_TRUE(gacha.line_up_flg);
  const auto id = [](int n) { return testing::Field(&trn::GachaPlayData::mst_gacha_id, n); };
  // The plays of type 1 keep the order they were sent in, 7 before 6, and the play of type 0 is
  // left out.
  EXPECT_THAT(gacha.GachaPlayData(ConstSetting::GachaPlayType::TollVelOnly),
              ElementsAre(id(7), id(6)));
  EXPECT_EQ(gacha.box_gacha_line_up.at(0)->item_id, 4);
  EXPECT_EQ(gacha.box_gacha_line_up.at(0)->stock_num, 2);
}

TEST_F(RecordsTest, TheFirstRateOfARarityHolds) {
  const auto rates = ReadJson<trn::GachaRateData>(R"({"gacha_rate": [
      {"rarity": 3, "rate": 10}, {"rarity": 1, "rate": 70}, {"rarity": 3, "rate": 20}]})");
  // Rarity 3 comes twice, and its first rate, 10, beats the later 20. The list follows the first
  // appearance of each rarity and isn't sorted.
  EXPECT_THAT(rates.GachaRateList(), ElementsAre(Pair(3, 10), Pair(1, 70)));
}

TEST_F(RecordsTest, AMailTellsHowLongItIsKept) {
  // Days, hours and minutes are cut to a whole number and raised by one: 2 days 3 hours gives 3,
  // 5.5 hours gives 6, and exactly one hour gives 2. Seconds are shown as they are. The text is
  // white while a day or more is left and red below that.
  const std::pair<std::string, const char*> cases[] = {
      {"2024-06-12 15:00:00", "<color=#FFFFFF>保管期限 残り 3日</color>"},
      {"2024-06-10 17:30:00", "<color=#FF0000>保管期限 残り 6時間</color>"},
      {"2024-06-10 13:00:00", "<color=#FF0000>保管期限 残り 2時間</color>"},
      {"2024-06-10 12:01:30", "<color=#FF0000>保管期限 残り 2分</color>"},
      {"2024-06-10 12:00:45", "<color=#FF0000>保管期限 残り 45秒</color>"},
      {"2024-06-01 10:30:00", "<color=#FF0000>保管期限 期限切れ</color>"}};
  for (const auto& [limit, text] : cases) {
    EXPECT_EQ(ReadJson<trn::PostData>(R"({"limit_date": ")" + limit + "\"}").LimitDateStr(), text);
  }

  GameClock::SetServerTime("2030-01-01 00:00:00");
  const auto mail =
      ReadJson<trn::PostData>(R"({"date": "2024-06-01 09:05:00", "limit_date": "?"})");
  // The hour loses its leading zero, while month, day and minutes keep theirs.
  EXPECT_EQ(mail.SendDateStr(), "郵送日時 2024/06/01 9:05:00");
  // A limit date that can't be read counts as the present moment. The exact match relies on a
  // clock that stands still between the two readings.
  EXPECT_EQ(mail.LimitDate(), platform::Now());
}

TEST_F(RecordsTest, ACollectionThatRepeatsAnIdIsUnreadable) {
  // The result is optional-like, so a failed read can be told from a good one. A repeated id makes
  // the whole reply fail instead of letting one entry win.
  const auto read = [](const std::string& entries) {
    return TryReadJson<response::CollectionMonsterGetdata>(
        R"({"monster_collection_data": {"collection_data": )" + entries + "}}");
  };
  const auto good = read(R"([{"id": 4, "luck": 9}, {"id": 2}])").value().monster_collection_data;
  // Get() looks up by id, not by place: the entry with id 4 is the first of two. Its luck lands in
  // params, as it does for MonsterData.
  EXPECT_EQ(good.value().CollectionData().Get(4)->params.luck, 9);
  EXPECT_FALSE(read(R"([{"id": 4}, {"id": 4}])"));
}

}  // namespace
}  // namespace dovra
