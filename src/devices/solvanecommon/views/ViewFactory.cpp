#include "devices/solvanecommon/views/ViewFactory.h"

namespace Devices::SolvaneCommon::Views
{

ViewFactory::ViewFactory(Vt::Device::ViewModels::IFunctionVmFactory& viewModelFactory,
                         Vt::Device::ViewModels::IControlEx& controlEx)
    : Vt::Device::Views::ViewFactory(viewModelFactory, controlEx)
{
}

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    // The mixer strips' and mutes' views join here with the mixer page.
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::SolvaneCommon::Views
