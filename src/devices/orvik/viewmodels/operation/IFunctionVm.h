#pragma once
// The Orvik's operation page: the family's page with its three voices, the main meter's source
// picker and the area that shows it or nothing.
#include "devices/orvik/viewmodels/operation/IMeterSelectorVm.h"
#include "devices/solvanecommon/viewmodels/operation/IFunctionVm.h"
#include "devices/solvanecommon/viewmodels/operation/IVoiceVm.h"
#include "vt/common/viewmodels/ViewDescriptor.h"

#include <span>

namespace Devices::Orvik::ViewModels::Operation
{

class IFunctionVm : public virtual SolvaneCommon::ViewModels::Operation::IFunctionVm
{
public:
    static constexpr const char* cMeterSelectorViewDescriptorProperty = "MeterSelectorViewDescriptor";

    ~IFunctionVm() override = default;

    // Voice A first.
    virtual std::span<SolvaneCommon::ViewModels::Operation::IVoiceVm* const> VoiceVms() const = 0;
    virtual IMeterSelectorVm& MeterSelectorVm() = 0;
    // The meter selector area: no view, or the meter selector over this page.
    virtual const Vt::Common::ViewModels::ViewDescriptor& MeterSelectorViewDescriptor() const = 0;
    // Shows the meter selector when the area is empty, else empties it.
    virtual void MeterSelectorClick() = 0;
};

} // namespace Devices::Orvik::ViewModels::Operation
