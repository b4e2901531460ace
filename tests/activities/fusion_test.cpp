#include <gmock/gmock.h>

#include <set>

#include "activities/fusion/medical_records.h"
#include "activities/fusion/monster_fusion_scene.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/text.h"
#include "net/trn/monster.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

// The id under which the stock counts なかよしリボン, the support item used below.
constexpr int kRibbon = 900000;

// The settled player's monsters, by name.
const std::set<std::string> kEveryone = {
    "プニム",     "ぷるりん", "コモリン", "ヒノコドラ", "マンドラ",         "ランタマ", "ゴロタン",
    "ネコマタン", "あずき",   "キノッコ", "アンコ",     "紅蓮大魔竜王丸様", "だいこん", "Boo"};

class FusionTest : public GameTest {
 protected:
  // The empty scenes must be registered first, because the start script already ends in MainScene.
  FusionTest() {
    for (const char* name : {"RoomScene", "MainScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\n screen MainScene");
    SceneLoadManager::ChangeScene("MonsterFusionScene");
    Play("screen MonsterFusionScene");
  }

  static DovraDataManager& store() { return *DovraDataManager::instance(); }
  // Returns the store's own record, so writing to it changes the player's data, or null when no
  // monster has that name. Null is how the tests see that a partner or donor was used up.
  static std::shared_ptr<trn::MonsterData> Named(const std::string& name) {
    for (const auto& [id, monster] : store().GetMonsters()) {
      if (monster->name == name) return monster;
    }
    return nullptr;
  }
  static int Zec() { return store().MoneyData().zec; }

  // Picks a monster in the picker that `card` opens.
  void Pick(const std::string& card, const std::string& name) {
    // The pauses let the picker open before the name is tapped and close before the next step.
    Play("tap @" + card + "\n run 0.5\n tap " + name + "\n tap 選択\n run 0.5");
  }
  // The picker that `card` opens lists these, and no other monster but those on the cards.
  void ExpectOffered(const std::string& card, const std::set<std::string>& offered) {
    // Collected before the picker opens: a name already on a card is visible whether or not the
    // picker lists it, so it would prove nothing and is not compared.
    std::set<std::string> on_cards;
    for (const std::string& name : kEveryone) {
      if (Shows(name)) on_cards.insert(name);
    }
    Play("tap @" + card + "\n run 0.5");
    for (const std::string& name : kEveryone) {
      if (!on_cards.contains(name)) EXPECT_EQ(Shows(name), offered.contains(name)) << card << name;
    }
    Play("tap @closeMonsterList\n run 0.5");
  }
  // Returns once the question is accepted. The outcome comes later, so tests wait for its text
  // before they look at the store.
  void Confirm() { Play("tap @confirmButton\n tap @dialogOk"); }
  // The large picture of the result.
  Ref<Node> Picture() const {
    // Null while no picture is shown. Comparing two results tells whether the node was kept or
    // built anew.
    const auto& shown =
        world().Find<MonsterFusionScene>()->node().Find("monsterImageRect")->children();
    return shown.empty() ? nullptr : Ref<Node>(*shown.front());
  }

  // The badges of the list's rows on screen, by monster.
  std::map<std::string, std::string> Badges() const {
    std::map<std::string, std::string> badges;
    // The lambda takes itself as an argument in order to recurse. An inactive node ends the walk
    // for its whole subtree, so rows that are switched off do not count.
    const auto walk = [&badges](const auto& self, Node& node) -> void {
      if (!node.active()) return;
      // Only rows that hold a monster and are selected have a badge to report.
      if (const auto row = node.Get<MedicalRecordsSelectListItem>();
          row && row->SelectedMonsterData() && row->Selected()) {
        badges[row->SelectedMonsterData()->name] =
            node.Find("batchObject")->GetInChildren<ui::Text>()->text();
      }
      for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, world().Find<MonsterFusionScene>()->node());
    return badges;
  }
};

TEST_F(FusionTest, APartnerIsFusedAwayWithItsSupportWhateverTheOutcome) {
  Run(1);
  EXPECT_EQ(Sounds::instance()->currentBGM(), "event01");
  Tap("@fusionButton");
  Play("tap @confirmButton");
  Dismiss("モンスターが選択されていません。");
  // Neither the summoned, the favourites, the injured nor the one who is out.
  ExpectOffered("partnerCard", {"マンドラ", "ぷるりん", "あずき"});
  Pick("baseCard", "ぷるりん");
  ExpectOffered("partnerCard", {"マンドラ", "あずき"});
  Pick("partnerCard", "あずき");
  // The base list is wider than the partner list: プニム and コモリン may be a base, though neither was
  // offered as a partner.
  ExpectOffered("baseCard", {"プニム", "ぷるりん", "コモリン", "ヒノコドラ", "マンドラ", "ランタマ",
                             "ゴロタン", "ネコマタン"});
  // The height of one line, taken while no support is chosen. One and a half times that separates
  // one line from two.
  const float line = TextHeight("なし");
  Play("tap @selectSupportItem\n run 0.5\n tap なかよしリボン\n tap 選択\n run 0.5");
  EXPECT_LT(TextHeight("なかよしリボン"), 1.5f * line) << "a short name keeps to one line";
  const int ribbons = store().GetStackItemPossesionNum(kRibbon);
  const int combat = Named("ぷるりん")->combat_val;

  // Makes the fusion succeed, whatever chance would have given.
  server().ForceOutcomes(true);
  Confirm();
  Wait("融合成功！");
  // Going back now would leave the board without its mode.
  Play("disabled @backButton\n disabled @backHomeButton");
  Wait("ぷるりん\nの融合が完了しました。");
  EXPECT_TRUE(Shows("能力融合"));
  EXPECT_EQ(Named("あずき"), nullptr) << "no ghost of the partner";
  EXPECT_EQ(store().GetStackItemPossesionNum(kRibbon), ribbons - 1);
  EXPECT_GT(Named("ぷるりん")->combat_val, combat);
  const Ref<Node> picture = Picture();
  // Without this the comparison at the end could pass with two nulls.
  ASSERT_TRUE(picture);

  server().ForceOutcomes(false);
  Play("tap @backButton\n tap @fusionButton");
  Pick("baseCard", "ぷるりん");
  Pick("partnerCard", "マンドラ");
  Confirm();
  Wait("融合失敗");
  Wait("ぷるりん\nの融合が完了しました。");
  EXPECT_EQ(Named("マンドラ"), nullptr);
  // No support was chosen for the second fusion, so an unchanged count shows that the ribbon of
  // the first was not carried over.
  EXPECT_EQ(store().GetStackItemPossesionNum(kRibbon), ribbons - 1);
  EXPECT_EQ(Picture(), picture) << "the same species keeps its picture";
}

TEST_F(FusionTest, ASeriousInjuryNeedsDonorsOfEnoughRankAndTheFee) {
  Tap("@treatmentSeriousButton");
  Play("tap @confirmButton");
  Dismiss("モンスターが選択されていません。");
  ExpectOffered("patientCard", {"キノッコ"});
  Pick("patientCard", "キノッコ");
  // Every idle monster may give, favourites and the summoned too, but not the one that is out.
  EXPECT_TRUE(Shows("ネコマタン") && Shows("プニム"));
  EXPECT_FALSE(Shows("だいこん"));

  // The second tap on コモリン takes it out again, and the badges close up: マンドラ moves from 2 to 1 and
  // プニム from 3 to 2.
  Play("tap コモリン\n tap マンドラ\n tap プニム\n tap コモリン");
  EXPECT_EQ(Badges(), (std::map<std::string, std::string>{{"マンドラ", "1"}, {"プニム", "2"}}));
  // Two donors of rank 1 give 2, against the 1 that the patient needs.
  EXPECT_TRUE(Shows("2/1"));
  EXPECT_TRUE(Shows("400")) << "rank 1, level 4";

  const trn::Money money = store().MoneyData();
  // One ZEC short of the fee. The money is put back from the copy afterwards, since this call sets
  // nothing but the ZEC.
  store().SetMoneyData({.zec = 399});
  Play("tap プニム\n tap プニム");  // the costs are shown anew
  Play("tap @confirmButton");
  Dismiss("治療費が不足しています。");
  // The fee is checked before anything is sent.
  EXPECT_EQ(server().CallCount("/monster/heavy_injury_treatment"), 0);
  store().SetMoneyData(money);
  Play("tap プニム\n tap プニム");

  Confirm();
  Wait("キノッコ\nは元気になりました！");
  EXPECT_TRUE(Shows("重傷治療"));
  EXPECT_EQ(Named("キノッコ")->injury_mode, ConstSetting::MonsterCondition::Normal);
  // Both donors are gone, the favourite or summoned one no less than the other.
  EXPECT_EQ(Named("マンドラ"), nullptr);
  EXPECT_EQ(Named("プニム"), nullptr);
  EXPECT_EQ(Zec(), money.zec - 400);

  // The only serious patient is healed, so entering the mode again gives a message and returns to
  // the choice of modes.
  Play("tap @backButton\n tap @treatmentSeriousButton");
  Dismiss("重傷のモンスターはいません。");
  EXPECT_TRUE(Shows("軽傷治療")) << "back home";
}

// The settled donors all have rank 1, so the patient is made to outrank them.
TEST_F(FusionTest, DonorsBelowThePatientsRankAreRefusedBeforeTheQuestion) {
  Named("キノッコ")->rank = 3;
  Play("tap @treatmentSeriousButton");
  Pick("patientCard", "キノッコ");
  Play("tap マンドラ\n tap プニム");
  // The node is looked up once and read again after the next tap, since its text changes in place.
  const auto status =
      world().Find<MonsterFusionScene>()->node().Find("TreatmentSeriousModeStatusText");
  // Two donors of rank 1 add up to 2, below the patient's 3, which shows in red. Only the start is
  // compared because more text may follow.
  EXPECT_THAT(status->Get<ui::Text>()->text(), testing::StartsWith("<color=#FF0000>2/3</color>"));
  Play("tap @confirmButton");
  Dismiss("治療モンスターランクの合計が不足しています。");
  EXPECT_EQ(server().CallCount("/monster/heavy_injury_treatment"), 0);

  // Adds 2 to the sum, so 4 covers the required 3, the colour turns white and the question is
  // asked at last.
  Play("tap ゴロタン");  // rank 2
  EXPECT_THAT(status->Get<ui::Text>()->text(), testing::StartsWith("<color=#FFFFFF>4/3</color>"));
  Play("tap @confirmButton");
  Wait("モンスターを治療します。");
}

// The server acted but its answer was lost: the data is loaded again, and the screen must not
// offer what the player no longer has.
TEST_F(FusionTest, AfterALostReplyTheChoicesThatAreGoneAreLetGo) {
  Tap("@fusionButton");
  Pick("baseCard", "ゴロタン");
  Pick("partnerCard", "あずき");
  // From here the fusion is carried out on the server while the game gets no usable answer.
  Play("fail /monster/fusion hollow");
  Confirm();
  Run(3);
  EXPECT_EQ(Named("あずき"), nullptr) << "loaded again";
  // The base still exists and keeps its card. The partner's card has to be emptied, so confirming
  // again is refused instead of sending a monster that is gone.
  EXPECT_TRUE(Shows("ゴロタン"));
  EXPECT_FALSE(Shows("あずき"));
  Play("tap @confirmButton");
  Dismiss("モンスターが選択されていません。");

  Play("tap @backButton\n tap @treatmentLightButton\n tap Boo");
  Play("fail /monster/minor_injury_treatment hollow");
  Confirm();
  Run(3);
  // Boo was healed on the server, so after the reload it leaves the list and the selection, and
  // the fee falls back to 0. アンコ was not selected and is still there to treat.
  EXPECT_FALSE(Shows("Boo"));
  EXPECT_TRUE(Shows("アンコ"));
  const auto fee = world().Find<MonsterFusionScene>()->node().Find("TreatmentLightModeStatusText");
  EXPECT_EQ(fee->Get<ui::Text>()->text(), "<color=#FFFFFF>0</color>") << "nothing left to pay for";
}

TEST_F(FusionTest, LightInjuriesAreTreatedTogetherUntilNoneIsLeft) {
  const int zec = Zec();
  Play("tap @treatmentLightButton\n tap @allSelectButton");
  EXPECT_TRUE(Shows("10,900"));  // 1 x 1, 3 x 30 and 2 x 9, a hundred each
  // Taking out the 9,000 of this one leaves 100 and 1,800, and the badges of the other two run
  // from 1 without a gap.
  Play("tap 紅蓮大魔竜王丸様");
  EXPECT_EQ(Badges(), (std::map<std::string, std::string>{{"アンコ", "1"}, {"Boo", "2"}}));
  EXPECT_TRUE(Shows("1,900"));
  Confirm();
  Wait("モンスターたちは\n元気になりました！");
  // The healed are still on screen with the result; they leave the list when the mode is entered
  // again, as checked below.
  EXPECT_TRUE(Shows("アンコ") && Shows("Boo"));
  EXPECT_EQ(Zec(), zec - 1900);
  EXPECT_EQ(Named("Boo")->injury_mode, ConstSetting::MonsterCondition::Normal);

  Play("tap @backButton\n tap @treatmentLightButton");
  EXPECT_FALSE(Shows("Boo"));
  Play("tap 紅蓮大魔竜王丸様");
  Confirm();
  Wait("モンスターたちは");
  Play("tap @backButton\n tap @treatmentLightButton");
  Dismiss("軽傷のモンスターはいません。");
}

}  // namespace
}  // namespace dovra
