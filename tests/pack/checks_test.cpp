/*
 * Tries the two checks that guard the content before it is packed: CheckTables compares the tables
 * with one another, and CheckAssets compares the bundles with what the tables and the bundles' own
 * files ask for. Both return a list of messages instead of stopping at the first problem, so one
 * input can hold many mistakes. Each test first looks for the expected messages and then makes
 * sure that sound entries beside the faulty ones aren't named.
 */
#include "pack/checks.h"

#include <gmock/gmock.h>

namespace dovra::pack {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

TEST(Checks, FindsDanglingAndRepeatedIds) {
  // The type of a reward picks the table for its target_id: type 1 finds item 5, type 2 looks for
  // furniture 5 in vain, and type 3 needs no target. An mst_item_id of 0 means no item, and a list
  // such as limit_species is checked entry by entry. Levels need to be unique within their group
  // alone, so level 2 in group 2 is fine.
  const Problems problems = CheckTables(Json::parse(R"({
    "monsterSpeciesData": [{"id": 1, "genus_id": 7}],
    "itemData": [{"id": 5}, {"id": 5}],
    "styleData": [{"id": 1}, {"id": 3}],
    "questRewardsData": [{"id": 1, "type": 1, "target_id": 5}, {"id": 2, "type": 2, "target_id": 5},
                         {"id": 3, "type": 3}],
    "explorationPlaceData": [{"id": 1, "mst_item_id": 0, "limit_species": [1, 2]}],
    "experienceData": [{"id": 1, "group_id": 1, "level": 2}, {"id": 2, "group_id": 1, "level": 2},
                       {"id": 3, "group_id": 2, "level": 2}],
    "itemDate": []})"));
  // The list isn't matched as a whole because most known tables are left out here, and an absent
  // table brings a message of its own.
  EXPECT_THAT(problems,
              IsSupersetOf({
                  "monsterSpeciesData 1: genus_id 7 is no id of monsterGenusData",
                  "itemData: the id 5 is repeated or no number",
                  "styleData: the ids must run from 1 without a gap",
                  "questRewardsData 2: target_id 5 is no id of furnitureItemData",
                  "explorationPlaceData 1: limit_species 2 is no id of monsterSpeciesData",
                  "itemDate is not a known table",
                  "experienceData: group 1 has the level 2 twice",
                  "the table questData is missing",
              }));
  // Each of these tables has one faulty reference or pair; a second message would mean that a
  // sound row was reported.
  EXPECT_THAT(problems, Contains(HasSubstr("questRewardsData")).Times(1));
  EXPECT_THAT(problems, Contains(HasSubstr("explorationPlaceData")).Times(1));
  EXPECT_THAT(problems, Contains(HasSubstr("experienceData")).Times(1));
}

TEST(Checks, FindsMissingAssets) {
  Content content;
  // The rows decide what is asked of the bundles: species 1 and 5 need pictures and voices, items
  // 5 and 6 need icons. Shape 4 with its two resources needs the timelines F4 and F4_0_0 to
  // F4_1_1.
  content.tables = Json::parse(R"({
    "monsterSpeciesData": [{"id": 1}, {"id": 5}],
    "itemData": [{"id": 5}, {"id": 6}],
    "itemEffectData": [{"mst_item_function_id": 310, "value": 2}],
    "furnitureShapesData": [{"id": 4, "resources": [{}, {}]}]})");
  // Files name further files: the picture asks for body.svg and lids.svg, the action for tail.svg,
  // and the scenario for bang.wav. Bundles f001 and f003 without an f002 make the gap.
  content.bundles = {
      {"mi001",
       {{"face.picture.json", R"({"body": "body", "blink": ["lids"]})"}, {"body.svg", ""}}},
      {"m001action", {{"m001action.anim.json", R"({"timelines": [{"linkage": "m_action",
          "parts": [{"sprite": "tail"}], "sequences": [{"name": "eats"}]}]})"}}},
      {"mi005", {{"stand.picture.json", R"({"body": "body"})"}, {"body.svg", ""}}},
      {"mvl005", {{"M005_LIFE001.wav", ""}}},
      {"shopv", {{"OT_SHOP001.wav", ""}}},
      {"stackitemicon", {{"5.svg", ""}}},
      {"wall002", {{"Wall002.anim.json", R"({"timelines": []})"}}},
      {"f001", {{"furniture_001.asset.anim.json", R"({"timelines": [
          {"linkage": "F4_0_0", "parts": []}, {"linkage": "F4_0_1", "parts": []},
          {"linkage": "F4_1_0", "parts": []}]})"}}},
      {"f003", {}},
      {"gachaeffect",
       {{"GachaEffect.anim.json", R"({"timelines": [{"parts": [{"name": "card"}]}]})"},
        {"end_monster.svg", ""}}},
      {"opening",
       {{"Scenario.txt", "@char name=a type=npc id=2\n@sound name=b type=se id=bang\n"}}},
  };
  const Problems problems = CheckAssets(content);
  EXPECT_THAT(problems, IsSupersetOf({
                            "the bundle mi001 lacks status.svg",
                            "the bundle mi001 lacks lids.svg",
                            "the bundle mvl001 is missing",
                            "the bundle mvl005 lacks M005_OT001.wav",
                            "mi001/face lacks the five expressions",
                            "the bundle shopv lacks OT_SHOP002.wav",
                            "the bundle maouv is missing",
                            "the bundle m001action lacks tail.svg",
                            "m001action lacks the sequence naki",
                            "the bundle stackitemicon lacks 6.svg",
                            "Wall002 lacks the timeline Wall",
                            "no furniture bundle has the timeline F4",
                            "no furniture bundle has the timeline F4_1_1",
                            "there is a gap before the bundle f003",
                            "the bundle ci002 is missing",
                            "the bundle opening lacks bang.wav",
                            "GachaEffect lacks the part item",
                            "the bundle gachaeffect lacks end_item.svg",
                        }));
  // These fragments belong to things that are present or not needed. M001_OT shows that a missing
  // bundle is reported once, without a list of the files it would hold, and F4_0_2 that no index
  // is asked for beyond the last.
  for (const char* fine : {"mi001 lacks face.", "body.", "eats", "5.svg", "F4_1_0", "F4_0_2",
                           "OT_SHOP001", "M001_OT", "mi005/stand", "part card", "end_monster"}) {
    EXPECT_THAT(problems, Not(Contains(HasSubstr(fine))));
  }
}

}  // namespace
}  // namespace dovra::pack
