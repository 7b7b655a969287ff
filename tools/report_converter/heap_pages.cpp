// SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace punchtally {

namespace {

constexpr std::uintptr_t LARGE_PAGE = std::uintptr_t{2} << 20;
// Room for the rows of a report of a few hundred thousand lines; a larger
// report grows the heap further in small pages, as without this.
constexpr std::size_t HEAP_ROOM = std::size_t{256} << 20;
// Blocks up to this size (a summary's list of shifts, a document's text)
// come from the heap too, instead of from mappings of their own in small
// pages.
constexpr int LARGEST_HEAP_BLOCK = 32 << 20;

}  // namespace

// A large report makes a block of a few dozen bytes per punch line (a name
// longer than a string holds inline) and lists of megabytes. In a virtual
// machine, the fault of each fresh 4 KiB page they touch costs more than
// reading the lines: about a third of the converter's time. Pages of 2 MiB
// fault once each. The kernel gives them only to memory that asks for them,
// and the C library asks only where told to by its environment, so the heap
// is grown here once, by room enough, and that room asks. Blocks are not given
// back to the system between steps, so the room stays.
void use_large_heap_pages() {
  mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(HEAP_ROOM));
  mallopt(M_TOP_PAD, static_cast<int>(HEAP_ROOM));
  // A block larger than what the heap has left makes it grow by the room.
  void* const first = std::malloc(LARGE_PAGE);
  if (first == nullptr) return;
  const auto begin = (reinterpret_cast<std::uintptr_t>(first) + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) / LARGE_PAGE * LARGE_PAGE;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  std::free(first);
}

}  // namespace punchtally
