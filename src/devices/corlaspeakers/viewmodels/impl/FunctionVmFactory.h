#pragma once
// Makes the function pages of a speaker: the framework's shared pages, the operation page and
// the speaker settings page. The navigator outlives the pages.
#include "devices/corlaspeakers/models/impl/Device.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/FunctionVm.h"
#include "devices/corlaspeakers/viewmodels/speakersettings/impl/FunctionVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"

namespace Devices::CorlaSpeakers::ViewModels::Impl
{

class FunctionVmFactory : public Vt::Device::ViewModels::Impl::FunctionVmFactory
{
public:
    FunctionVmFactory(std::shared_ptr<Models::Impl::Device> device,
                      Vt::Common::ViewModels::INavigator& navigator);

    std::shared_ptr<Operation::Impl::FunctionVm> CreateOperatingVm();
    std::shared_ptr<SpeakerSettings::Impl::FunctionVm> CreateSpeakerSettingsVm();

private:
    std::shared_ptr<Models::Impl::Device> m_device;
};

} // namespace Devices::CorlaSpeakers::ViewModels::Impl
