#pragma once
// An invariant of a fuzz entry: a failure prints what was expected and aborts, which libFuzzer
// reports as a crash (keeping the input) and the replay test as a failure.
#include <cstdio>
#include <cstdlib>

namespace Fuzz
{

inline void Check(bool holds, const char* expected)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz invariant failed: %s\n", expected);
    std::abort();
}

} // namespace Fuzz
