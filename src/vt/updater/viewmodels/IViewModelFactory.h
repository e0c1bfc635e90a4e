/*
 * Hands out the page's device manager and updater view models by reference, and makes a view model
 * for one chosen device by pairing its discovery entry with its updater model.
 */
#pragma once
// The view models of one visit of the maintenance page.
#include "vt/updater/models/IDevice.h"
#include "vt/updater/viewmodels/IDeviceManagerVm.h"
#include "vt/updater/viewmodels/IDeviceVm.h"
#include "vt/updater/viewmodels/IUpdaterVm.h"

#include <memory>

namespace Vt::Updater::ViewModels
{

class IViewModelFactory
{
public:
    virtual ~IViewModelFactory() = default;

    virtual IDeviceManagerVm& DeviceManagerVm() = 0;
    virtual IUpdaterVm& UpdaterVm() = 0;
    virtual std::shared_ptr<IDeviceVm>
    CreateDeviceVm(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                   std::shared_ptr<Models::IDevice> device) = 0;
};

} // namespace Vt::Updater::ViewModels
