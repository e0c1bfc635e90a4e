#pragma once
// Everything the composition step made, held for as long as the window content lives. Released
// in the reverse order of making: the shell's view models, discovery, the hub, the interface watch, the
// socket operation pool, then the settings store and the UI dispatcher are let go.
#include "app/core/viewmodels/impl/ViewModelFactory.h"
#include "vt/common/models/impl/LocalStorage.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/ILogViewerVm.h"
#include "vt/network/SaeaPool.h"
#include "vt/network/UdpHub.h"
#include "vt/products/ProductManager.h"

#include <memory>

namespace ToberController
{

struct Composition
{
    Composition(Vt::Lib::ILogViewerVm& logViewerVm, Vt::Lib::AppSettings::ISetter& settingsSetter)
        : logViewerVm(logViewerVm), settingsSetter(settingsSetter)
    {
    }
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;
    ~Composition();

    Vt::Lib::ILogViewerVm& logViewerVm;
    Vt::Lib::AppSettings::ISetter& settingsSetter;
    std::shared_ptr<Vt::Common::Models::Impl::LocalStorage> localStorage;
    std::shared_ptr<Vt::Products::ProductManager> productManager;
    // The catalogue follows the "firmwareBaseUrl" setting while the program runs.
    Vt::Lib::Subscription firmwareBaseUrlChanges;
    std::shared_ptr<Vt::Network::SaeaPool> saeaPool;
    std::shared_ptr<Vt::Network::UdpHub> hub;
    std::shared_ptr<Vt::Discovery::ViewModels::IDiscoveryVm> discoveryVm;
    std::unique_ptr<ViewModels::Impl::ViewModelFactory> viewModelFactory;
};

} // namespace ToberController
