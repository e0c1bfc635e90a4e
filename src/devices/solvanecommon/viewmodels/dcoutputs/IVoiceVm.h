/*
 * Declares what a voice shows, its number, label, alive state and clusters, and the call that
 * takes a cluster's switch on towards the page.
 */
#pragma once
// One voice on the "DC Outputs" page.
#include "devices/solvanecommon/viewmodels/dcoutputs/IControlClusterVm.h"

#include <cstdint>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::DcOutputs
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
    // Takes the cluster's number within the voice; VoiceVm adds Index() before passing it to the
    // page.
    virtual void SendSource(std::uint32_t mixControlNum, bool enabled) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::DcOutputs
