#pragma once
// A password protector for records whose passwords are empty: it is never asked for a real
// secret.
#include "platform/IDataProtector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace TestSupport
{

class PlainProtector final : public Platform::IDataProtector
{
public:
    Platform::ProtectResult Protect(std::span<const std::uint8_t> clear) override
    {
        return {true, std::vector<std::uint8_t>(clear.begin(), clear.end()), {}};
    }
    Platform::UnprotectResult Unprotect(std::span<const std::uint8_t>) override
    {
        return {Platform::UnprotectStatus::NotProtected, {}};
    }
};

} // namespace TestSupport
