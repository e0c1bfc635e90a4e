/*
 * Builds the table that ties a product id to the entry points of its device module. Each row is
 * made by Entry from a controller type, so the compiler checks that the controller has the
 * functions needed. The table travels through CompositionOptions to the view model factory;
 * DeviceFactory searches such a table by id.
 */
#include "app/DeviceModules.h"

#include "devices/brennic/Controller.h"
#include "devices/corla/Controller.h"
#include "devices/corlab/Controller.h"
#include "devices/halvek/Controller.h"
#include "devices/halvekmx/Controller.h"
#include "devices/orvik/Controller.h"
#include "devices/ostrel/Controller.h"
#include "devices/solvane/Controller.h"
#include "devices/tarna/Controller.h"
#include "devices/tarnb/Controller.h"
#include "devices/tarnc/Controller.h"
#include "devices/tarnd/Controller.h"
#include "devices/tarne/Controller.h"
#include "devices/vennic/Controller.h"
#include "vt/products/ProductIds.h"

namespace ToberController
{

namespace
{

using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;

// Gives createDevice a function of exactly the type ModuleEntry stores. A controller may therefore
// return a pointer to its own device class, as long as that converts to IDevice; its Create is
// stored directly and must match the pointer type exactly.
template <typename TController>
std::shared_ptr<Vt::Device::Models::IDevice>
CreateDevice(DescriptorPtr descriptor, const Vt::Device::Controllers::ModuleContext& context)
{
    return TController::CreateDevice(descriptor, context);
}

// The entry keeps module as a view without copying the text, so pass a string literal or something
// that lives as long.
template <typename TController>
Controllers::ModuleEntry Entry(std::uint32_t productId, std::string_view module)
{
    return {productId, module, &TController::Create, &CreateDevice<TController>};
}

} // namespace

std::vector<Controllers::ModuleEntry> DeviceModules()
{
    // Product ids and their modules: 3 Solvane, 6 TarnD, 9 TarnE, 28 TarnC, 29 Ostrel,
    // 30 Vennic, 31 Brennic, 45 Orvik, 49 and 92 Corla, 111 Halvek, 162 HalvekMx, 174 TarnA,
    // 175 CorlaB, 177 TarnB; 122, 176 and every other id have none. Listed
    // are the modules built into this program; adding one is a line here and one in
    // src/devices/CMakeLists.txt.
    using Vt::Products::ProductIds;
    // The lookup takes the first entry with a matching id, so a second entry for the same id would
    // never be reached. One controller may serve several ids: Corla's is listed for both Corla and
    // Fennow.
    return {
        Entry<Devices::TarnC::Controller>(ProductIds::TarnC, "TarnC"),
        Entry<Devices::TarnA::Controller>(ProductIds::TarnA, "TarnA"),
        Entry<Devices::TarnB::Controller>(ProductIds::TarnB, "TarnB"),
        Entry<Devices::TarnD::Controller>(ProductIds::TarnD, "TarnD"),
        Entry<Devices::TarnE::Controller>(ProductIds::TarnE, "TarnE"),
        Entry<Devices::Corla::Controller>(ProductIds::Corla, "Corla"),
        Entry<Devices::Corla::Controller>(ProductIds::Fennow, "Fennow"),
        Entry<Devices::CorlaB::Controller>(ProductIds::CorlaB, "CorlaB"),
        Entry<Devices::Vennic::Controller>(ProductIds::Vennic, "Vennic"),
        Entry<Devices::Ostrel::Controller>(ProductIds::Ostrel, "Ostrel"),
        Entry<Devices::Brennic::Controller>(ProductIds::Brennic, "Brennic"),
        Entry<Devices::Halvek::Controller>(ProductIds::Halvek16, "Halvek"),
        Entry<Devices::HalvekMx::Controller>(ProductIds::HalvekMx, "HalvekMx"),
        Entry<Devices::Solvane::Controller>(ProductIds::Solvane, "Solvane"),
        Entry<Devices::Orvik::Controller>(ProductIds::Orvik, "Orvik"),
    };
}

} // namespace ToberController
