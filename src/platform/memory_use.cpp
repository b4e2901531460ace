/*
 * Keeps a running total of bytes for each owner: building a CountedBytes adds to it, and
 * destroying one subtracts what it still holds. A report sets these totals beside the allocator's
 * own figure. The signal handler only raises a flag, since formatting and printing are not allowed
 * inside one; the report is printed at the next poll.
 */
#include "platform/memory_use.h"

#include <malloc.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <utility>

#include "platform/format.h"

namespace dovra::platform {
namespace {

std::atomic<size_t> totals[kMemoryOwners];
volatile sig_atomic_t report_asked = 0;

void AskForReport(int) { report_asked = 1; }

double Megabytes(size_t bytes) { return double(bytes) / 1e6; }

}  // namespace

CountedBytes::CountedBytes(MemoryOwner owner, size_t bytes) : owner_(owner), bytes_(bytes) {
  totals[int(owner_)] += bytes_;
}

// The source is left with 0 bytes, so its destructor subtracts nothing and the total stays right.
CountedBytes::CountedBytes(CountedBytes&& other) noexcept
    : owner_(other.owner_), bytes_(std::exchange(other.bytes_, 0)) {}

// After the swap the parameter holds the old count, and its destructor takes that off the total.
CountedBytes& CountedBytes::operator=(CountedBytes other) noexcept {
  std::swap(owner_, other.owner_);
  std::swap(bytes_, other.bytes_);
  return *this;
}

CountedBytes::~CountedBytes() { totals[int(owner_)] -= bytes_; }

size_t CountedTotal(MemoryOwner owner) { return totals[int(owner)]; }

size_t HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  // Blocks that malloc maps on their own are counted apart, in hblkhd.
  return info.uordblks + info.hblkhd;
}

std::string MemoryReport() {
  return Format(
      "memory: heap {0:0.0} MB; pictures {1:0.0}, rasters {6:0.0}, glyphs {2:0.0}, master data "
      "{3:0.0}, bundles {4:0.0}, sounds {5:0.0}",
      Megabytes(HeapBytesInUse()), Megabytes(CountedTotal(MemoryOwner::Pictures)),
      Megabytes(CountedTotal(MemoryOwner::Glyphs)),
      Megabytes(CountedTotal(MemoryOwner::MasterData)),
      Megabytes(CountedTotal(MemoryOwner::Bundles)), Megabytes(CountedTotal(MemoryOwner::Sounds)),
      Megabytes(CountedTotal(MemoryOwner::Rasters)));
}

void ReportMemoryOnSignal() { signal(SIGUSR1, AskForReport); }

void WriteMemoryReportIfAsked() {
  if (!std::exchange(report_asked, 0)) return;
  std::printf("%s\n", MemoryReport().c_str());
  std::fflush(stdout);
}

}  // namespace dovra::platform
