/*
 * Follows the monster status panel through renaming, favourites, growth points and experience
 * items, with dialogs answered and the sandbox's replies written to the store. The panel shares
 * its record with the store, so the tests compare both the labels and the record. The last two
 * tests check the level arithmetic alone, on a small table without the engine.
 */
#include "engine/ui/image.h"
#include "net/trn/monster.h"
#include "panels/monster_status/experience.h"
#include "panels/picker_test.h"

namespace dovra {
namespace {

constexpr int kCollar = 540000;

class MonsterStatusTest : public PickerTest {
 protected:
  // Hands out the shared record itself. Tests change it before opening the panel, and read from it
  // what the server's reply has altered.
  static std::shared_ptr<trn::MonsterData> Monster(const std::string& name) {
    for (const auto& [id, monster] : store().GetMonsters()) {
      if (monster->name == name) return monster;
    }
    throw std::out_of_range(name);
  }
  static std::string TextOf(const char* name) {
    return Panels::instance()->node().Find(name)->Get<ui::Text>()->text();
  }

  void Open(const std::string& name) {
    // told_ counts the calls of this callback, so a test can tell a close after a rename from any
    // other close.
    Panels::OpenMonsterStatusPanel(Monster(name), Unowned([this] { ++told_; }));
    WaitForPanel();
  }
  void Close() {
    Tap("@closeMonsterStatus");
    WaitForPanel();
  }
  // lead is a piece of the prompt and tells the free rename from the one that costs an item. The
  // field must be tapped before typing so that it has the focus. Three dialogs follow each other:
  // the input, a confirmation and the result.
  void Rename(const std::string& lead, const std::string& name) {
    Tap("名前変更");
    Wait(lead);
    Tap("@inputField");
    Type(name);
    Tap("@dialogOk");
    Wait("モンスター名変更");
    AnswerDialog();
    Wait("に変更しました");
    AnswerDialog();
  }

  int told_ = 0;
};

TEST_F(MonsterStatusTest, TheFirstRenameIsFreeAndTheCallerIsToldOnlyAfterARename) {
  Open("ゴロタン");
  Rename("初回のみ、アイテムを使わずに", "ミケ");
  // The free rename leaves all three collars; the second one below takes the count to 2.
  EXPECT_EQ(store().GetStackItemPossesionNum(kCollar), 3);
  EXPECT_EQ(TextOf("monsterNameText"), "ミケ");
  Tap("お気に入り");
  Wait("お気に入りに登録しました。");
  AnswerDialog();
  EXPECT_TRUE(Monster("ミケ")->favorite_flg);
  Close();
  EXPECT_EQ(told_, 1);

  Open("ミケ");
  Tap("お気に入り");
  Wait("お気に入りを解除しました。");
  AnswerDialog();
  // A changed favourite alone is no reason to call back, so the count stays at 1.
  Close();
  EXPECT_EQ(told_, 1);

  Open("ミケ");
  Rename("を使用して", "クロ");
  EXPECT_EQ(store().GetStackItemPossesionNum(kCollar), 2);
  Close();
  EXPECT_EQ(told_, 2);
}

TEST_F(MonsterStatusTest, ARenameNeedsANameAndLaterOnesACollar) {
  Open("ゴロタン");
  Tap("名前変更");
  Wait("モンスター名入力");
  Tap("閉じる");
  Wait("名前を入力してください。");
  AnswerDialog();
  Close();

  // Removes the three collars of the sandbox. The refusal must then come at once, in place of the
  // name prompt and not after it.
  store().AddStackItemData(kCollar, -3);
  Open("ぷるりん");
  Tap("名前変更");
  Wait("名前の変更には");
  AnswerDialog();
  EXPECT_FALSE(Shows("モンスター名入力"));
}

// The panel keeps no copy: what replies changed in the record shows when it opens again.
TEST_F(MonsterStatusTest, ReopenedOnTheSameMonsterItShowsTheRecordAsItIsNow) {
  Open("ゴロタン");
  Close();
  const auto monster = Monster("ゴロタン");
  monster->name = "ソラ";
  monster->rank = 4;
  monster->lv = 13;
  // It is the same record as in the first opening, so a panel that skipped filling in its labels
  // for a known monster would show the old values.
  Panels::OpenMonsterStatusPanel(monster, {});
  WaitForPanel();
  EXPECT_EQ(TextOf("monsterNameText"), "ソラ");
  EXPECT_EQ(TextOf("monsterRankText"), "ランク:4");
  EXPECT_EQ(TextOf("lvText"), "Lv.13");
}

TEST_F(MonsterStatusTest, GrowthPointsAreSharedAndEachParameterStopsAtItsMaximum) {
  const auto monster = Monster("あずき");  // level 2: 3 points
  // Leaves 250 HP to gain. A point is worth 200, so the first shows +200 and the second reaches
  // the maximum, after which HP takes no more.
  monster->max_hp = monster->hp + 250;
  Open("あずき");
  Tap("パラメータ");
  Tap("@addParamButton");
  WaitForPanel();
  // Nothing has been allotted yet, so there is nothing to confirm.
  EXPECT_FALSE(CanTap("@useSkillPointButton"));
  Tap("@hpPlus");
  EXPECT_THAT(TextOf("hpNum"), testing::HasSubstr("(+200)"));
  Tap("@hpPlus");
  EXPECT_THAT(TextOf("hpNum"), testing::HasSubstr("(+MAX)"));
  EXPECT_FALSE(CanTap("@hpPlus"));
  Tap("@lukPlus");
  EXPECT_EQ(TextOf("statusPointText"), "0");
  // Two points went to HP and one to luck, which uses up all three. The other parameters are below
  // their maximum but must be locked as well.
  for (const char* plus : {"@strPlus", "@lukPlus", "@mndPlus"}) EXPECT_FALSE(CanTap(plus)) << plus;
  const int luck = monster->params.luck;
  Tap("@useSkillPointButton");
  AnswerDialog();
  Wait("すくすくポイントの分配が完了しました。");
  AnswerDialog();
  // The sandbox's maximum is higher, so both HP points count in full there.
  EXPECT_EQ(monster->params.luck, luck + 1);
  EXPECT_EQ(monster->status_point, 0);
  EXPECT_EQ(TextOf("skillPointText"), "0");
}

TEST_F(MonsterStatusTest, ExperienceItemsPreviewTheLevelReachedAndALevelUpPlaysFirst) {
  Open("ゴロタン");  // level 12 at 3300; 13 begins at 3900, 14 at 4550
  Tap("パラメータ");
  Tap("@addExpButton");
  WaitForPanel();
  for (int i = 0; i < 3; ++i) Tap("@exp530000Plus");  // 100 each
  Tap("@exp530100Plus");                              // 150 for red, 120 for it
  Tap("@exp530100Plus");
  // 3300 + 3 × 100 + 2 × 120 = 3840, which is 60 short of level 13. One more item gives 3960 and
  // passes 3900.
  EXPECT_EQ(TextOf("previewLvText"), "Lv.12→Lv.12");
  EXPECT_EQ(TextOf("expPointText"), "60");
  Tap("@exp530100Plus");
  EXPECT_EQ(TextOf("previewLvText"), "Lv.12→Lv.13");
  Tap("@useExpButton");
  AnswerDialog();
  Wait("レベルアップ！");
  // The level-up display is still running after this time, and the closing message has to wait for
  // it.
  Run(2.5f);
  EXPECT_FALSE(Shows("経験値の付与が完了しました。"));
  Wait("経験値の付与が完了しました。");
  AnswerDialog();
  EXPECT_EQ(Monster("ゴロタン")->lv, 13);
  EXPECT_EQ(store().GetStackItemPossesionNum(530000), 0);
  EXPECT_EQ(TextOf("lvText"), "Lv.13");
}

TEST_F(MonsterStatusTest, AtTheTopNoItemCanBeRaisedAndWithoutItemsTheListSaysSo) {
  Open("紅蓮大魔竜王丸様");
  Tap("パラメータ");
  EXPECT_EQ(TextOf("expText"), "あと0");
  Tap("@addExpButton");
  WaitForPanel();
  // At the top level experience is of no use, so the item can't be raised although it is in stock;
  // its count is coloured to show this.
  EXPECT_FALSE(CanTap("@exp530000Plus"));
  EXPECT_THAT(TextOf("exp530000Num"), testing::HasSubstr("<color=#FF9999>"));
  Tap("@closeStrengthen");
  WaitForPanel();

  // Takes away all the experience items, so that the list shows its message instead of rows.
  for (const int item : {530000, 530100, 530200, 530300}) store().AddStackItemData(item, -3);
  Tap("@addExpButton");
  WaitForPanel();
  EXPECT_TRUE(Shows("経験値アイテムを持っていません。"));
  EXPECT_FALSE(Shows("ちえの実"));
}

// The fill is the part of the current level already covered: at level 2 with 100 points it is (100
// - 50) / (150 - 50) = 0.5, with 50 to go. The top level, 3 here, is full with 0 to go whatever
// the points, and points beyond the next level's start are held at full.
TEST(ExperienceTest, TheGaugeRunsFromTheLevelToTheNextAndIsFullAtTheTop) {
  const ExperienceTable table{{1, 0}, {2, 50}, {3, 150}};
  struct Case {
    int lv, exp;
    float fill;
    int to_next;
  };
  for (const Case& c : {Case{1, 0, 0, 50}, Case{1, 25, 0.5f, 25}, Case{2, 100, 0.5f, 50},
                        Case{3, 150, 1, 0}, Case{3, 400, 1, 0}, Case{2, 200, 1, 0}}) {
    const ExperienceGauge gauge = LevelGauge(table, c.lv, 3, c.exp);
    EXPECT_FLOAT_EQ(gauge.fill, c.fill) << c.lv << " " << c.exp;
    EXPECT_EQ(gauge.to_next, c.to_next) << c.lv << " " << c.exp;
  }
}

// to_next counts up to the next level and room up to the top one. With 49 points that is 1 to
// level 2 and 150 - 49 = 101 to level 3. A level is reached at exactly its first point, and room
// doesn't go below 0.
TEST(ExperienceTest, ThePreviewNamesTheLevelReached) {
  const ExperienceTable table{{1, 0}, {2, 50}, {3, 150}};
  struct Case {
    long long exp;
    int level, to_next;
    long long room;
  };
  for (const Case& c : {Case{0, 1, 50, 150}, Case{49, 1, 1, 101}, Case{50, 2, 100, 100},
                        Case{149, 2, 1, 1}, Case{150, 3, 0, 0}, Case{900, 3, 0, 0}}) {
    const auto preview = PreviewExperience(table, 3, c.exp);
    ASSERT_TRUE(preview) << c.exp;
    EXPECT_EQ(preview->level, c.level) << c.exp;
    EXPECT_EQ(preview->gauge.to_next, c.to_next) << c.exp;
    EXPECT_EQ(preview->room, c.room) << c.exp;
  }
  EXPECT_FLOAT_EQ(PreviewExperience(table, 3, 150)->gauge.fill, 1);
  // There is no preview when the table lacks the top level asked for, or when its first level
  // begins above the given points.
  EXPECT_FALSE(PreviewExperience(table, 4, 0));
  EXPECT_FALSE(PreviewExperience(ExperienceTable{{3, 150}}, 3, 0));
}

}  // namespace
}  // namespace dovra
