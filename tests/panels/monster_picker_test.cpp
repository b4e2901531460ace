/*
 * Exercises the monster list in its two uses, selecting one monster and summoning, and the preview
 * panel. The fixture opens the list with a callback that writes names to chosen_, taps rows and
 * buttons, and reads rows, marks and labels back from the screen. Several tests edit the live
 * records in the store first, to bring capacity and head counts exactly to their limits. A second
 * fixture uses a store so large that the list is gathered over several frames.
 */
#include "panels/picker_test.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;
using Picker = GenericMonsterListPanel;

class MonsterPickerTest : public PickerTest {
 protected:
  using PickerTest::PickerTest;

  void OpenSelect(Picker::MonsterExclusionFilter filter = {}) {
    Panels::OpenMonsterListPanel(
        std::move(filter), Unowned([this](auto monster) { chosen_.push_back(monster->name); }));
  }
  // A summons hands over a set of records instead of a single one, and here the callback itself
  // closes the panel.
  void OpenSummon() {
    Panels::OpenSummonMonsterListPanel(Unowned([this](Records<trn::MonsterData> monsters) {
      Panels::CloseMonsterListPanel();
      for (const auto& monster : monsters) chosen_.push_back(monster->name);
    }));
  }

  static Names Rows() {
    Names names;
    for (const auto& row : Shown<GenericMonsterList>()) names.push_back(row->MonsterData()->name);
    return names;
  }
  static Names Selected() {
    Names names;
    for (const auto& row : Shown<GenericMonsterList>()) {
      if (row->Selected()) names.push_back(row->MonsterData()->name);
    }
    return names;
  }
  static std::string TextOf(const char* name) {
    return Panels::instance()->node().Find(name)->Get<ui::Text>()->text();
  }
  // Returns the record held by the store, not a copy, so a change made through it is what the
  // panel will read. A misspelt name throws instead of failing later in a less obvious place.
  static trn::MonsterData& Monster(const std::string& name) {
    for (const auto& [id, monster] : store().GetMonsters()) {
      if (monster->name == name) return *monster;
    }
    throw std::out_of_range(name);
  }

  // Expects that nothing has been chosen so far, so a test that has already confirmed a monster
  // must clear chosen_ first.
  void ExpectRefusal(const std::string& message) {
    Tap("@useMonsterButton");
    Wait(message);
    AnswerDialog();
    EXPECT_THAT(chosen_, IsEmpty());
  }

  Names chosen_;
};

TEST_F(MonsterPickerTest, TheSelectionOutlastsPagesAndASecondTapConfirms) {
  OpenSelect();
  ExpectRefusal("モンスターが選択されていません。");
  EXPECT_FALSE(Shows("使役中") || Shows("mAp"));
  Tap("コモリン");
  // Only one monster can be selected: this tap takes the mark from コモリン, and the pages turned
  // below must bring back マンドラ alone.
  Tap("マンドラ");
  Tap("@btnRightMove");
  EXPECT_THAT(Selected(), IsEmpty());
  Tap("@btnLeftMove");
  EXPECT_THAT(Selected(), ElementsAre("マンドラ"));
  Tap("マンドラ");
  EXPECT_THAT(chosen_, ElementsAre("マンドラ"));

  // Another request takes over the open panel.
  chosen_.clear();
  // This request comes without an action, so confirming has nobody to hand the monster to and ends
  // in a message.
  Panels::OpenMonsterListPanel(nullptr);
  WaitForPanel();
  Tap("マンドラ");
  ExpectRefusal("使用時の設定が失敗しています。");
}

TEST_F(MonsterPickerTest, TabsAndFiltersNarrowTheList) {
  OpenSummon();
  Tap("使役中");
  EXPECT_THAT(Rows(), ElementsAre("プニム", "コモリン", "ヒノコドラ", "ランタマ", "ゴロタン"));
  Tap("侵蝕の刻");
  EXPECT_THAT(Rows(), ElementsAre("ゴロタン"));
  Tap("すべて");
  EXPECT_EQ(Rows().size(), 12);

  // Of the five monsters in use, コモリン is now away exploring, so the filter leaves the other four.
  store().ExplorationData().Add(Monster("コモリン").user_monster_id,
                                std::make_shared<trn::ExplorationData>());
  OpenSelect(Picker::SelectOnlyStayMonsterFilter);
  EXPECT_THAT(Rows(), ElementsAre("プニム", "ヒノコドラ", "ランタマ", "ゴロタン"));

  Panels::OpenMonsterListPanel(nullptr, true);  // nobody has been visited
  Wait("該当するモンスターはいません");
  // With no rows to sort, the tap must leave the order as it was.
  Tap("@sortButton");
  EXPECT_EQ(TextOf("sortButtonText"), "ID");
}

TEST_F(MonsterPickerTest, TheOrderGoesRoundAndOutlastsAClose) {
  OpenSelect();
  const Names by_id = Rows();
  // Sorting from page 2 must lead back to page 1, as checked after the three taps.
  Tap("@btnRightMove");
  for (int i = 0; i < 3; ++i) Tap("@sortButton");
  EXPECT_TRUE(Shows("1/2"));
  const Names by_level = Rows();
  EXPECT_NE(by_level, by_id);

  Tap("@closeMonsterList");
  WaitForPanel();
  OpenSummon();
  EXPECT_EQ(TextOf("sortButtonText"), "レベル");
  EXPECT_EQ(Rows(), by_level);
  // Three taps led from ID to レベル; seven more make ten in all and end at ID again.
  for (int i = 0; i < 7; ++i) Tap("@sortButton");
  EXPECT_EQ(TextOf("sortButtonText"), "ID");
}

TEST_F(MonsterPickerTest, ASummonsMustFitTheCapacity) {
  // A monster's rank is what it costs. With 8 of 18 in use there is room for 10, so rank 11 is one
  // too many and rank 10 fits exactly.
  const int room = store().GetMonsterMapCapacity() - store().GetMonsterUseCapacity();
  Monster("マンドラ").rank = room + 1;
  Monster("だいこん").rank = room;
  OpenSummon();
  Tap("マンドラ");
  EXPECT_EQ(TextOf("haveCapacityText"), "14/30\n<color=#FF0000>8+11/18</color>");
  ExpectRefusal("mApが足りません。");
  // This one is already summoned, so no cost is added to the 8, the text stays white, and the
  // refusal names another reason.
  Tap("コモリン");
  EXPECT_EQ(TextOf("haveCapacityText"), "14/30\n<color=#FFFFFF>8/18</color>");
  ExpectRefusal("コモリンは既に呼び出されています。");
  Tap("だいこん");
  Tap("だいこん");
  EXPECT_THAT(chosen_, ElementsAre("だいこん"));
  Gone("使役登録");
}

TEST_F(MonsterPickerTest, ASummonsMustFitTheHeadCounts) {
  // Adds monsters that are already summoned. The id grows with the number stored, so that each is
  // a new entry, and the use counts are brought up to date after the last one.
  const auto summon = [](int count) {
    for (; count > 0; --count) {
      const auto monster = std::make_shared<trn::MonsterData>();
      monster->user_monster_id = 9000 + store().GetMonsterCount();
      monster->collection_id = 99;
      monster->summon = true;
      store().UpdateMonsterData(monster);
    }
    store().UpdateMonsterUseCapacity();
  };
  // Exactly as many as each count allows.
  summon(4);
  const int most = store().GetPlayerData()->max_summons;
  // Five are summoned in the sandbox, so four more make 9. The first line counts against
  // max_summons and the second against a limit of 10; lowering max_summons to 10 lets one more
  // monster fit both exactly.
  store().GetPlayerData()->max_summons = 10;
  OpenSummon();
  Tap("だいこん");
  EXPECT_EQ(TextOf("summonCapacityText"),
            "<color=#FFFFFF>9+1/10</color>\n<color=#FFFFFF>9+1/10</color>");
  store().GetPlayerData()->max_summons = most;
  // The tenth fills the second limit while the first is back at 15, so only the second line turns
  // red. The panel is still open: the counts are read again on a tap.
  summon(1);
  Tap("マンドラ");
  EXPECT_EQ(TextOf("summonCapacityText"),
            "<color=#FFFFFF>10+1/15</color>\n<color=#FF0000>10+1/10</color>");
  ExpectRefusal("これ以上、部屋にモンスターは呼び出せません。");
  // Now 15 are summoned and both limits are exceeded; the message for max_summons is the one that
  // shows.
  summon(5);
  Tap("だいこん");
  ExpectRefusal("これ以上、モンスターを同時に使役できません。");
  // The four listed of the first lot have no species, rarity or colour that the game knows.
  Tap("@btnRightSkip");
  EXPECT_EQ(Rows().size(), 2 + 4);
}

class HoarderTest : public MonsterPickerTest {
 protected:
  HoarderTest() : MonsterPickerTest(sandbox::Preset::kHoarder) {}
};

TEST_F(HoarderTest, ALongListTakesFramesAndTheLatestRequestWins) {
  OpenSelect();
  // The list is still being gathered, so a test here must wait before it reads any rows.
  EXPECT_THAT(Rows(), IsEmpty());
  Wait("1/10");
  // Two requests follow each other without a wait. The rows must come from the second, filtered
  // one, whichever finishes gathering first.
  OpenSelect();
  OpenSelect(Picker::SelectOnlyEncroachmentMonsterFilter);
  WaitForPanel();
  EXPECT_THAT(Rows(), ElementsAre("ゴロタン"));
}

TEST_F(HoarderTest, AListThatIsStillGatheringDoesNotOpenOverTheNextScreen) {
  OpenSelect();
  // The request is left unfinished on purpose: when its list is ready, the screen it was meant for
  // is gone.
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameTitle);
  WaitForScreen(SceneLoadManager::SceneNameTitle);
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(PickerTest, ThePreviewStepsThroughExpressionsAndReportsBothEnds) {
  using Face = MonsterFaceCtrl::Facetype;
  const auto face = [] { return Shown<MonsterFaceCtrl>().at(0)->currentFace(); };
  std::string events;
  Panels::OpenMonsterPreviewPanel(1, Unowned([&] { events += "opened "; }),
                                  Unowned([&] { events += "closing"; }));
  // Stepping back from the first expression goes round to the last. It works while the panel is
  // still opening, before the opened callback has run.
  Tap("@previousFace");
  EXPECT_EQ(face(), Face::Surprise);
  EXPECT_EQ(events, "");
  Tap("@nextFace");
  EXPECT_EQ(face(), Face::Nomal);
  Tap("@nextFace");
  Tap("@monsterPreviewCloseButton");
  // The button has already started the close; a second request must not call the closing callback
  // again.
  Panels::CloseMonsterPreviewPanelExec();
  EXPECT_EQ(events, "opened closing");

  // Opened again while it fades out, it stays, and steps on from where it was.
  Panels::OpenMonsterPreviewPanel(2);
  WaitForPanel();
  EXPECT_EQ(Shown<MonsterFaceCtrl>().size(), 1);
  EXPECT_EQ(face(), Face::Nomal);
  // The new figure begins with Nomal, but one step was made before the close. The next tap goes on
  // from that step, to Anger.
  Tap("@nextFace");
  EXPECT_EQ(face(), Face::Anger);

  // No monster has this id, so no figure appears, yet the buttons for stepping and closing must
  // still work.
  Panels::OpenMonsterPreviewPanel(999);
  Tap("@nextFace");
  EXPECT_THAT(Shown<MonsterFaceCtrl>(), IsEmpty());
  Tap("@monsterPreviewCloseButton");
  Gone("表情");
}

}  // namespace
}  // namespace dovra
