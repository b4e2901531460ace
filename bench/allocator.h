#pragma once

#include <malloc.h>

#include <climits>

namespace dovra {

// Left alone, malloc recycles the buffers of the small load and maps those of the large one anew,
// and the page faults swamp the comparison. Fresh memory is what the game's one load meets;
// recycled memory shows the computing alone.
inline void SetAllocator(bool fresh_memory) {
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_MMAP_MAX, fresh_memory ? 65536 : 0);
  mallopt(M_TRIM_THRESHOLD, fresh_memory ? 0 : INT_MAX);
}

}  // namespace dovra
