#pragma once
// What every level or mute controller tells: its number in its list, its name and whether it
// can be used now.
#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon::Models
{

class IAudioController
{
public:
    virtual ~IAudioController() = default;

    virtual std::int32_t Index() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsAvailable() const = 0;
};

} // namespace Devices::SolvaneCommon::Models
