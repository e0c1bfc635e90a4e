#include "app/core/Composer.h"

#include "platform/ApplicationData.h"
#include "platform/Clock.h"
#include "vt/common/Defs.h"
#include "vt/common/UiContext.h"
#include "vt/common/viewmodels/impl/LogViewerVm.h"
#include "vt/device/metering/Metering.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"
#include "vt/network/NetworkInterfaces.h"
#include "vt/network/NetworkSettings.h"

#include <stdexcept>
#include <utility>

namespace ToberController
{

Composition::~Composition()
{
    viewModelFactory.reset();
    if (discoveryVm)
        discoveryVm->Deactivate();
    discoveryVm.reset();
    if (hub)
    {
        hub->Dispose();
        hub.reset();
    }
    Vt::Network::NetworkInterfaces::Shutdown();
    if (saeaPool)
        saeaPool->Dispose();
    saeaPool.reset();
    firmwareBaseUrlChanges.Unsubscribe();
    productManager.reset();
    localStorage.reset();
}

Vt::Lib::Task<std::shared_ptr<Composition>> Composer::Initialise(CompositionOptions options,
                                                                 IShellWindow& window)
{
    if (!options.dispatcher || !options.timers)
        throw std::invalid_argument("The composition needs a UI dispatcher and a timer factory");

    // 1. Every later hand-over to the UI thread goes through this dispatcher.
    Vt::Common::UiContext::Initialise(options.dispatcher);
    // 2. The log, then 3. the one settings setter of the process.
    Vt::Lib::ILogViewerVm& logViewerVm =
        Vt::Common::ViewModels::Impl::LogViewerVm::CreateLogViewerVm(cLogCapacity);
    for (std::string& line : options.earlyLog)
        Vt::Lib::Logger::Log(std::move(line));
    Vt::Lib::AppSettings::ISetter& setter = Vt::Lib::AppSettings::Initialise();
    auto composition = std::make_shared<Composition>(logViewerVm, setter);

    // 4. A stored data version other than ours wipes all application data (files and
    //    settings) before any key is registered or any file opened.
    auto data = std::make_shared<Platform::ApplicationData>(options.dataFolder, options.settings);
    composition->localStorage = std::make_shared<Vt::Common::Models::Impl::LocalStorage>(
        std::string(Vt::Common::Defs::LocalStorageStamp), Vt::Common::Defs::LocalStorageVersion,
        std::move(data));
    co_await composition->localStorage->Initialise();

    // 5. The product catalogue; the firmware directory arrives later.
    Vt::Products::ProductManager::InitialiseSettings(setter);
    const std::string baseUrl =
        options.firmwareBaseUrl ? *options.firmwareBaseUrl
                                : setter.Get<std::string>(Vt::Products::ProductManager::cFirmwareBaseUrlKey);
    composition->productManager = Vt::Products::ProductManager::Create(baseUrl, *options.timers);
    composition->productManager->FetchProductInfos();
    composition->firmwareBaseUrlChanges = Vt::Lib::AppSettings::OnChanged().Subscribe(
        [products =
             std::weak_ptr<Vt::Products::ProductManager>(composition->productManager)](const std::string& key)
        {
            const auto manager = products.lock();
            if (manager && key == Vt::Products::ProductManager::cFirmwareBaseUrlKey)
                manager->SetBaseUrl(Vt::Lib::AppSettings::Get<std::string>(key));
        });

    // 6. The network keys and the interface list with its change watch.
    Vt::Network::NetworkSettings::Initialise(setter);
    if (options.interfaceSource)
        Vt::Network::NetworkInterfaces::Initialise(options.interfaceSource);
    else
        Vt::Network::NetworkInterfaces::Initialise();

    // 7., 8. The socket operation pool and the one hub every device transport subscribes to;
    //    the device factory hands it to every module entry point.
    composition->saeaPool = std::make_shared<Vt::Network::SaeaPool>(cMinSaeaCount, cMaxSaeaCount);
    composition->hub =
        std::make_shared<Vt::Network::UdpHub>(composition->saeaPool, cUnicastRxSaeas, cMulticastRxSaeas);

    // 9., 10. The discovery keys, then the one discovered-device list of the process.
    Vt::Discovery::Discovery::Initialise(setter);
    composition->discoveryVm = co_await Vt::Discovery::Discovery::CreateViewModel(
        composition->saeaPool, composition->productManager, composition->localStorage);

    // 11. The shell's view models over the long-lived services.
    Vt::DevicesControl::PageClock clock{options.timers, options.tickSource ? options.tickSource
                                                                           : &Platform::Clock::TickCount};
    composition->viewModelFactory = std::make_unique<ViewModels::Impl::ViewModelFactory>(
        logViewerVm, composition->productManager, composition->discoveryVm, composition->localStorage, clock,
        std::move(options.modules), Vt::Device::Controllers::ModuleContext{composition->hub});

    // 12., 13. The view factory and the main frame.
    window.CreateMainFrame(*composition->viewModelFactory, setter);
    // 14. The meter keys, after the frame exists and before any page is built.
    Vt::Device::Metering::Metering::Initialise(setter, [&window] { window.PrepareMeters(); });
    // 15., 16. The frame becomes the window's content (it draws its own title bar).
    window.SetContent();
    co_return composition;
}

} // namespace ToberController
