#pragma once
// Ostrel's operation page: two talk strips, two listen strips, the sidetone strip, the
// microphone input, the shared pot formatters and the meters.
#include "devices/compactunits/viewmodels/operation/IMicInputVm.h"
#include "devices/ostrel/viewmodels/operation/IRxChannelVm.h"
#include "devices/ostrel/viewmodels/operation/ISidetoneVm.h"
#include "devices/ostrel/viewmodels/operation/ITxChannelVm.h"
#include "vt/common/PotParams.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Devices::Ostrel::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    static constexpr const char* cShowSettingsProperty = "ShowSettings";

    ~IFunctionVm() override = default;

    virtual const std::vector<std::shared_ptr<ITxChannelVm>>& TxChannelVms() const = 0; // PGM, TB
    virtual const std::vector<std::shared_ptr<IRxChannelVm>>& RxChannelVms() const = 0; // Cue, FB
    virtual ISidetoneVm& SidetoneVm() = 0;
    virtual CompactUnits::ViewModels::Operation::IMicInputVm& MicInputVm() = 0;
    virtual const Vt::Common::PotParams& PotParams() const = 0;
    virtual bool ShowSettings() const = 0;
    // The 17 level peaks since the previous call, by meter point.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    // The page's own flag; the strips keep theirs.
    virtual void ToggleSettings() = 0;
};

} // namespace Devices::Ostrel::ViewModels::Operation
