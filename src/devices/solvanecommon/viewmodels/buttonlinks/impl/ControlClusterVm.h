#pragma once
// A button of the button links page. The user's link choice is shown at once and sent only when
// it changed; the Store setters take the device's values and announce them.
#include "devices/solvanecommon/viewmodels/buttonlinks/IVoiceVm.h"
#include "devices/solvanecommon/viewmodels/impl/ControlClusterVmBase.h"

namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
{

class ControlClusterVm final : public ViewModels::Impl::ControlClusterVmBase<IControlClusterVm>
{
public:
    ControlClusterVm(std::uint32_t mixControlNum, IVoiceVm& voice);

    std::string Id() const override;
    Vt::Device::Types::ButtonLinkEx LinkType() const override { return m_linkType; }
    void SetLinkType(Vt::Device::Types::ButtonLinkEx link) override;
    ButtonRole Role() const override { return m_buttonRole; }
    bool HasLinks() const override { return m_hasLinks; }
    void OnMasterTapped() override;

    void StoreLinkType(Vt::Device::Types::ButtonLinkEx link);
    void StoreRole(ButtonRole role);
    void StoreHasLinks(bool hasLinks);

private:
    IVoiceVm& m_voiceVm;
    Vt::Device::Types::ButtonLinkEx m_linkType = Vt::Device::Types::ButtonLinkEx::None;
    ButtonRole m_buttonRole = ButtonRole::Idle;
    bool m_hasLinks = false;
};

} // namespace Devices::SolvaneCommon::ViewModels::ButtonLinks::Impl
