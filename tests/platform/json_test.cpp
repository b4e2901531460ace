/*
 * Checks how JSON text and plain structs turn into each other, and what odd or broken text leads
 * to. A struct hands its members to a visitor in Fields, so one list of names serves both ReadJson
 * and WriteJson, and AfterRead then derives values that are never in the text. Several cases read
 * a Bag and write it again, so that one string comparison covers all its listed fields.
 */
#include "platform/json.h"

#include <gmock/gmock.h>

#include "platform/ordered_map.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

enum class Kind { kPlain, kRare };

struct Stack {
  int num = 1;
  int doubled = 0;

  void Fields(auto& field) { field("num", num); }
  void AfterRead() { doubled = num * 2; }
};

struct Bag {
  int id = 7;
  int64_t money = 0;
  uint32_t crc = 0;
  float weight = 0;
  bool open = false;
  std::string name = "bag";
  Kind kind = Kind::kPlain;
  std::vector<std::shared_ptr<Stack>> stacks;
  std::optional<std::vector<int>> marks;
  std::optional<Stack> spare;
  int total = 0;

  void Fields(auto& field) {
    field("id", id);
    field("money", money);
    field("crc", crc);
    field("weight", weight);
    field("open", open);
    field("name", name);
    field("kind", kind);
    field("stacks", stacks);
    field("marks", marks);
    field("spare", spare);
  }
  void AfterRead() {
    // Relies on the hooks of the inner stacks having run: nums 2 and 3 give 4 + 6 = 10, where
    // unset values would give 0.
    for (const auto& stack : stacks) total += stack->doubled;
  }
};

TEST(Json, WritesWhatItReads) {
  // The money value is 2^53 + 1, which a double cannot hold, so it must not pass through one.
  const std::string text =
      R"({"id":-3,"money":9007199254740993,"crc":4294967295,"weight":0.1,"open":true,)"
      R"("name":"袋\"\\\n\u0001[","kind":1,"stacks":[{"num":2},{"num":3}],"marks":[],"spare":{"num":4}})";
  const Bag bag = ReadJson<Bag>(text);
  EXPECT_EQ(bag.name, "袋\"\\\n\x01[");
  EXPECT_EQ(bag.total, 10) << "inner hooks run first";
  EXPECT_EQ(WriteJson(bag), text);
  EXPECT_EQ(WriteJson(std::string("a\xFF")), "\"a\uFFFD\"");
}

TEST(Json, AbsentAndNullKeepDefaultsAndKeysComeInAnyOrder) {
  // The unknown key is skipped, the null in stacks adds no entry, and {} adds a Stack with its
  // default num. Optionals without a value are left out when writing.
  const Bag bag = ReadJson<Bag>(
      R"({"kind":1,"new":[{}],"name":null,"marks":null,"money":5,"stacks":[null,{}]})");
  EXPECT_EQ(
      WriteJson(bag),
      R"({"id":7,"money":5,"crc":0,"weight":0,"open":false,"name":"bag","kind":1,"stacks":[{"num":1}]})");
}

// Many keys of the master tables share their length and all but their last bytes.
struct Prices {
  int purchase_zec = 0;
  int purchase_vel = 0;
  int mst_furniture_item_id = 0;
  int a = 0;

  void Fields(auto& field) {
    field("purchase_zec", purchase_zec);
    field("purchase_vel", purchase_vel);
    field("mst_furniture_item_id", mst_furniture_item_id);
    field("a", a);
  }
};

TEST(Json, TellsApartKeysThatDifferOnlyInTheirLastBytes) {
  // The keys with the value 9 are near twins of real fields and must not land in them.
  const Prices prices = ReadJson<Prices>(
      R"({"mst_furniture_item_ix":9,"purchase_vel":2,"b":9,"purchase_zeq":9,"purchase_zec":1,)"
      R"("mst_furniture_item_id":3,"a":4})");
  EXPECT_EQ(prices.purchase_zec, 1);
  EXPECT_EQ(prices.purchase_vel, 2);
  EXPECT_EQ(prices.mst_furniture_item_id, 3);
  EXPECT_EQ(prices.a, 4);
}

TEST(Json, AcceptsTheWaysInWhichServersWriteValues) {
  // An empty string counts as no value, so id stays 7, while {} and [] do set marks and spare.
  const Bag bag = ReadJson<Bag>(
      "\xEF\xBB\xBF"
      R"({"id":"","money":"9007199254740993","crc":2.0,"weight":"1.5","open":"1","name":12,"marks":{},"spare":[]})");
  EXPECT_EQ(WriteJson(bag),
            R"({"id":7,"money":9007199254740993,"crc":2,"weight":1.5,"open":true,"name":"12",)"
            R"("kind":0,"stacks":[],"marks":[],"spare":{"num":1}})");
}

TEST(Json, RefusesBadTextsWithAReason) {
  // 2147483648 is one more than an int holds. The deep nesting sits under an unknown key, so the
  // limit holds for skipped values too.
  const std::pair<std::string, std::string> cases[] = {
      {"", "empty"},
      {"null", "null"},
      {"[1]", "an object"},
      {R"({"id":1,"stacks":[{"num")", "JSON"},
      {"{\"name\":\"\xFF\"}", "UTF-8"},
      {R"({"new":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "deep"},
      {R"({"id":2147483648})", "\"id\""},
      {R"({"money":1e30})", "\"money\""},
      {R"({"crc":-1})", "\"crc\""},
      {R"({"weight":"nan"})", "\"weight\""},
      {R"({"stacks":[{"num":"many"}]})", "\"num\""},
      {R"({"marks":3})", "\"marks\""},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(TryReadJson<Bag>(text, &error)) << text.substr(0, 40);
    EXPECT_THAT(error, HasSubstr(reason));
  }
}

TEST(JsonView, WalksAnUnknownShape) {
  const JsonDocument document(R"({"tracks":{"y":[8,0.5,"hold"],"x":[]}})");
  const auto tracks = document.root()["tracks"].Members();
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].first, "y");
  EXPECT_EQ(tracks[0].second.Elements().at(2).AsText(), "hold");
  // A missing member gives a view that can be indexed further; the fallback comes out at the end.
  EXPECT_EQ(document.root()["no"]["such"].AsFloat(2), 2);
}

TEST(OrderedMap, KeepsInsertionOrderAndCopiesAreIndependent) {
  OrderedMap<int, std::string> map = {{3, "c"}, {1, "a"}, {2, "b"}};
  EXPECT_FALSE(map.Add(3, "again"));
  auto copy = map;
  // Erasing 3 and adding it again moves it to the end, while assigning to the present key 1 keeps
  // its place.
  copy.erase(3);
  copy[3] = "last";
  copy[1] = "changed";
  EXPECT_THAT(map, ElementsAre(Pair(3, "c"), Pair(1, "a"), Pair(2, "b")));
  EXPECT_THAT(copy, ElementsAre(Pair(1, "changed"), Pair(2, "b"), Pair(3, "last")));
}

}  // namespace
}  // namespace dovra
