#include "platform/HugePageHeap.h"

#include "platform/KernelFile.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
// Far more than the top holds free once the window is up (malloc keeps little more than its
// default pad there).
constexpr std::size_t cMaxBlocks = 256;

// Under "always" the heap has huge pages already; under "never" nothing can give them.
bool GrantedOnRequest()
{
    return ReadKernelFile("/sys/kernel/mm/transparent_hugepage/enabled").value_or("").find("[madvise]") !=
           std::string::npos;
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
    if (!GrantedOnRequest() || ::mallopt(M_TOP_PAD, static_cast<int>(cReserve)) == 0)
        return;
    // What the heap holds already stays on small pages: reading where it starts would cost more
    // system calls than its few megabytes are worth.
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(::sbrk(0)) & ~(pageSize - 1);
    GrowByReserve();
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0));
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

} // namespace Platform::HugePageHeap
