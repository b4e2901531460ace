/*
 * Moves the collection from the list it arrives in to a map by id, refusing duplicates.
 */
#include "net/trn/collection.h"

#include "platform/data_error.h"

namespace dovra::trn {

void MonsterCollectionData::AfterRead() {
  for (const auto& entry : collection_data) {
    // Add returns false for an id already present, so ids 4, 9, 4 throw at the third entry.
    if (!by_id_.Add(entry->id, entry)) {
      throw DataError("the collection lists " + std::to_string(entry->id) + " twice");
    }
  }
  collection_data.clear();
}

}  // namespace dovra::trn
