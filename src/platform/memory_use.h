#pragma once

#include <cstddef>
#include <string>

namespace dovra::platform {

// Who holds the bytes that the game keeps for long, so that a report can tell where memory goes.
// Pictures are the decoded files, which are kept to be rastered again; rasters and glyphs are the
// pixels of textures.
enum class MemoryOwner { Pictures, Rasters, Glyphs, MasterData, Bundles, Sounds };
inline constexpr int kMemoryOwners = 6;

// Bytes that one object holds for an owner, counted while it lives; a copy counts them again.
class CountedBytes {
 public:
  CountedBytes() = default;
  CountedBytes(MemoryOwner owner, size_t bytes);
  CountedBytes(const CountedBytes& other) : CountedBytes(other.owner_, other.bytes_) {}
  CountedBytes(CountedBytes&& other) noexcept;
  CountedBytes& operator=(CountedBytes other) noexcept;
  ~CountedBytes();

  size_t bytes() const { return bytes_; }

 private:
  MemoryOwner owner_ = MemoryOwner::Pictures;
  size_t bytes_ = 0;
};

size_t CountedTotal(MemoryOwner owner);

// What the allocator has handed out and not had back, whoever holds it.
size_t HeapBytesInUse();

// One line: the heap in use, and each owner's part of it.
std::string MemoryReport();

// From now on the signal SIGUSR1 asks for a report on the standard output, which the next
// WriteMemoryReportIfAsked gives.
void ReportMemoryOnSignal();
void WriteMemoryReportIfAsked();

}  // namespace dovra::platform
