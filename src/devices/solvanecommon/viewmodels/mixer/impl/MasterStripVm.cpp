/*
 * Makes one strip follow whichever bus is selected. SetSelectedBus copies the bus's number, kind,
 * pairing and names into the strip, and between load and unload later renames of that bus are
 * picked up by comparing numbers with the strip's position.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/MasterStripVm.h"

#include "devices/solvanecommon/Utils.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

MasterStripVm::MasterStripVm(Vt::Device::Types::StripType type, Vt::Device::Models::IBusInfos& infos,
                             const StripInitData& init, const Vt::Common::PotParams& potParams)
    : StripVm(type, 0, init, potParams, "Out"), m_busInfos(infos)
{
    InitDisplayed(true);
}

void MasterStripVm::SetSelectedBus(std::shared_ptr<IBusItemVm> bus)
{
    m_selectedBus = std::move(bus);
    // A null bus is stored, but the strip keeps showing the previous one's data.
    if (!m_selectedBus)
        return;
    const auto& b = *m_selectedBus;
    SetPosition(b.BusNum());
    SetChannelType(Utils::ChannelTypeFrom(b.BusType()));
    OnPairingChanged(b.Pairing());
    InitChannelName(b.ChannelName());
    SetStripType(Utils::StripTypeFrom(b.BusType()));
    UpdateNames(b.TypeName(), b.Id());
    // Called last, so an override finds the strip already describing the new bus.
    OnBusSelected(b.BusNum());
}

void MasterStripVm::OnViewLoaded()
{
    m_names = m_busInfos.OnNameChanged().Subscribe(
        [this](const Vt::Device::Models::NameChangeArgs& e)
        {
            // The sign test comes first, as a negative number would turn into a large unsigned
            // one.
            if (e.channelNum >= 0 && static_cast<std::uint32_t>(e.channelNum) == Position())
                SetChannelName(e.name);
        });
}

void MasterStripVm::OnViewUnloaded()
{
    m_names.Unsubscribe();
}

void MasterStripVm::OnBusSelected(std::uint32_t)
{
    UpdateViewType();
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
