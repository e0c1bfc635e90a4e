/*
 * Passes the current bus to every input strip, shown or hidden, and builds the caption from its
 * type and name. A null bus is ignored, so the strips and caption keep the last one.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/BusVm.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

BusVm::BusVm(Vt::Device::Models::IInputInfos& infos, const StripInitData& init,
             const Vt::Common::PotParams& potParams)
    : StripListVm(infos, "Mixer Bus",
                  [&](std::uint32_t input)
                  { return std::make_unique<BusStripVm>(input, infos, init, potParams); })
{
}

void BusVm::SetCurrentBus(std::shared_ptr<IBusItemVm> bus)
{
    // Compares entries, not bus numbers: a new entry for the same bus, as after a pairing change,
    // still updates the strips.
    if (!bus || bus == m_currentBus)
        return;
    m_currentBus = std::move(bus);
    for (const auto& strip : AllStrips())
        strip->SetSelectedBus(*m_currentBus);
    UpdateCaption();
}

void BusVm::OnChannelNameChanged(const Vt::Device::Models::NameChangeArgs& e)
{
    StripListVm::OnChannelNameChanged(e);
    UpdateCaption();
}

void BusVm::UpdateCaption()
{
    if (!m_currentBus)
        return;
    const std::string prefix =
        m_currentBus->BusType() == Vt::Device::Types::BusType::Mix ? "Internal Bus:" : "Output Bus:";
    const std::string name = m_currentBus->ChannelName();
    // An unnamed Mix bus with type name "Mix" and id "3" gives "Internal Bus: Mix 3".
    SetCaption(name.empty() ? prefix + " " + m_currentBus->TypeName() + " " + m_currentBus->Id()
                            : prefix + " " + name);
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
