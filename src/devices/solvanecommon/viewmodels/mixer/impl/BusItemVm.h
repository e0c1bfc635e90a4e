/*
 * Wraps a bus number and looks up the bus's info on every getter call, so no text or pairing can
 * go stale here. Only the selected flag is stored. The entry does not listen to the device itself:
 * its owner calls OnNameChanged to make bound views read the name again.
 */
#pragma once
// One entry of the bus selector over the bus's info, read whenever asked (the entry the infos give for its
// number).
#include "devices/solvanecommon/viewmodels/mixer/IBusItemVm.h"
#include "vt/device/models/IBusInfos.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class BusItemVm final : public Vt::Lib::Notifier, public IBusItemVm
{
public:
    BusItemVm(std::uint32_t busNum, const Vt::Device::Models::IBusInfos& infos)
        : m_infos(infos), m_busNum(busNum)
    {
    }

    std::uint32_t BusNum() const override { return m_busNum; }
    Vt::Device::Types::BusType BusType() const override { return Info().Type(); }
    std::string ChannelName() const override { return Info().Name(); }
    std::string TypeName() const override { return Info().TypeName(); }
    std::string Id() const override { return Info().Id(); }
    bool IsSelected() const override { return m_isSelected; }
    // Absent from IBusItemVm, so code holding only the interface can read the flag but not change
    // it.
    void SetIsSelected(bool isSelected) { SetAndNotify(m_isSelected, isSelected, cIsSelectedProperty); }
    Vt::Device::Types::ChannelPairing Pairing() const override { return Info().Pairing(); }
    void OnNameChanged() { NotifyChanged(cChannelNameProperty); }

private:
    const Vt::Device::Models::IBusInfo& Info() const
    {
        return m_infos.Item(static_cast<std::int32_t>(m_busNum));
    }

    // Held by reference, so the infos must outlive every entry.
    const Vt::Device::Models::IBusInfos& m_infos;
    std::uint32_t m_busNum;
    bool m_isSelected = false;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
