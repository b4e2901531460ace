#include <algorithm>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"

namespace sandbox {
namespace {

// The book has numbers for the species yet to come, which show as unknown.
constexpr int kBookNumbers = 30;

}  // namespace

void Collect(World& world, const Monster& monster) {
  auto& book = world.collection;
  if (Find(book, &Monster::collection_id, monster.collection_id)) return;
  book.insert(std::ranges::upper_bound(book, monster.collection_id, {}, &Monster::collection_id),
              monster);
}

const std::vector<Monster>& ReadCollection(Game game) {
  // Accounts older than the book have their monsters entered now.
  for (const Monster& monster : game.world.monsters) Collect(game.world, monster);
  return game.world.collection;
}

int CollectionSize(const Master& master) {
  int size = kBookNumbers;
  for (const MstSpecies& species : master.species) size = std::max(size, species.id);
  return size;
}

}  // namespace sandbox
