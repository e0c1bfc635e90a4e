#pragma once
// Composes device discovery once per process: the detector with the static address list's file,
// the discovery manager, the static list's view model and the discovery view model.
#include "vt/common/models/ILocalStorage.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Task.h"
#include "vt/products/IProductManager.h"

#include <memory>

namespace Vt::Network
{
class SaeaPool;
}

namespace Vt::Discovery
{

class Discovery
{
public:
    Discovery() = delete;

    // Keeps the setter for the view models that write discovery settings and registers the
    // discovery keys. Once, before CreateViewModel.
    static void Initialise(Lib::AppSettings::ISetter& settingsSetter);

    // The process's discovery view model, made on the first call (later calls return it). The
    // static list is restored from "Discovery.dat" first; a file that cannot be opened or created
    // is logged and the list kept in memory for the run.
    static Lib::Task<std::shared_ptr<ViewModels::IDiscoveryVm>>
    CreateViewModel(std::shared_ptr<Network::SaeaPool> saeaPool,
                    std::shared_ptr<Products::IProductManager> productManager,
                    std::shared_ptr<Common::Models::ILocalStorage> localStorage);

    // Tests only: forgets the view model and the setter.
    static void ResetForTesting();

private:
    static Lib::AppSettings::ISetter* s_settingsSetter;
    static std::shared_ptr<ViewModels::IDiscoveryVm> s_viewModel;
};

} // namespace Vt::Discovery
