// Reading a master file of 8 MB into records should cost at most 3 times the bare parse.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "platform/json.h"
#include "stopwatch.h"

namespace dovra {
namespace {

// MasterText fills this aggregate by position, so a reordered member would take another's value,
// and between two ints the compiler would not object.
struct Item {
  int id = 0;
  std::string name;
  int mst_item_category_id = 0;
  int mst_item_sub_category_id = 0;
  int rarity = 0;
  int sale_price = 0;
  bool send_flg = false;
  std::string description;
  std::string reg_date;

  // Writing and reading both take their keys from this list, so the generated text always matches
  // what is read back.
  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("mst_item_category_id", mst_item_category_id);
    field("mst_item_sub_category_id", mst_item_sub_category_id);
    field("rarity", rarity);
    field("sale_price", sale_price);
    field("send_flg", send_flg);
    field("description", description);
    field("reg_date", reg_date);
  }
};

using Table = std::vector<std::shared_ptr<Item>>;

std::string MasterText() {
  Table table;
  // The small remainders repeat while id and price differ: id 30 gets category 2, subcategory 4,
  // rarity 0 and price 90.
  for (int id = 0; id < 33'000; ++id) {
    table.push_back(std::make_shared<Item>(Item{id, "まかいパン", id % 7, id % 26, id % 5, id * 3,
                                                true, "魔界の小麦で焼いた、ふかふかのパン。",
                                                "2024-06-10 12:00:00"}));
  }
  return WriteJson(table);
}

void ReadMaster(benchmark::State& state) {
  const std::string text = MasterText();
  double bare = 0, records = 0;
  for (auto _ : state) {
    // The parser is made inside the timed part, so the bare figure includes allocating its
    // buffers.
    bare += SecondsOf([&] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(text).error());
    });
    // Declared outside the timed call, so freeing the 33,000 records is not counted.
    Table table;
    const double seconds = SecondsOf([&] { table = ReadJson<Table>(text); });
    // Only the record reading is reported as the iteration's time; the bare parse enters through
    // the ratio alone.
    state.SetIterationTime(seconds);
    records += seconds;
  }
  state.counters["megabytes"] = text.size() / 1e6;
  // Both sums cover the same iterations: 0.5 s of records over 0.2 s bare gives 2.5.
  state.counters["times_bare_parse"] = records / bare;
}
// Without UseManualTime the time set in the loop would be ignored.
BENCHMARK(ReadMaster)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovra
