/*
 * Checks monster fusion and injury treatment, first through the client as a settled player and
 * then by calling the game functions on a small hand-built world. The fixture notes the monsters'
 * ids once at the start, so a test can still name a monster by its place after it has been used
 * up. Small helpers build the requests, and results are read from the reply and again from a fresh
 * load. Refusals usually come before the accepted call in a test, which then also shows that they
 * took nothing it needs.
 */
#include <gmock/gmock.h>

#include <functional>

#include "sandbox/game/game.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"
#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

// The support item of these tests; the rules test below gives it the subcategory kFusionSupports
// so that a fusion takes it as one.
constexpr int kRibbon = 900000;

// The settled monsters by their place in the list.
enum Resident {
  // The values are indexes into the fixture's ids, so they must follow the order in which the
  // settled preset lists its monsters. Places 2 to 4 are not named here.
  kOnDuty = 0,
  kSummoned = 1,
  kResting = 5,
  kFavourite = 6,
  kSeriouslyInjured = 7,
  kSpare = 8,
  kOtherSpare = 9,
  kLightlyInjured = 10,
  kLightlyInjuredFavourite = 11,
  kOut = 12,
  kLastLightlyInjured = 13,
};

class FusionTest : public SandboxTest {
 protected:
  // Become must come before the load, or the ids would belong to the player of another preset.
  FusionTest() {
    Become(Preset::kSettled);
    const Json monsters = Load()["monster_data"];
    for (const Json& monster : monsters) ids.push_back(monster["user_monster_id"]);
  }

  // A place beyond the end of the list makes at throw, so a preset with too few monsters stops the
  // test instead of giving a stray id.
  int Id(Resident resident) const { return ids.at(resident); }
  // Loads anew on each call and so shows what the server holds now. A monster that is gone comes
  // back as a null Json, which the tests compare with nullptr.
  Json Monster(int id) {
    const Json monsters = Load()["monster_data"];
    for (const Json& monster : monsters) {
      if (monster["user_monster_id"] == id) return monster;
    }
    return nullptr;
  }
  // Also a fresh load, so the difference between two calls is what was paid between them.
  int Zec() { return Load()["money"]["zec"]; }

  // An item of 0 means a fusion without support: the second fusion below is sent that way and
  // leaves the ribbons as they were.
  static Json Fusion(int base, int partner, int item = 0) {
    return {
        {"base_user_monster_id", base}, {"fusion_user_monster_id", partner}, {"mst_item_id", item}};
  }
  // The donors go out just as given, empty or repeated, so that the server's own check of the list
  // can be tried.
  static Json Serious(int base, const std::vector<int>& donors) {
    return {{"user_monster_id", base}, {"donor_user_monster_ids", donors}};
  }
  // The parameter hides the fixture's list of the same name, which a static function could not
  // reach anyway.
  static Json Light(const std::vector<int>& ids) { return {{"user_monster_ids", ids}}; }

  struct Refused {
    Json request;
    const char* reason;
  };
  // The cases run in order on one player, so a request accepted by mistake can also upset the ones
  // after it.
  void ExpectEachRefused(const std::string& path, const std::vector<Refused>& cases) {
    for (const Refused& c : cases) ExpectRefused(path, c.request, c.reason);
  }

  std::vector<int> ids;
};

TEST_F(FusionTest, APartnerIsFusedIntoTheBaseAndUsedUpWithTheSupportWhateverTheOutcome) {
  const int base = Id(kOnDuty);
  const Json before = Monster(base);
  const int ribbons = Held(kRibbon);

  // Forcing the outcome takes chance out of the fusion, and has to be done before the call.
  server->ForceOutcomes(true);
  Json reply = client.Call("/monster/fusion", Fusion(base, Id(kSpare), kRibbon));
  EXPECT_EQ(reply["result"], true);
  // An assertion that ends the test, because the next line reads the first element.
  ASSERT_EQ(reply["monster_data"].size(), 1u);
  const Json fused = reply["monster_data"][0];
  EXPECT_EQ(fused["user_monster_id"], base);
  // A rise is enough here; the amount gained is not pinned.
  EXPECT_GT(fused["strength"], before["strength"]);
  EXPECT_GT(fused["combat_val"], before["combat_val"]);
  EXPECT_EQ(fused, Monster(base)) << "a full load has what the reply had";
  EXPECT_EQ(reply["money"], Load()["money"]);
  EXPECT_EQ(Monster(Id(kSpare)), nullptr);
  EXPECT_EQ(Held(kRibbon), ribbons - 1);

  server->ForceOutcomes(false);
  reply = client.Call("/monster/fusion", Fusion(base, Id(kOtherSpare)));
  EXPECT_EQ(reply["result"], false);
  // Compares the whole monster with its state after the first fusion, so a change in any field
  // would show.
  EXPECT_EQ(reply["monster_data"][0], fused) << "a failure gives the base nothing";
  EXPECT_EQ(Monster(Id(kOtherSpare)), nullptr);
  EXPECT_EQ(Held(kRibbon), ribbons - 1);
  // The ids were noted at the start and not updated since, so their count less the two partners is
  // what must be left.
  EXPECT_EQ(Load()["monster_data"].size(), ids.size() - 2);
}

TEST_F(FusionTest, FusionRefusesWhatTheScreenNeverOffers) {
  // Both are fit for a fusion, which leaves one thing wrong in each case below. Being out and
  // being injured are tried on the base as well as on the partner.
  const int base = Id(kResting), spare = Id(kSpare);
  ExpectEachRefused("/monster/fusion", {
                                           {Fusion(base, base), "同じモンスター"},
                                           {Fusion(base, Id(kFavourite)), "お気に入り"},
                                           {Fusion(base, Id(kSummoned)), "使役中"},
                                           {Fusion(base, Id(kOut)), "おでかけ中"},
                                           {Fusion(Id(kOut), spare), "おでかけ中"},
                                           {Fusion(base, Id(kSeriouslyInjured)), "けが"},
                                           {Fusion(Id(kLastLightlyInjured), spare), "けが"},
                                           // Another player's monster, as a visit would send it.
                                           {Fusion(base, 99999), "見つかりません"},
                                           {Fusion(99999, spare), "見つかりません"},
                                           {Fusion(base, spare, kBread), "使えません"},
                                       });
}

TEST_F(FusionTest, ASeriousInjuryIsHealedWithTheDonorsAndTheFee) {
  // The same donor is named in several refused requests and must still be there for the treatment,
  // since a refusal uses up nobody.
  const int patient = Id(kSeriouslyInjured), donor = Id(kResting);
  ExpectEachRefused("/monster/heavy_injury_treatment",
                    {
                        {Serious(Id(kLastLightlyInjured), {donor}), "重傷ではありません"},
                        {Serious(patient, {patient}), "提供できません"},
                        {Serious(patient, {Id(kOut)}), "おでかけ中"},
                        {Serious(patient, {donor, donor}), "形式"},
                        {Serious(patient, {}), "形式"},
                        {Serious(patient, {99999}), "見つかりません"},
                    });

  // Read after the refusals, so that the difference is the fee of the one treatment.
  const int zec = Zec();
  const Json reply = client.Call("/monster/heavy_injury_treatment", Serious(patient, {donor}));
  EXPECT_EQ(reply["monster_data"][0]["injury_mode"], 0);
  EXPECT_EQ(reply["money"]["zec"], zec - 1 * 4 * kMedicalExpense);  // rank 1, level 4
  EXPECT_EQ(Zec(), reply["money"]["zec"]);
  EXPECT_EQ(Monster(patient)["injury_mode"], 0);
  EXPECT_EQ(Monster(donor), nullptr);
}

TEST_F(FusionTest, LightInjuriesAreHealedTogetherForTheSumOfTheirFees) {
  // A favourite may be treated, although it is refused as a partner in a fusion.
  const std::vector<int> patients = {Id(kLightlyInjured), Id(kLightlyInjuredFavourite),
                                     Id(kLastLightlyInjured)};
  ExpectEachRefused("/monster/minor_injury_treatment",
                    {{Light({patients[0], Id(kSpare)}), "軽傷ではありません"},
                     {Light({patients[0], patients[0]}), "形式"},
                     {Light({99999}), "見つかりません"}});

  // The fees add up to 109 times the expense. Rank 2 at level 5 costs 1000 in the rules test
  // below, which makes the expense 100 and this sum 10900.
  const int zec = Zec();
  const Json reply = client.Call("/monster/minor_injury_treatment", Light(patients));
  // Without this check an empty list would pass, as the loop below would then have nothing to look
  // at.
  ASSERT_EQ(reply["monster_data"].size(), 3u);
  for (const Json& monster : reply["monster_data"]) EXPECT_EQ(monster["injury_mode"], 0);
  // Ranks and levels 1 x 1, 3 x 30 and 2 x 9.
  EXPECT_EQ(reply["money"]["zec"], zec - (1 + 90 + 18) * kMedicalExpense);
  EXPECT_EQ(Zec(), reply["money"]["zec"]);
  for (const int id : patients) EXPECT_EQ(Monster(id)["injury_mode"], 0);
}

// What the screen checks before it asks, asked for all the same.
TEST(TreatmentRulesTest, TheDonorsRanksAndTheMoneyMustReachTheFee) {
  // An empty master will do, as the fee comes from the patient's rank and level.
  const Master master;
  World world;
  // Monster 1 needs donors whose ranks reach its own 3, and 3 x 10 x 100 = 3000 zec. Donors 2 and
  // 3 bring 1 + 1 = 2, donors 2 and 4 bring 1 + 2 = 3. An injury_mode of 2 is serious and 1 is
  // light.
  world.monsters = {{.user_monster_id = 1, .rank = 3, .lv = 10, .injury_mode = 2},
                    {.user_monster_id = 2, .rank = 1},
                    {.user_monster_id = 3, .rank = 1},
                    {.user_monster_id = 4, .rank = 2},
                    {.user_monster_id = 5, .rank = 2, .lv = 5, .injury_mode = 1},
                    {.user_monster_id = 6, .rank = 1, .lv = 20, .injury_mode = 1}};
  // The game works on this very world, so money set after this line counts in the next call.
  const Game game{master, world, Date{1775044800}};

  // The exact fee, so that the donors' ranks are the one thing lacking.
  world.money.zec = 3000;
  EXPECT_THROW(TreatSeriousInjury(game, 1, {2, 3}), Refusal) << "2 is below 3";
  // Now the ranks suffice and a single zec is missing.
  world.money.zec = 2999;
  EXPECT_THROW(TreatSeriousInjury(game, 1, {2, 4}), Refusal) << "3000 is the fee";
  // Neither refusal has used up a donor.
  EXPECT_EQ(world.monsters.size(), 6u);
  world.money.zec = 3000;
  TreatSeriousInjury(game, 1, {2, 4});
  EXPECT_EQ(world.money.zec, 0);
  EXPECT_EQ(world.monsters.size(), 4u);

  // Enough for either patient alone but not for both, so the refusal shows that the whole sum is
  // weighed before anyone is treated.
  world.money.zec = 2999;
  EXPECT_THROW(TreatLightInjuries(game, {5, 6}), Refusal) << "1000 and 2000";
  world.money.zec = 3000;
  TreatLightInjuries(game, {5, 6});
  EXPECT_EQ(world.money.zec, 0);
}

// Refusals that the settled player cannot meet: a monster busy with something else, and a support
// item that is no longer held.
TEST(FusionRulesTest, ABusyMonsterAndASupportNotHeldAreRefused) {
  Master master;
  // The ribbon has to be known as a support, so that the last case gets as far as the count held,
  // which is none.
  master.items = {{.id = kRibbon, .subcategory = kFusionSupports}};
  World world;
  // Plenty of money, so that the treatments are not refused over their fee.
  world.money.zec = 10000;
  // An action_status of 1 makes monsters 1 and 4 busy. Monster 3 is the patient for whom 1 is
  // offered as a donor, and 2 and 5 are free.
  world.monsters = {{.user_monster_id = 1, .action_status = 1},
                    {.user_monster_id = 2},
                    {.user_monster_id = 3, .lv = 1, .injury_mode = 2},
                    {.user_monster_id = 4, .lv = 1, .injury_mode = 1, .action_status = 1},
                    {.user_monster_id = 5}};
  const Game game{master, world, Date{1775044800}};
  const Json before = world;
  const struct {
    // Wrapping the calls lets functions with different arguments share one table. The chance given
    // to Fuse says yes, so a fusion let through by mistake would change the world.
    std::function<void()> call;
    const char* reason;
  } cases[] = {
      {[&] { Fuse(game, 1, 2, 0, [](int) { return true; }); }, "手がはなせません"},
      {[&] { Fuse(game, 2, 1, 0, [](int) { return true; }); }, "手がはなせません"},
      {[&] { TreatSeriousInjury(game, 3, {1}); }, "手がはなせません"},
      {[&] { TreatLightInjuries(game, {4}); }, "手がはなせません"},
      {[&] { Fuse(game, 2, 5, kRibbon, [](int) { return true; }); }, "アイテムが足りません"},
  };
  for (const auto& c : cases) {
    // Caught by hand because the message matters as well as the type; a missing refusal is noted
    // and the other cases still run.
    try {
      c.call();
      ADD_FAILURE() << c.reason << " was not refused";
    } catch (const Refusal& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr(c.reason));
    }
  }
  EXPECT_EQ(Json(world), before) << "nothing changed";
}

}  // namespace
}  // namespace sandbox
