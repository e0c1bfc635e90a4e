/*
 * Holds just an input number and a selection flag, and looks the rest up in the infos on each
 * call. Nothing is cached, so a renamed input needs a notification but no update here. The infos
 * are held by reference and must outlive the entry.
 */
#pragma once
// One entry of the input selector over the input's info, read whenever asked (the entry the infos give for
// its number).
#include "devices/solvanecommon/viewmodels/mixer/IInputItemVm.h"
#include "vt/device/models/IInputInfos.h"
#include "vt/lib/Notifier.h"

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class InputItemVm final : public Vt::Lib::Notifier, public IInputItemVm
{
public:
    InputItemVm(std::uint32_t index, const Vt::Device::Models::IInputInfos& infos)
        : m_infos(infos), m_index(index)
    {
    }

    std::uint32_t Index() const override { return m_index; }
    Vt::Device::Types::InputType Type() const override { return Info().Type(); }
    std::string ChannelName() const override { return Info().Name(); }
    std::string TypeName() const override { return Info().TypeName(); }
    std::string Id() const override { return Info().Id(); }
    bool IsSelected() const override { return m_isSelected; }
    // Changes the flag and its property only. Strips follow the selector's event, so a selection
    // has to go through InputSelectorVm to show or hide one.
    void SetIsSelected(bool isSelected) { SetAndNotify(m_isSelected, isSelected, cIsSelectedProperty); }
    Vt::Device::Types::ChannelPairing Pairing() const override { return Info().Pairing(); }
    // There is no name to store: listeners call ChannelName again and get the new one.
    void OnNameChanged() { NotifyChanged(cChannelNameProperty); }

private:
    const Vt::Device::Models::IInputInfo& Info() const
    {
        return m_infos.Item(static_cast<std::int32_t>(m_index));
    }

    const Vt::Device::Models::IInputInfos& m_infos;
    std::uint32_t m_index;
    bool m_isSelected = false;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
