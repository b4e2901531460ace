#include "home/room_function_test.h"

#include <gmock/gmock.h>

#include "core/game_clock.h"
#include "engine/ui/text.h"
#include "home/room_function/room_function_texts.h"
#include "platform/format.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr char kDialogText[] = "を使用して、部屋機能を強化します。";

TEST(RoomFunctionTextsTest, PeriodsAndEffects) {
  EXPECT_EQ(BoostPeriodText(1440), "1日");
  EXPECT_EQ(BoostPeriodText(90), "1時間30分");
  EXPECT_EQ(BoostPeriodText(1500), "1日1時間");
  EXPECT_EQ(BoostRowPeriodText(1500), "1日01時間");
  EXPECT_EQ(BoostRowPeriodText(90), "01時間30分");
  EXPECT_EQ(BoostRowPeriodText(5), "05分");

  struct Case {
    int item_function;
    std::optional<float> amount;
    const char* effect;  // with the unit of the boosted function
  };
  // The table's rates are hundredths of a per cent; the capacities stand as they are.
  for (const Case& c : {Case{300, 10.f, "+10％"}, Case{301, -10.f, "-10％"},
                        Case{303, 10.f, "+10％"}, Case{304, 10.f, "+10個"}, Case{305, 0.f, "+0mAp"},
                        Case{306, 5.f, "+5mAp"}, Case{299, {}, ""}, Case{307, {}, ""}}) {
    SCOPED_TRACE(c.item_function);
    EXPECT_EQ(RoomBoostAmount(c.item_function), c.amount);
    if (!c.amount) continue;
    const int function = ConstSetting::ItemFunctionToRoomFunction(c.item_function);
    EXPECT_EQ(BoostEffectText(*c.amount, ConstSetting::DEF_ROOMFUNCTION_UNIT[function]), c.effect);
  }
  EXPECT_EQ(ValueText(30.9f, "個"), "30.9個");
}

// The test player with a record of function 9, which no cell shows, in place of that one.
std::string Without(const std::string& record) {
  std::string house = kRoomFunctionPlayerJson;
  house.replace(house.find(record), record.size(), R"({"mst_room_function_id": 9})");
  return house;
}

// The first countdown's text, or "".
std::string TimeLeft(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (text.starts_with("残り")) return text;
  }
  return "";
}

// The cells of the list, in order: the function's id, or 0 for an empty cell.
std::vector<int> Cells(const RoomFunctionListView& list) {
  std::vector<int> cells;
  for (const auto& cell : list.node().children().front()->children()) {
    if (!cell->active()) continue;
    const auto item = cell->Get<RoomFunctionListItem>();
    cells.push_back(item ? item->MstFunctionID() : 0);
  }
  return cells;
}

// The titles of the value rows, from the top.
void CollectRows(const Node& node, std::vector<std::string>& titles) {
  if (node.Get<RoomEffectListItem>()) {
    titles.push_back(node.GetInChildren<ui::Text>()->text());
    return;
  }
  for (const auto& child : node.children()) {
    if (child->active()) CollectRows(*child, titles);
  }
}
std::vector<std::string> EffectRows(const RoomFunctionInfoView& view) {
  std::vector<std::string> titles;
  CollectRows(view.node(), titles);
  return titles;
}

TEST_F(RoomFunctionTest, TheListHasNineCellsWithTheValuesOfTheHouse) {
  EXPECT_THAT(Cells(*view_->listView()), ElementsAre(1, 2, 3, 4, 5, 6, 0, 0, 0));
  // 1250 hundredths of a per cent a minute is 12.5 per cent, which rounds to the even 12. The
  // monster capacity is the house's 8 and the two boosts' 2 and 5.
  EXPECT_THAT(Texts(), IsSupersetOf<std::vector<std::string>>(
                           {"スタミナ回復\n12％", "ごきげん低下\n40％", "満腹度低下\n100％",
                            "ごきげん回復\n25％", "アイテム所持数\n60個", "魔力拡張\n15mAp"}));
  EXPECT_TRUE(tabs_->active() && !back_->active());

  // A function that the house lacks leaves its cell empty, in its place.
  LoadHouse(Without(R"({"mst_room_function_id": 3, "base_value": 10000})"));
  view_->SetView();
  EXPECT_THAT(Cells(*view_->listView()), ElementsAre(1, 2, 0, 4, 5, 6, 0, 0, 0));
  EXPECT_FALSE(Shows("満腹度低下"));
}

TEST_F(RoomFunctionTest, AFunctionShowsItsPartsItsFurnitureAndItsBoostItems) {
  Open("スタミナ回復");
  EXPECT_TRUE(!tabs_->active() && back_->active());
  // The furniture's part is the base and the furniture together.
  EXPECT_THAT(Texts(), IsSupersetOf<std::vector<std::string>>(
                           {"スタミナ回復", "12％", "わらのベッド +2", "家具機能", "1日 10％",
                            "所持数3/60", "やすらぎのお香"}));
  // No boost runs, and the item with two effects of the function is not offered.
  EXPECT_THAT(EffectRows(info()), ElementsAre("家具機能"));
  EXPECT_FALSE(info().Refreshing() || Shows("残り") || Shows("ふしぎなお香"));

  view_->OnClick_BackFunctionInfo();
  Open("ごきげん低下");
  // Here the furniture's part is its own amount alone.
  EXPECT_TRUE(Shows("10％") && Shows("01時間30分 -10％") && !Shows("40％\n"));

  view_->OnClick_BackFunctionInfo();
  Open("ごきげん回復");
  EXPECT_TRUE(Shows("強化に使えるアイテムを持っていません。"));
  EXPECT_FALSE(Shows("所持数"));
  EXPECT_TRUE(Shows("エラー") && Shows("データに存在しない家具が設定されています。"));
  EXPECT_THAT(EffectRows(info()), ElementsAre());
}

TEST_F(RoomFunctionTest, ARunningBoostCountsDownUntilItsEndIsReportedAndTheBackButtonStopsIt) {
  Open("アイテム所持数");
  EXPECT_THAT(Texts(), IsSupersetOf<std::vector<std::string>>(
                           {"60個", "強化機能", "10個", "1日01時間 10個"}));
  EXPECT_TRUE(Shows("残り 00:59:5"));
  EXPECT_TRUE(Shows("設置されていません。") && Shows("対象の効果のある家具を設置してください。"));
  const std::string shown = TimeLeft(Texts());
  Run(2);
  EXPECT_NE(TimeLeft(Texts()), shown);

  // The server has ended the boost, and the timer's end event tells the view.
  const auto timer = TimerManager::instance()->GetTimerData(TimerType::RoomFunction, 5);
  ASSERT_TRUE(timer);
  auto& function = *store().GetRoomFunctionData(5);
  function.add_value = 0;
  function.add_limit_date.clear();
  timer->EndEventInvoke();
  Step();
  EXPECT_THAT(EffectRows(info()), ElementsAre());
  EXPECT_FALSE(Shows("残り") || info().Refreshing());
  EXPECT_TRUE(Shows("50個"));

  // Back to the list as it was; the view holds nothing, and no countdown runs in it.
  view_->OnClick_BackFunctionInfo();
  Open("魔力拡張");
  EXPECT_TRUE(Shows("残り 00:59:5"));
  view_->OnClick_BackFunctionInfo();
  Step();
  EXPECT_TRUE(view_->listView()->node().active() && !info().node().active());
  EXPECT_TRUE(tabs_->active() && !back_->active());
  EXPECT_FALSE(info().CurrentMstRoomFunctionData() || info().Refreshing());
  EXPECT_THAT(Cells(*view_->listView()), ElementsAre(1, 2, 3, 4, 5, 6, 0, 0, 0));
}

TEST_F(RoomFunctionTest, ABoostThatEndsAfterThePlayerLeftTheViewLeavesItEmpty) {
  Open("魔力拡張");
  const auto timer = TimerManager::instance()->GetTimerData(TimerType::RoomFunction, 7);
  ASSERT_TRUE(timer);
  // Each build of the view listens to the end once, however often it is built.
  info().UpdateView();
  info().UpdateView();
  view_->OnClick_BackFunctionInfo();
  timer->EndEventInvoke();
  Step();
  EXPECT_FALSE(info().CurrentMstRoomFunctionData() || info().Refreshing());
  EXPECT_THAT(EffectRows(info()), ElementsAre());
}

TEST_F(RoomFunctionTest, TheExtensionShowsTheThreeSharesTheBreakerAndBothKindsOfItem) {
  Open("魔力拡張");
  EXPECT_THAT(EffectRows(info()), ElementsAre("爵位", "部屋数", "友達数", "家具機能", "強化機能"));
  EXPECT_TRUE(info().Refreshing());
  EXPECT_THAT(Texts(), IsSupersetOf<std::vector<std::string>>(
                           {"爵位", "5mAp", "部屋数", "2mAp", "友達数", "4mAp", "家具機能",
                            "魔力ブレーカー", "強化機能", "起動の魔石", "01時間 0mAp"}));
  EXPECT_FALSE(Shows("魔力の結晶"));
  Tap("魔力ブースト");
  EXPECT_TRUE(Shows("魔力の結晶") && Shows("02時間 5mAp") && Shows("所持数4/60"));
  EXPECT_FALSE(Shows("起動の魔石"));
}

// The text of the open dialog that asks to boost, from the item's name on.
std::string Confirmation(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (text.find(kDialogText) != std::string::npos) return text;
  }
  return "";
}

TEST_F(RoomFunctionTest, TheConfirmationNamesTheFunctionItsEffectAndThePeriod) {
  struct Case {
    const char* function;
    const char* tab;
    const char* item;
    const char* asked;
  };
  for (const Case& c : {
           Case{"スタミナ回復", "", "やすらぎのお香", "スタミナ回復 : +10％\r\n期間 : 1日"},
           Case{"ごきげん低下", "", "ごきげんキャンドル",
                "ごきげん低下 : -10％\r\n期間 : 1時間30分"},
           Case{"アイテム所持数", "", "ひろがる魔法の袋",
                "アイテム所持数 : +10個\r\n期間 : 1日1時間"},
           Case{"魔力拡張", "魔力ブースト", "魔力の結晶", "魔力ブースト : +5mAp\r\n期間 : 2時間"},
       }) {
    SCOPED_TRACE(c.item);
    Open(c.function);
    if (*c.tab) Tap(c.tab);
    Tap("@useItem");
    Wait(kDialogText);
    EXPECT_EQ(Confirmation(Texts()), Format("{0}\r\n{1}\r\n\r\n\r\nよろしいですか？\r\n\r\n{2}",
                                            c.item, kDialogText, c.asked));
    AnswerDialog("@dialogCancel");
    view_->OnClick_BackFunctionInfo();
  }
  EXPECT_EQ(Sent(), "");
}

TEST_F(RoomFunctionTest, ABoostIsSentAndTheViewShowsItWithTheItemUsed) {
  Answer("/room/boost", R"({"header": {"status": 0}, "room_function_data": [
    {"mst_room_function_id": 1, "base_value": 1000, "furniture_item_id": 201, "furniture_value": 250,
     "add_value": 1000, "add_limit_date": "2024-06-10 18:00:00"}]})");
  Open("スタミナ回復");
  Tap("@useItem");
  Wait(kDialogText);
  AnswerDialog();
  Wait("強化機能");
  EXPECT_EQ(Sent(), R"(/room/boost {"mst_item_id":301})");
  EXPECT_THAT(EffectRows(info()), ElementsAre("家具機能", "強化機能"));
  EXPECT_THAT(Texts(), IsSupersetOf<std::vector<std::string>>({"22％", "10％", "所持数2/60"}));
  EXPECT_TRUE(Shows("残り 05:59:5"));
  EXPECT_TRUE(info().Refreshing());

  // Back in the list, the function's cell counts the boost too.
  view_->OnClick_BackFunctionInfo();
  Step();
  EXPECT_TRUE(Shows("スタミナ回復\n22％"));
  EXPECT_FALSE(Shows("スタミナ回復\n12％"));
}

// The breaker's capacity effect at the piece's level decides; a house whose records do not lead
// to a known breaker cannot be helped by activating it either.
TEST_F(RoomFunctionTest, TheBreakerItemIsRefusedWithoutPowerAndWithoutABreaker) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* refusal;  // or null for the confirmation
  };
  const auto breaker = [] { return store().GetFurnitureData(200); };
  const std::string without =
      Without(R"({"mst_room_function_id": 6, "furniture_item_id": 200, "add_value": 2})");
  for (const Case& c : {
           Case{"no power", [] {}, "魔力ブレーカーには使用できません。"},
           Case{"powered", [&] { breaker()->level = 1; }, nullptr},
           Case{"unknown piece", [] { store().GetRoomFunctionData(6)->furniture_item_id = 404; },
                "ブレーカーには使用できません。"},
           Case{"unknown furniture", [&] { breaker()->mst_furniture_item_id = 49999; },
                "ブレーカーには使用できません。"},
           Case{"no record", [&] { LoadHouse(without); }, "ブレーカーには使用できません。"},
       }) {
    SCOPED_TRACE(c.what);
    LoadHouse(kRoomFunctionPlayerJson);
    Open("魔力拡張");
    c.change();
    Tap("@useItem");
    if (c.refusal) {
      Wait(c.refusal);
      AnswerDialog();
    } else {
      Wait(kDialogText);
      EXPECT_THAT(Confirmation(Texts()), testing::EndsWith("魔力拡張 : \r\n期間 : 1時間"));
      AnswerDialog("@dialogCancel");
    }
    view_->OnClick_BackFunctionInfo();
  }
  EXPECT_EQ(Sent(), "");
}

}  // namespace
}  // namespace dovra
