/*
 * Replaces the program's global new and delete with malloc and free so that allocations can be
 * counted, then expects a depth-4 think followed by a depth-3 perft on the second listed position
 * to allocate nothing while still searching nodes. The counting flag is raised only around those
 * two calls, so the harness's own setup may allocate freely.
 */
#include "tests/engine/CpwPositions.h"
#include "tests/engine/EngineHarness.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the global allocations of this test program while a flag is up.
namespace {

std::atomic<bool> Counting{false};
std::atomic<int> Allocations{0};

void* Allocate(std::size_t size) {
  if (Counting) ++Allocations;
  // A zero-size request asks malloc for one byte, since malloc(0) may return null and would then
  // throw here.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(NoAllocationTest, ThinkAndPerftAllocateNothing) {
  TEngineHarness harness;
  harness.Set(CpwPositions[1].Placement, true, CpwPositions[1].Castling);
  harness.SearchDepth = 4;
  Allocations = 0;
  Counting = true;
  harness.Think();
  harness.Engine->Board().Perft(3);
  Counting = false;
  EXPECT_EQ(Allocations, 0);
  EXPECT_GT(harness.Engine->Nodes(), 0u);
}

}  // namespace
