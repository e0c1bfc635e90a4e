#pragma once
// The view factory every mixer of the family derives its own from: the family's shared views
// by view id (a mixer strip's controls and settings, the four gain views of a pot or a direct
// level, the three mute views), and every other id the framework's.
#include "vt/device/views/ViewFactory.h"

namespace Devices::SolvaneCommon::Views
{

class ViewFactory : public Vt::Device::Views::ViewFactory
{
public:
    // Both outlive the factory (the device's controller holds them).
    ViewFactory(Vt::Device::ViewModels::IFunctionVmFactory& viewModelFactory,
                Vt::Device::ViewModels::IControlEx& controlEx);

    using Vt::Device::Views::ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;
};

} // namespace Devices::SolvaneCommon::Views
