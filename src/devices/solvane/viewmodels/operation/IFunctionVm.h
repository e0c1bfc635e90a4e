#pragma once
// The Solvane's operation page: the family's page with its three voices.
#include "devices/solvane/viewmodels/operation/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/operation/IFunctionVm.h"

#include <span>

namespace Devices::Solvane::ViewModels::Operation
{

class IFunctionVm : public virtual SolvaneCommon::ViewModels::Operation::IFunctionVm
{
public:
    ~IFunctionVm() override = default;

    virtual std::span<IVoiceVm* const> VoiceVms() const = 0;
};

} // namespace Devices::Solvane::ViewModels::Operation
