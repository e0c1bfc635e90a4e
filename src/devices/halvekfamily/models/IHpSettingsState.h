#pragma once
// The headphone and headset outputs of a Halvek station: volumes, sources (the model's
// HpSource) and the headphone/headset swap. UI thread; a setter changes, sends and announces
// only a value that differs.
#include "devices/halvekfamily/models/ReportCodes.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

class IHpSettingsState
{
public:
    virtual ~IHpSettingsState() = default;

    virtual const Vt::Lib::Event<HpSettingsReportType>& OnReport() const = 0;
    virtual std::uint8_t HpVolume() const = 0;
    virtual void SetHpVolume(std::uint8_t volume) = 0;
    virtual std::uint8_t HsVolume() const = 0;
    virtual void SetHsVolume(std::uint8_t volume) = 0;
    virtual std::uint8_t HpSource() const = 0;
    virtual void SetHpSource(std::uint8_t source) = 0;
    virtual std::uint8_t HsSource() const = 0;
    virtual void SetHsSource(std::uint8_t source) = 0;
    virtual bool HpSwap() const = 0;
    virtual void SetHpSwap(bool swap) = 0;
    // Announces HpVolume, HsVolume, HpSource and HsSource (not the swap).
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::HalvekFamily::Models
