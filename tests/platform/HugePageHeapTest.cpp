/*
 * Checks that heap memory obtained after AdviseMainHeap carries the kernel's huge page advice, and
 * that the heap still keeps its contents. The advice is given first, then many small objects make
 * the heap grow, and the mapping that holds the last one is looked up in /proc/self/smaps. The
 * system's huge page mode decides whether the flag is expected.
 */
#include "platform/HugePageHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The active mode is the one in brackets, as in "always [madvise] never". If the file cannot be
// read the line is empty, which counts as not madvise.
std::string ThpMode()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(file, line);
    return line;
}

struct Mapping
{
    std::string head; // the line of /proc/self/smaps that names the mapping
    std::string flags;
};

// The mapping that holds the address, as /proc/self/smaps gives it.
Mapping MappingAt(const void* address)
{
    const auto target = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    Mapping found;
    while (std::getline(smaps, line))
    {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream head(line);
        // Only a header line such as "5000-6000 rw-p" parses as hex, dash, hex. An attribute such
        // as "AnonHugePages:" starts with a hex digit too, but fails at the letters after it.
        if (head >> std::hex >> start >> dash >> end && dash == '-')
        {
            // The next header ends the search, so flags of a later mapping are never taken for
            // this one.
            if (!found.head.empty())
                break;
            if (start <= target && target < end)
                found.head = line;
        }
        else if (!found.head.empty() && line.starts_with("VmFlags:"))
        {
            found.flags = line;
        }
    }
    return found;
}

// Spaces on both sides make it match whole flags only; the one appended lets the last flag match.
bool HasFlag(const std::string& flags, const char* flag)
{
    return (flags + " ").find(std::string(" ") + flag + " ") != std::string::npos;
}

TEST(HugePageHeap, ObjectsMadeAfterwardsLandOnAdvisedMemoryAndTheHeapStillServes)
{
    Platform::HugePageHeap::AdviseMainHeap();

    // Many small objects, as a large show makes them, then given back and made again.
    std::vector<std::unique_ptr<char[]>> objects;
    // 20,000 times 200 bytes is 4 MB, made of objects small enough to come from the main heap.
    for (int i = 0; i < 20'000; ++i)
    {
        objects.push_back(std::make_unique<char[]>(200));
        std::memset(objects.back().get(), i & 0xFF, 200);
    }
    const Mapping mapping = MappingAt(objects.back().get());
    for (int i = 0; i < 20'000; i += 2)
        objects[static_cast<std::size_t>(i)] = std::make_unique<char[]>(300);
    // Odd objects were not replaced and must keep their bytes: 19,999 & 0xFF is 31.
    EXPECT_EQ(objects[1][199], 1);
    EXPECT_EQ(objects[19'999][0], static_cast<char>(19'999 & 0xFF));

    ASSERT_FALSE(mapping.flags.empty());
    // A sanitizer's allocator keeps its objects in mappings of its own.
    if (!mapping.head.ends_with("[heap]"))
        GTEST_SKIP() << "the allocator does not use the main heap: " << mapping.head;
    if (ThpMode().find("[madvise]") != std::string::npos)
        EXPECT_TRUE(HasFlag(mapping.flags, "hg")) << mapping.flags;
    else
        EXPECT_FALSE(HasFlag(mapping.flags, "hg")) << mapping.flags;
}

} // namespace
