#include "devices/solvanecommon/viewmodels/mixer/impl/BusVm.h"

#include <algorithm>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

BusVm::BusVm(Vt::Device::Models::IInputInfos& infos, const StripInitData& init,
             const Vt::Common::PotParams& potParams)
    : m_inputInfos(infos)
{
    const auto count = static_cast<std::uint32_t>(std::max(infos.Length(), 0));
    m_stripVms.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        m_stripVms.push_back(std::make_unique<BusStripVm>(i, infos, init, potParams));
        m_stripEvents.push_back(m_stripVms.back()->OnStripEvent().Subscribe(
            [this](IBasicStrip& strip, StripEvent e) { m_onStripEvent.Raise(strip, e); }));
    }
}

void BusVm::SetCurrentBus(std::shared_ptr<IBusItemVm> bus)
{
    if (!bus || bus == m_currentBus)
        return;
    m_currentBus = std::move(bus);
    for (const auto& strip : m_stripVms)
        strip->SetSelectedBus(*m_currentBus);
    UpdateCaption();
}

IStrip& BusVm::ShowStrip(const IInputItemVm& input)
{
    auto& strip = *m_stripVms.at(input.Index());
    if (!strip.IsDisplayed())
    {
        strip.SetIsDisplayed(true);
        m_visibleStrips.Add(&strip);
    }
    return strip;
}

IStrip& BusVm::HideStrip(std::uint32_t index)
{
    auto& strip = *m_stripVms.at(index);
    if (strip.IsDisplayed())
    {
        strip.SetIsDisplayed(false);
        m_visibleStrips.Remove(&strip);
    }
    return strip;
}

bool BusVm::IsPassingAudio(std::uint32_t index) const
{
    return index < m_stripVms.size() && m_stripVms[index]->IsPassingAudio();
}

void BusVm::SetDisplayOptions(std::int32_t options)
{
    for (const auto& strip : m_stripVms)
        strip->SetDisplayOptions(options);
}

void BusVm::OnViewLoaded()
{
    m_names = m_inputInfos.OnNameChanged().Subscribe([this](const Vt::Device::Models::NameChangeArgs& e)
                                                     { OnChannelNameChanged(e); });
    for (const auto& strip : m_stripVms)
        strip->OnViewLoaded();
}

void BusVm::OnViewUnloaded()
{
    m_names.Unsubscribe();
    for (const auto& strip : m_stripVms)
        strip->OnViewUnloaded();
}

void BusVm::OnChannelNameChanged(const Vt::Device::Models::NameChangeArgs& e)
{
    if (e.channelNum >= 0 && static_cast<std::size_t>(e.channelNum) < m_stripVms.size())
        m_stripVms[static_cast<std::size_t>(e.channelNum)]->SetChannelName(e.name);
    UpdateCaption();
}

void BusVm::UpdateCaption()
{
    if (!m_currentBus)
        return;
    const std::string prefix =
        m_currentBus->BusType() == Vt::Device::Types::BusType::Mix ? "Internal Bus:" : "Output Bus:";
    const std::string name = m_currentBus->ChannelName();
    const std::string caption = name.empty()
                                    ? prefix + " " + m_currentBus->TypeName() + " " + m_currentBus->Id()
                                    : prefix + " " + name;
    SetAndNotify(m_caption, caption, cCaptionProperty);
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
