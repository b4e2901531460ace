/*
 * Checks that the collection book records a species from the first monster obtained and keeps that
 * record whatever happens to the monsters later. The tests change an account's monsters by exile,
 * card or gacha draw and read the book again to compare. Become picks the account first, since the
 * expected entries depend on its preset.
 */
#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using CollectionTest = SandboxTest;

constexpr int kCatCard = 600700;
// Used both as a monster's species_id and as the book's id, so the test needs the two to be equal
// for this species.
constexpr int kCat = 7;

Json Book(TinyClient& client) {
  return client.Call("/collection/monster_getdata")["monster_collection_data"];
}

// Gives null for a number not in the book. Two missing entries would compare equal, so a
// comparison means something only once the number is known to be there.
Json Entry(const Json& book, int number) {
  for (const Json& entry : book["collection_data"]) {
    if (entry["id"] == number) return entry;
  }
  return nullptr;
}

TEST_F(CollectionTest, TheBookHoldsTheFirstMonsterAsItCame) {
  Become(Preset::kNewcomer);
  const Json book = Book(client);
  EXPECT_EQ(book["max_collection_num"], 30);
  ASSERT_EQ(book["collection_data"].size(), 1u);
  const Json first = Load()["monster_data"][0];
  const Json entry = book["collection_data"][0];
  for (const char* key : {"species_id", "rarity", "rank", "symbol", "hp", "max_hp", "strength",
                          "max_luck", "combat_val", "explored_val", "attack_name"}) {
    EXPECT_EQ(entry[key], first[key]) << key;
  }
  EXPECT_EQ(entry["id"], first["collection_id"]);
}

TEST_F(CollectionTest, ASpeciesStaysInTheBookOnceItsMonstersAreGone) {
  Become(Preset::kSettled);
  const Json before = Book(client);
  std::vector<int> numbers;
  for (const Json& entry : before["collection_data"]) numbers.push_back(entry["id"]);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Entry(before, 6)["attribute_flg"], true);
  EXPECT_EQ(Entry(before, 2)["attribute_flg"], false);

  std::vector<int> cats;
  // Kept in a variable because, before C++23, a loop over a part of the temporary reply would read
  // it after its destruction.
  const Json account = Load();
  for (const Json& monster : account["monster_data"]) {
    if (monster["species_id"] == kCat) cats.push_back(monster["user_monster_id"]);
  }
  ASSERT_EQ(cats.size(), 2u);
  for (const int id : cats) client.Call("/monster/exile", One(id));
  EXPECT_EQ(Entry(Book(client), kCat), Entry(before, kCat));

  // A new one from a card changes nothing either: the book keeps the first.
  const Json card = client.Call("/item/use_monster_card", {{"mst_item_id", kCatCard}});
  // The new monster has to differ from the recorded one, or an unchanged book would not show which
  // of them it holds.
  EXPECT_NE(card["monster_data"][0]["strength"], Entry(before, kCat)["strength"]);
  EXPECT_EQ(Book(client), before);

  Become(Preset::kEmptyHanded);
  EXPECT_EQ(Book(client)["collection_data"].size(), 8u);
}

// A drawn monster goes into the book as one from a card does.
TEST_F(CollectionTest, ADrawnSpeciesEntersTheBook) {
  Become(Preset::kNewcomer);
  // Has to come before the draw, whose result would otherwise be left to chance and might hold no
  // monster.
  server->ForceOutcomes(true);  // the rarest prize, a monster
  const Json draw = client.Call("/gacha/play", {{"mst_gacha_id", 101}})["gacha_result_data"];
  ASSERT_EQ(draw.size(), 1u);
  const Json monster = draw[0]["monster_data"].at(0);
  ASSERT_NE(monster["species_id"], 1) << "the newcomer's first species is in the book already";
  // Gone again at once, it stays in the book all the same.
  client.Call("/monster/exile", One(monster["user_monster_id"]));
  // The book is searched by collection_id, not by species_id.
  const Json entry = Entry(Book(client), monster["collection_id"]);
  ASSERT_FALSE(entry.is_null());
  EXPECT_EQ(entry["species_id"], monster["species_id"]);
  EXPECT_EQ(entry["rarity"], monster["rarity"]);
  EXPECT_EQ(Book(client)["collection_data"].size(), 2u);
}

}  // namespace
}  // namespace sandbox
