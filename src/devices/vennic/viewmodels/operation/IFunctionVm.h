#pragma once
// Vennic's operation page: four talk buttons, eight pots, the microphone input, the shared pot
// formatters and the meters.
#include "devices/compactunits/viewmodels/operation/IMicInputVm.h"
#include "devices/vennic/viewmodels/operation/IRxChannelVm.h"
#include "devices/vennic/viewmodels/operation/ITxChannelVm.h"
#include "vt/common/PotParams.h"
#include "vt/device/viewmodels/IFunctionVm.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Devices::Vennic::ViewModels::Operation
{

class IFunctionVm : public virtual Vt::Device::ViewModels::IFunctionVm
{
public:
    ~IFunctionVm() override = default;

    // Index = Button (0 PGM, 1-3 TB 1-3).
    virtual const std::vector<std::shared_ptr<ITxChannelVm>>& TxChannels() const = 0;
    virtual CompactUnits::ViewModels::Operation::IMicInputVm& MicInputVm() = 0;
    virtual const Vt::Common::PotParams& PotParams() const = 0;
    // The pot of PotFunction index 0 to 7.
    virtual IRxChannelVm& GetRxChannel(std::int32_t index) = 0;
    // The 17 level peaks since the previous call, by meter point.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    // Shows or hides the settings of every strip.
    virtual void ToggleSettings() = 0;
};

} // namespace Devices::Vennic::ViewModels::Operation
