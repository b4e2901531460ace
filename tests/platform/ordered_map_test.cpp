/*
 * Checks that OrderedMap walks its entries in the order of insertion, finds keys of all sorts, and
 * keeps values at fixed addresses. Walk turns a map into a vector for comparison and tests the
 * backward links on the way. The later tests cover ownership: what a move hands over, what a copy
 * shares, and which memory resource a map and the maps inside it use.
 */
#include "platform/ordered_map.h"

#include <gmock/gmock.h>

#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

namespace dovra {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

template <class Key, class Value>
std::vector<std::pair<Key, Value>> Walk(const OrderedMap<Key, Value>& map) {
  std::vector<std::pair<Key, Value>> entries;
  for (const auto& [key, value] : map) entries.emplace_back(key, value);
  // Backwards as well, so that both ends of the order are checked.
  auto entry = map.end();
  // The map's iterator starts at the end and is stepped back before each read, as end() itself has
  // no entry.
  for (auto at = entries.rbegin(); at != entries.rend(); ++at)
    EXPECT_EQ((--entry)->first, at->first);
  // After as many steps back as there were forward, nothing may be left before the first entry.
  EXPECT_EQ(entry, map.begin());
  return entries;
}

TEST(OrderedMapTest, KeepsTheOrderOfInsertionWhateverTheKeys) {
  OrderedMap<int, std::string> map;
  for (const int key : {5, 9, 1, 7, 3}) map[key] = std::to_string(key);
  EXPECT_FALSE(map.Add(7, "again"));
  EXPECT_TRUE(map.erase(1));
  EXPECT_FALSE(map.erase(1));
  EXPECT_TRUE(map.Add(1, "back"));
  // Changing a present value keeps its place, unlike key 1, which was erased and so comes back
  // last.
  map[9] += "!";
  EXPECT_THAT(Walk(map), ElementsAre(Pair(5, "5"), Pair(9, "9!"), Pair(7, "7"), Pair(3, "3"),
                                     Pair(1, "back")));
  // Get returns the fallback without inserting the key; the size on the next line would show it.
  EXPECT_EQ(map.Get(4, "none"), "none");
  EXPECT_EQ(map.size(), 5u);
}

TEST(OrderedMapTest, FindsTextKeysOfEveryLength) {
  const std::vector<std::string> keys = {"2_10_0", "2_9_0", "", "2_100_0", "b", "a", "2_11_0"};
  OrderedMap<std::string, int> map;
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_TRUE(map.Add(keys[i], int(i)));
  for (size_t i = 0; i < keys.size(); ++i) {
    // A refused Add must leave the old value, or the lookup below would find -1.
    EXPECT_FALSE(map.Add(keys[i], -1));
    EXPECT_EQ(map.Get(keys[i], -1), int(i)) << keys[i];
  }
  EXPECT_FALSE(map.contains("2_1_0"));
  std::vector<std::string> walked;
  for (const auto& [key, value] : map) walked.push_back(key);
  EXPECT_EQ(walked, keys);
}

TEST(OrderedMapTest, ValuesStayWhereTheyAreThroughInsertsErasesAndMoves) {
  OrderedMap<std::string, std::unique_ptr<int>> map;
  map["b"] = std::make_unique<int>(2);
  // Points at the value inside the map, not at the int, so it shows whether the entry itself stays
  // put.
  std::unique_ptr<int>* kept = map.Find("b");
  for (const char* key : {"a", "c", "d"}) map[key] = std::make_unique<int>(0);
  map.erase("a");
  map.erase("d");

  OrderedMap<std::string, std::unique_ptr<int>> moved(std::move(map));
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.begin(), map.end());
  EXPECT_EQ(moved.Find("b"), kept);

  OrderedMap<std::string, std::unique_ptr<int>> assigned;
  assigned["z"] = nullptr;
  // The old entry "z" is dropped and the entries of the source are taken over whole, so the
  // pointer still holds.
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Find("b"), kept);
  EXPECT_FALSE(assigned.contains("z"));
  assigned["e"] = nullptr;
  std::vector<std::string> keys;
  for (const auto& entry : assigned) keys.push_back(entry.first);
  EXPECT_THAT(keys, ElementsAre("b", "c", "e"));

  // The moved-from map is empty and usable.
  map["x"] = nullptr;
  EXPECT_EQ(map.size(), 1u);
}

TEST(OrderedMapTest, CopiesAreApartFromTheOriginal) {
  OrderedMap<int, int> map{{3, 30}, {1, 10}, {2, 20}};
  OrderedMap<int, int> copy = map;
  copy[1] = 11;
  copy.erase(3);
  const auto& same = map;
  // Assigns the map to itself; clearing the target before copying would lose the entries.
  map = same;
  EXPECT_THAT(Walk(map), ElementsAre(Pair(3, 30), Pair(1, 10), Pair(2, 20)));
  EXPECT_THAT(Walk(copy), ElementsAre(Pair(1, 11), Pair(2, 20)));
  copy.clear();
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(copy.begin(), copy.end());
}

TEST(OrderedMapTest, AMapInAnArenaKeepsItAndGivesItToTheMapsItHolds) {
  // Declared before the map, so that it is destroyed after it; the entries live in its memory.
  std::pmr::monotonic_buffer_resource arena;
  using Inner = OrderedMap<int, std::string>;
  OrderedMap<int, Inner> map(&arena);
  map[2][20] = "a";
  // The Inner given here is built on the default resource, yet the one stored must use the arena.
  EXPECT_TRUE(map.Add(1, Inner{{10, "b"}}));
  for (const auto& [key, inner] : map) EXPECT_EQ(inner.get_allocator().resource(), &arena) << key;

  // Entries from a map on the default resource move over one by one, in their order.
  OrderedMap<int, Inner> outside;
  outside[5][50] = "c";
  outside[3][30] = "d";
  map = std::move(outside);
  // Assignment replaces the entries but not the resource, so nodes from another resource cannot
  // simply be adopted.
  EXPECT_EQ(map.get_allocator().resource(), &arena);
  EXPECT_TRUE(outside.empty());
  std::vector<std::pair<int, int>> walked;
  for (const auto& [key, inner] : map) {
    EXPECT_EQ(inner.get_allocator().resource(), &arena);
    for (const auto& entry : inner) walked.emplace_back(key, entry.first);
  }
  EXPECT_THAT(walked, ElementsAre(Pair(5, 50), Pair(3, 30)));

  // A copy is the caller's own, on the default resource.
  const OrderedMap<int, Inner> copy = map;
  EXPECT_EQ(copy.get_allocator().resource(), std::pmr::get_default_resource());
  EXPECT_EQ(copy.Find(3)->Get(30), "d");
}

}  // namespace
}  // namespace dovra
