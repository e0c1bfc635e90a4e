/*
 * Builds the objects of device discovery in order of dependence and keeps the resulting view model
 * for the whole process. Initialise supplies the settings setter, then CreateViewModel opens the
 * list file, restores the detector from it and stacks the manager and view models on top.
 */
#include "vt/discovery/Discovery.h"

#include "vt/common/models/impl/LocalFile.h"
#include "vt/discovery/DiscoverySettings.h"
#include "vt/discovery/impl/DeviceDetector.h"
#include "vt/discovery/impl/DiscoveryManager.h"
#include "vt/discovery/viewmodels/impl/DiscoveryVm.h"
#include "vt/discovery/viewmodels/impl/StaticIpListVm.h"

#include "vt/lib/Logger.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Vt::Discovery
{

Lib::AppSettings::ISetter* Discovery::s_settingsSetter = nullptr;
std::shared_ptr<ViewModels::IDiscoveryVm> Discovery::s_viewModel;

void Discovery::Initialise(Lib::AppSettings::ISetter& settingsSetter)
{
    // Only the address is kept, so the setter must still exist when CreateViewModel hands it to
    // the view models.
    s_settingsSetter = &settingsSetter;
    DiscoverySettings::Initialise(settingsSetter);
}

Lib::Task<std::shared_ptr<ViewModels::IDiscoveryVm>>
Discovery::CreateViewModel(std::shared_ptr<Network::SaeaPool> saeaPool,
                           std::shared_ptr<Products::IProductManager> productManager,
                           std::shared_ptr<Common::Models::ILocalStorage> localStorage)
{
    // Once the view model exists, the arguments of later calls are ignored.
    if (s_viewModel)
    {
        co_return s_viewModel;
    }
    if (!s_settingsSetter)
    {
        throw std::logic_error("Discovery::Initialise must run before CreateViewModel");
    }
    std::optional<Platform::StorageFile> file;
    std::string failure;
    try
    {
        file = co_await localStorage->GetOrCreateFile("Discovery", ".dat");
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    // Without its file the static list lives in memory for this run; the program still starts.
    if (!file)
        Lib::Logger::Log("Failed to open " + failure + "; the static list is kept in memory only");
    auto storage = std::make_shared<Common::Models::Impl::LocalFile>(std::move(file));
    auto detector = std::make_shared<Impl::DeviceDetector>(saeaPool, storage);
    // Awaited before the view models are built, so that they start from a detector whose static
    // list is already restored.
    co_await detector->Initialise();
    auto manager = std::make_shared<Impl::DiscoveryManager>(detector, saeaPool);
    auto staticIpListVm = std::make_shared<ViewModels::Impl::StaticIpListVm>(detector, *s_settingsSetter);
    // Stored only as the last step: if anything above throws, s_viewModel stays empty and the next
    // call builds everything again.
    s_viewModel = std::make_shared<ViewModels::Impl::DiscoveryVm>(
        manager, std::move(productManager), detector, staticIpListVm, *s_settingsSetter);
    co_return s_viewModel;
}

void Discovery::ResetForTesting()
{
    s_viewModel.reset();
    s_settingsSetter = nullptr;
}

} // namespace Vt::Discovery
