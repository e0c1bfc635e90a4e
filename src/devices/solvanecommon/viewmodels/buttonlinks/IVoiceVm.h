/*
 * Lets the page show a voice and pass on its buttons' actions: taps and link choices name only the
 * control, while the page-level calls of the same names also take the voice number.
 */
#pragma once
// One voice on the "Button Relations" page.
#include "devices/solvanecommon/viewmodels/buttonlinks/IControlClusterVm.h"

#include <cstdint>
#include <vector>

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
{

class IVoiceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The one property here with a name for change events.
    static constexpr const char* cIsAliveProperty = "IsAlive";

    ~IVoiceVm() override = default;

    virtual bool IsAlive() const = 0;
    virtual std::uint32_t Index() const = 0;
    virtual std::string Label() const = 0;
    virtual const std::vector<IControlClusterVm*>& ControlClusterVms() const = 0;
    virtual void OnMasterTapped(std::uint32_t mixControlNum) = 0;
    virtual void SendButtonLink(std::uint32_t slaveMixControlNum, Vt::Device::Types::ButtonLinkEx link) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks
