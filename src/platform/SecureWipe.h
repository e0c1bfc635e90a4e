#pragma once
// Overwrites a secret in memory with zeros in a way the compiler does not drop as a dead store.
#include <cstddef>
#include <cstring>

namespace Platform
{

inline void SecureWipe(void* data, std::size_t size)
{
    ::explicit_bzero(data, size);
}

} // namespace Platform
