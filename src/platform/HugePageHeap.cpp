#include "platform/HugePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Platform::HugePageHeap
{
namespace
{

// Room for some hundreds of open devices before the heap grows past what was asked for; it is
// address space only until touched.
constexpr std::size_t cReserve = std::size_t{256} << 20;
// Below malloc's threshold for a mapping of its own, so each block comes from the heap's top.
constexpr std::size_t cBlock = std::size_t{64} << 10;
constexpr std::size_t cMaxBlocks = 2048;

// Under "always" the heap has huge pages already; under "never" nothing can give them.
bool GrantedOnRequest()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(file, line) && line.find("[madvise]") != std::string::npos;
}

// The first address of the main heap, from the process's own map; 0 where it has none.
std::uintptr_t HeapStart()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        if (!line.ends_with("[heap]"))
            continue;
        std::uintptr_t start = 0;
        const auto dash = line.find('-');
        if (dash == std::string::npos ||
            std::from_chars(line.data(), line.data() + dash, start, 16).ec != std::errc())
            return 0;
        return start;
    }
    return 0;
}

// Makes malloc grow the main heap now, so the reserve exists to be advised: blocks are taken
// from the top until the break moves, then given back (they stay part of the top).
void GrowByReserve()
{
    const void* before = ::sbrk(0);
    // Volatile, so the compiler keeps the allocations it could otherwise prove unused.
    std::array<void* volatile, cMaxBlocks> blocks{};
    std::size_t taken = 0;
    while (taken < blocks.size() && ::sbrk(0) == before)
    {
        void* block = std::malloc(cBlock);
        if (block == nullptr)
            break;
        blocks[taken++] = block;
    }
    for (std::size_t i = 0; i < taken; ++i)
        std::free(blocks[i]);
}

} // namespace

void AdviseMainHeap()
{
    if (!GrantedOnRequest())
        return;
    const std::uintptr_t start = HeapStart();
    if (start == 0 || ::mallopt(M_TOP_PAD, static_cast<int>(cReserve)) == 0)
        return;
    GrowByReserve();
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

} // namespace Platform::HugePageHeap
