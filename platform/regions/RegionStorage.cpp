// Region storage blocks, kept per thread between regions.
//
// A run of frames builds and frees regions of much the same sizes every few milliseconds. Handed
// back to the C library, the larger blocks are returned to the system and faulted in again on the
// next frame; kept here instead, the same few blocks serve frame after frame.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/regions/RegionBands.h"

namespace {

constexpr int kKeptBlocks = 8;
// Blocks past this many boxes (16 MB) go back to the C library at once.
constexpr long kMostKeptBoxes = 1L << 20;

size_t BlockBytes(long capacity) {
  return sizeof(pixman_region32_data_t) + sizeof(pixman_box32_t) * capacity;
}

// The blocks this thread has kept. Whether the cache still exists is a plain flag, which stays
// readable while a thread's other objects are destroyed (a region may die after the cache).
enum class CacheState { Unused, Open, Closed };
thread_local CacheState tCacheState = CacheState::Unused;

class StorageCache {
 public:
  StorageCache() { tCacheState = CacheState::Open; }
  ~StorageCache() {
    tCacheState = CacheState::Closed;
    for (int i = 0; i < FCount; ++i) std::free(FBlocks[i]);
  }
  // The smallest kept block of at least `capacity` boxes that does not waste too much.
  pixman_region32_data_t* Take(long capacity) {
    int best = -1;
    for (int i = 0; i < FCount; ++i) {
      const long size = FBlocks[i]->size;
      if (size >= capacity && size <= 4 * capacity + 256 &&
          (best < 0 || size < FBlocks[best]->size)) {
        best = i;
      }
    }
    if (best < 0) return nullptr;
    pixman_region32_data_t* block = FBlocks[best];
    FBlocks[best] = FBlocks[--FCount];
    return block;
  }
  // Keeps the block, or gives back the smallest block when all places are taken.
  void Keep(pixman_region32_data_t* block) {
    if (block->size > kMostKeptBoxes) return std::free(block);
    if (FCount == kKeptBlocks) {
      int smallest = 0;
      for (int i = 1; i < FCount; ++i) {
        if (FBlocks[i]->size < FBlocks[smallest]->size) smallest = i;
      }
      if (FBlocks[smallest]->size >= block->size) return std::free(block);
      std::free(FBlocks[smallest]);
      FBlocks[smallest] = block;
      return;
    }
    FBlocks[FCount++] = block;
  }

 private:
  pixman_region32_data_t* FBlocks[kKeptBlocks] = {};
  int FCount = 0;
};

StorageCache* Cache() {
  if (tCacheState == CacheState::Closed) return nullptr;
  thread_local StorageCache cache;
  return &cache;
}

}  // namespace

pixman_region32_data_t* AllocateStorage(long capacity) {
  StorageCache* cache = Cache();
  pixman_region32_data_t* data = cache ? cache->Take(capacity) : nullptr;
  if (!data) {
    data = static_cast<pixman_region32_data_t*>(std::malloc(BlockBytes(capacity)));
    if (!data) throw std::bad_alloc();
    data->size = capacity;
  }
  data->numRects = 0;
  return data;
}

void ReleaseStorage(pixman_region32_data_t* data) {
  if (!data) return;
  if (StorageCache* cache = Cache()) return cache->Keep(data);
  std::free(data);
}

void ReleaseStorage(pixman_region32_t* r) {
  // pixman's shared empty and broken regions point at static data of size 0.
  if (r->data && r->data->size > 0) ReleaseStorage(r->data);
  r->data = nullptr;
}

Region AdoptStorage(pixman_region32_data_t* data, long count, const pixman_box32_t& extents) {
  pixman_region32_t r;
  if (count <= 1) {  // pixman keeps a single box, or none, without storage
    if (count == 1) {
      pixman_region32_init_with_extents(&r, &extents);
    } else {
      pixman_region32_init(&r);
    }
    ReleaseStorage(data);
    return RegionAccess::Adopt(std::move(r));
  }
  data->numRects = count;
  r.extents = extents;
  r.data = data;
  return RegionAccess::Adopt(std::move(r));
}
