#include "Engine/Platform/LargePages.h"

#ifdef __linux__
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <malloc.h>
#include <sys/mman.h>
#endif

namespace Engine {

#ifdef __linux__
namespace {

constexpr std::uintmax_t largePage = 2 << 20;
constexpr int keptTop = 1 << 20;  // the driver's churn, and no more: what is kept counts in the peak

#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25;  // Linux 6.1 and later; older ones refuse it, which is harmless
#endif

}  // namespace

void PutHeapOnLargePages() {
    // The GL driver takes and frees blocks of some 64 KB in every draw. Left to itself, the allocator would
    // hand the heap's free top back to the system each time and have it faulted in afresh, zeroed, a
    // few dozen times a frame.
    mallopt(M_TRIM_THRESHOLD, keptTop);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with("[heap]")) continue;
        std::uintmax_t begin = 0;
        std::uintmax_t end = 0;
        if (std::sscanf(line.c_str(), "%jx-%jx", &begin, &end) != 2) continue;
        // Only whole large pages: a range that is not aligned would take in what lies beside the heap.
        begin = (begin + largePage - 1) & ~(largePage - 1);
        end &= ~(largePage - 1);
        if (end <= begin) continue;
        void* const start = reinterpret_cast<void*>(static_cast<std::uintptr_t>(begin));
        // Where they are not offered, the calls fail and the heap stays as it is.
        madvise(start, end - begin, MADV_HUGEPAGE);
        madvise(start, end - begin, MADV_COLLAPSE);
    }
}
#else
void PutHeapOnLargePages() {}
#endif

}  // namespace Engine
