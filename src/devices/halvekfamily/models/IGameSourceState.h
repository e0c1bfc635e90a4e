#pragma once
// The game-audio source of a Halvek station and its front-panel lock. UI thread.
#include "devices/halvekfamily/models/ReportCodes.h"
#include "vt/device/types/LockState.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

class IGameSourceState
{
public:
    virtual ~IGameSourceState() = default;

    virtual const Vt::Lib::Event<GameSourceReportType>& OnGameSourceReport() const = 0;
    // The model's GameSource.
    virtual std::uint8_t GameSource() const = 0;
    virtual void SetGameSource(std::uint8_t source) = 0;
    virtual Vt::Device::Types::LockState GameSourceLock() const = 0;
    virtual void SetGameSourceLock(Vt::Device::Types::LockState lock) = 0;
    // Announces GameSource and UiLock.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::HalvekFamily::Models
