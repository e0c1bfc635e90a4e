/*
 * Ties the family's master strip to the master output and decides, as a bus is selected, whether
 * the strip offers settings.
 */
#include "devices/solvane/viewmodels/mixer/impl/MasterStripVm.h"

#include "devices/solvane/DeviceDefs.h"

namespace Devices::Solvane::ViewModels::Mixer::Impl
{

MasterStripVm::MasterStripVm(Vt::Device::Models::IBusInfos& infos,
                             const SolvaneCommon::ViewModels::Mixer::Impl::StripInitData& init,
                             const Vt::Common::PotParams& potParams)
    : SolvaneCommon::ViewModels::Mixer::Impl::MasterStripVm(Vt::Device::Types::StripType::MasterOutput, infos,
                                                            init, potParams)
{
}

void MasterStripVm::OnBusSelected(std::uint32_t busNum)
{
    // The flag is set before the view type is updated: bus 12 keeps its settings, bus 13 has none.
    SetHasSettings(busNum < DeviceDefs::NumLocalOutputs);
    UpdateViewType();
}

} // namespace Devices::Solvane::ViewModels::Mixer::Impl
