/*
 * Passes the sha256 member of CryptoLibrary to the EvpDigest template, sized from Digest.
 */
#include "platform/Sha256.h"

#include "platform/EvpDigest.h"

namespace Platform
{

Sha256::Digest Sha256::Compute(std::span<const std::uint8_t> data)
{
    return EvpDigest<std::tuple_size_v<Digest>>(&CryptoLibrary::sha256, data, "SHA-256");
}

} // namespace Platform
