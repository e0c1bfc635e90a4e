// Runs the fuzz entry without libFuzzer, for CI: over seeds built from the documented layouts,
// then over a fixed number of deterministic mutations of them. With --write-corpus DIR it writes
// the seeds as files, a starting corpus for the libFuzzer build.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{

using Bytes = std::vector<std::uint8_t>;

Bytes Datagram(std::uint8_t opcode, const Bytes& payload, std::uint8_t sequence, bool multi = false)
{
    Bytes d{'V', 'T', ' ', 'C', 't', 'r', 'l', 0};
    const std::size_t size = 16 + payload.size();
    d.push_back(static_cast<std::uint8_t>(size));
    d.push_back(static_cast<std::uint8_t>((size >> 8) | (multi ? 0x80 : 0)));
    d.insert(d.end(), {opcode, 0, sequence, 0, 0, 0});
    d.insert(d.end(), payload.begin(), payload.end());
    return d;
}

void Append(Bytes& input, const Bytes& datagram)
{
    input.push_back(static_cast<std::uint8_t>(datagram.size()));
    input.push_back(static_cast<std::uint8_t>(datagram.size() >> 8));
    input.insert(input.end(), datagram.begin(), datagram.end());
}

std::vector<Bytes> Seeds()
{
    std::vector<Bytes> seeds;
    // Current framing, 1 model report, 2 status bytes, 2 + 2 channels.
    Bytes a{0, 1, 2, 2, 2};
    Append(a, Datagram(1, {3, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0, 0xFF, 0x10}, 1));
    Append(a, Datagram(10, {1, 2, 4, 0, 0x80, 0xBB, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}, 2));
    Append(a, Datagram(10, {2, 3, 2, 0, 3, 'K', 'i', 'k', 1, 'S', 0, 0}, 3));
    Append(a, Datagram(6, {239, 254, 50, 123, 0x17, 0xDF, 0, 0}, 4));
    seeds.push_back(a);
    // A two-part block.
    Bytes b{0, 1, 0, 2, 2};
    Bytes part0{9, 0, 0x6A, 0x01, 4, 7, 0x68, 0x01};
    part0.resize(4 + 1428, 0x11);
    Bytes part1{9, 1, 0x6A, 0x01};
    part1.resize(4 + (1448 - 1428), 0x22);
    Append(b, Datagram(10, part1, 5, true));
    Append(b, Datagram(10, part0, 6, true));
    seeds.push_back(b);
    // Legacy framing and names.
    Bytes c{1 | 4, 0, 0, 1, 1};
    Append(c, Datagram(10, {2, 1, 1, 0, 1, 'A', 1, 'B'}, 1));
    Bytes lpart{3, 0, 0, 0, 2, 1, 0x02, 0x00, 1, 'A', 1, 'B'};
    Append(c, Datagram(10, lpart, 2, true));
    seeds.push_back(c);
    return seeds;
}

Bytes Mutate(const Bytes& seed, std::mt19937& rng)
{
    Bytes m = seed;
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e)
    {
        if (m.empty())
            m.push_back(0);
        const std::size_t at = rng() % m.size();
        switch (rng() % 5)
        {
        case 0:
            m[at] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            break;
        case 1:
            m[at] = static_cast<std::uint8_t>(rng());
            break;
        case 2:
            m.insert(m.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng()));
            break;
        case 3:
            m.erase(m.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        default:
            m.resize(at);
            break;
        }
    }
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    const auto seeds = Seeds();
    if (argc == 3 && std::strcmp(argv[1], "--write-corpus") == 0)
    {
        for (std::size_t i = 0; i < seeds.size(); ++i)
        {
            std::ofstream out(std::string(argv[2]) + "/seed" + std::to_string(i), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seeds[i].data()),
                      static_cast<std::streamsize>(seeds[i].size()));
        }
        return 0;
    }
    const int rounds = argc == 2 ? std::atoi(argv[1]) : 20000;
    std::mt19937 rng(20261221);
    for (const auto& s : seeds)
        LLVMFuzzerTestOneInput(s.data(), s.size());
    for (int i = 0; i < rounds; ++i)
    {
        const Bytes input = Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()], rng);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%d inputs ran\n", rounds + static_cast<int>(seeds.size()));
    return 0;
}
