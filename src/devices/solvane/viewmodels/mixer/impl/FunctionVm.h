#pragma once
// The Solvane's "Audio Mixer" page view model: it makes the page's own controller sets (32
// strips each), the 32 input strips, the master strip and the unit map, points the controller
// sets and the output socket at the selected bus, and shows the highlighted strip's sockets.
// Loading it loads the controller sets and has every report fetched again. UI thread.
#include "devices/solvane/viewmodels/mixer/IFunctionVm.h"
#include "devices/solvane/viewmodels/mixer/impl/MasterStripVm.h"
#include "devices/solvane/viewmodels/mixer/impl/UnitMapVm.h"
#include "devices/solvanecommon/models/impl/GainControllers.h"
#include "devices/solvanecommon/models/impl/MuteControllers.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/FunctionVm.h"
#include "vt/device/models/IDevice.h"

namespace Devices::Solvane::ViewModels::Mixer::Impl
{

namespace Detail
{

// Made before the strips, which register with them, and gone after them.
struct MixerControllers
{
    explicit MixerControllers(SolvaneCommon::Models::IDeviceState& state);

    SolvaneCommon::Models::Impl::GainControllers gainControllers;
    SolvaneCommon::Models::Impl::MuteControllers muteControllers;
};

} // namespace Detail

class FunctionVm final : private Detail::MixerControllers,
                         public SolvaneCommon::ViewModels::Mixer::Impl::FunctionVm,
                         public virtual Mixer::IFunctionVm
{
public:
    // The device's two faces: the family's (sizes, mixer state) and the framework's (commands,
    // preset announcements, status receiver). The Solvane's device model is both.
    FunctionVm(SolvaneCommon::Models::IDevice& device, Vt::Device::Models::IDevice& frameworkDevice,
               SolvaneCommon::ViewModels::IDisplayOptions& displayOptions,
               Vt::Common::ViewModels::INavigator& navigator);
    template <typename TDevice>
    FunctionVm(TDevice& device, SolvaneCommon::ViewModels::IDisplayOptions& displayOptions,
               Vt::Common::ViewModels::INavigator& navigator)
        : FunctionVm(static_cast<SolvaneCommon::Models::IDevice&>(device),
                     static_cast<Vt::Device::Models::IDevice&>(device), displayOptions, navigator)
    {
    }

    SolvaneCommon::ViewModels::Mixer::IStripVm& MasterStripVm() override;
    Mixer::IUnitMapVm& SolvaneUnitMapVm() override;
    void SendRestoreDefaultGains() override;
    void SendRestoreDefaultPotAssignments() override;
    void SendRestoreDefaultButtonAssignments() override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

protected:
    void OnBusSelected(const SolvaneCommon::ViewModels::Mixer::IBusItemVm& bus) override;
    void OnStripHighlit(SolvaneCommon::ViewModels::Mixer::IBasicStrip* strip) override;

private:
    Impl::UnitMapVm& m_socketMap;
    Vt::Device::Models::ICommandSender& m_commandSender;
    Vt::Device::Models::IStatusReceiver& m_statusReceiver;
};

} // namespace Devices::Solvane::ViewModels::Mixer::Impl
