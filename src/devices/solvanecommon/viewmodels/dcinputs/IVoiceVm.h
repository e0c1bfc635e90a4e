/*
 * Offers the caption, alive state and clusters for display, and gives a cluster a way to send its
 * operation without knowing the page.
 */
#pragma once
// One voice on the "DC Inputs" page.
#include "devices/solvanecommon/viewmodels/dcinputs/IControlClusterVm.h"

#include <cstdint>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::DcInputs
{

class IVoiceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsAliveProperty = "IsAlive";

    ~IVoiceVm() override = default;

    virtual bool IsAlive() const = 0;
    virtual std::uint32_t Index() const = 0;
    virtual std::string Label() const = 0;
    virtual const std::vector<IControlClusterVm*>& ControlClusterVms() const = 0;
    // The selected pin is not passed, because the page holds it and adds it to the command.
    virtual void SendOperation(std::uint32_t slaveMixControlNum, Models::DcInputOperation operation) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcInputs
