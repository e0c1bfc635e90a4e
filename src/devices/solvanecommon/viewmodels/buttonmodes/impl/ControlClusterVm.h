#pragma once
// A control cluster of the button modes page. The user's setters store without announcing and
// send through the voice; the Store setters take the device's values and announce them, so a
// value written back by a two-way binding is already equal and sends nothing.
#include "devices/solvanecommon/viewmodels/buttonmodes/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/ControlClusterVmBase.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
{

class ControlClusterVm final : public ViewModels::Impl::ControlClusterVmBase<IControlClusterVm>
{
public:
    ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice);

    std::string Id() const override;
    Vt::Device::Types::RangeType PotRange() const override { return m_potRange; }
    void SetPotRange(Vt::Device::Types::RangeType range) override;
    Vt::Device::Types::ButtonMode ButtonMode() const override { return m_buttonMode; }
    void SetButtonMode(Vt::Device::Types::ButtonMode mode) override;

    void StorePotRange(Vt::Device::Types::RangeType range);
    void StoreButtonMode(Vt::Device::Types::ButtonMode mode);

private:
    IVoiceVm& m_voiceVm;
    Vt::Device::Types::RangeType m_potRange = Vt::Device::Types::RangeType::Normal;
    Vt::Device::Types::ButtonMode m_buttonMode = Vt::Device::Types::ButtonMode::Intelligent;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonModes::Impl
