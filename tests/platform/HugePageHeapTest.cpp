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

std::string ThpMode()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(file, line);
    return line;
}

// The flags of the mapping that holds the address, as /proc/self/smaps gives them.
std::string FlagsOfMappingAt(const void* address)
{
    const auto target = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line))
    {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> start >> dash >> end && dash == '-')
            inside = start <= target && target < end;
        else if (inside && line.starts_with("VmFlags:"))
            return line;
    }
    return {};
}

bool HasFlag(const std::string& flags, const char* flag)
{
    return (flags + " ").find(std::string(" ") + flag + " ") != std::string::npos;
}

TEST(HugePageHeap, ObjectsMadeAfterwardsLandOnAdvisedMemoryAndTheHeapStillServes)
{
    Platform::HugePageHeap::AdviseMainHeap();

    // Many small objects, as a large show makes them, then given back and made again.
    std::vector<std::unique_ptr<char[]>> objects;
    for (int i = 0; i < 20'000; ++i)
    {
        objects.emplace_back(new char[200]);
        std::memset(objects.back().get(), i & 0xFF, 200);
    }
    const std::string flags = FlagsOfMappingAt(objects.back().get());
    for (int i = 0; i < 20'000; i += 2)
        objects[static_cast<std::size_t>(i)].reset(new char[300]);
    EXPECT_EQ(objects[1][199], 1);
    EXPECT_EQ(objects[19'999][0], static_cast<char>(19'999 & 0xFF));

    ASSERT_FALSE(flags.empty());
    if (ThpMode().find("[madvise]") != std::string::npos)
        EXPECT_TRUE(HasFlag(flags, "hg")) << flags;
    else
        EXPECT_FALSE(HasFlag(flags, "hg")) << flags;
}

} // namespace
