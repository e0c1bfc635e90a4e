#pragma once
// Makes the view models of the function pages every device shares. Each call makes a new view
// model; device modules derive their own factory and add their pages.
#include "vt/device/viewmodels/audiosettings/IFunctionEx.h"
#include "vt/device/viewmodels/dantechannels/IFunctionEx.h"

#include <memory>

namespace Vt::Device::ViewModels
{

class IFunctionVmFactory
{
public:
    virtual ~IFunctionVmFactory() = default;

    virtual std::shared_ptr<DanteChannels::IFunctionEx> CreateDanteChannelsVm() = 0;
    virtual std::shared_ptr<AudioSettings::IFunctionEx> CreateAudioSettingsVm() = 0;
};

} // namespace Vt::Device::ViewModels
