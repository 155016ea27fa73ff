#pragma once
/// @file HugePages.h

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

/// Asks for large pages under a large buffer before it is first written:
/// a few hundred megabytes in 4 KiB page faults cost more than parsing them,
/// and a whole image in them more than painting it.
inline void AdviseHugePages(void* data, std::size_t bytes)
{
    constexpr std::uintptr_t kHuge = 2u << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}
