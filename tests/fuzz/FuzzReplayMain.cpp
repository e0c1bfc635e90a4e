// Runs a fuzz entry without libFuzzer, in every build: each file of the corpus folders (or the
// single files) given, in name order, then a number of deterministic mutations of them.
//   <program>_replay [--rounds N] PATH...
// A failed invariant aborts, so the test fails with the entry's message.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz entry this main is linked with; its return value is ignored, since failures
// abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives no bytes and runs as an empty input.
Bytes ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Folders are not searched deeper, and a path that is no folder is taken as a file without a look
// at whether it exists.
std::vector<std::filesystem::path> Inputs(const std::vector<std::string>& paths)
{
    std::vector<std::filesystem::path> files;
    for (const auto& path : paths)
    {
        if (!std::filesystem::is_directory(path))
        {
            files.emplace_back(path);
            continue;
        }
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(path))
        {
            if (entry.is_regular_file())
                found.push_back(entry.path());
        }
        // Directory order is unspecified. Sorting fixes which seed each mutation round gets; the
        // arguments keep their own order.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

// Applies one to eight edits to a copy of the seed, each at a random position of the bytes as the
// edit before left them. The result may be empty.
Bytes Mutate(const Bytes& seed, std::mt19937& rng)
{
    Bytes m = seed;
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e)
    {
        // An erase or a cut may have emptied the input, and the remainder by m.size() below needs
        // at least one byte.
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
            // Cuts the input before position at, so it always gets shorter; at 0 nothing is left.
            m.resize(at);
            break;
        }
    }
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    long rounds = 0;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i)
    {
        // As the last argument, without a number behind it, --rounds is taken as a path.
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::atol(argv[++i]);
        else
            paths.emplace_back(argv[i]);
    }
    const auto files = Inputs(paths);
    if (files.empty())
    {
        std::fprintf(stderr, "no corpus files found\n");
        return 1;
    }
    std::vector<Bytes> inputs;
    for (const auto& file : files)
    {
        inputs.push_back(ReadFile(file));
        LLVMFuzzerTestOneInput(inputs.back().data(), inputs.back().size());
    }
    // The fixed seed and the generator's standardised sequence make a failing round repeat with
    // the same corpus; more rounds only add to the earlier ones.
    std::mt19937 rng(20261221);
    for (long i = 0; i < rounds; ++i)
    {
        // Seeds take turns: with three files, round 4 mutates the second.
        const Bytes input = Mutate(inputs[static_cast<std::size_t>(i) % inputs.size()], rng);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%zu corpus files and %ld mutations ran\n", files.size(), rounds);
    return 0;
}
