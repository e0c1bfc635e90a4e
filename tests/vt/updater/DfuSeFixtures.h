#pragma once
// The DfuSe files made by dfu-util's tools at build time (fixtures/make_dfuse_fixtures.py).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace UpdaterTests
{

// The bytes of fixture <name>.dfu; none when the fixtures could not be made.
inline std::optional<std::vector<std::uint8_t>> DfuSeFixture(const std::string& name)
{
    const std::filesystem::path path = std::filesystem::path(TC_DFUSE_FIXTURES) / (name + ".dfu");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The data the fixture script fills an element with.
inline std::vector<std::uint8_t> FixturePattern(std::size_t size, unsigned seed)
{
    std::vector<std::uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i)
        data[i] = static_cast<std::uint8_t>((seed + i * 13) & 0xFF);
    return data;
}

} // namespace UpdaterTests

#define UPDATER_FIXTURE_OR_SKIP(var, name)                                                                   \
    const auto var##Bytes = UpdaterTests::DfuSeFixture(name);                                                \
    if (!var##Bytes)                                                                                         \
        GTEST_SKIP() << "no DfuSe fixtures: dfu-util's tools are missing (scripts/install-deps adds them)";  \
    const auto& var = *var##Bytes
