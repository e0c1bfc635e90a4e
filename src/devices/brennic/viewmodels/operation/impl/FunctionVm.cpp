/*
 * Spreads what the device reports over the channels and the headphone master. Reports carry just a
 * code: the sections raise the property names of that group, and their getters then read the new
 * values from the Ui state. Alive changes, LED words and the settings toggle are pushed into the
 * sections as values instead.
 */
#include "devices/brennic/viewmodels/operation/impl/FunctionVm.h"

#include "devices/brennic/models/UiReportType.h"
#include "devices/compactunits/viewmodels/operation/PotParams.h"

namespace Devices::Brennic::ViewModels::Operation::Impl
{

using Code = Models::UiReportType;

FunctionVm::FunctionVm(std::shared_ptr<CompactUnits::Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator,
                       CompactUnits::ViewModels::IDisplayOptionsEx& displayOptions)
    : FunctionVmBase(std::move(device), navigator, displayOptions), m_displayOptions(displayOptions)
{
    const auto& potParams = CompactUnits::ViewModels::Operation::SharedPotParams();
    auto& ui = UiState();
    for (std::uint32_t c = 0; c < DeviceDefs::NumChannels; ++c)
    {
        // One object goes into both lists, at index c in each. The concrete list gives access to
        // SetLeds and Notify, the other serves the views. The move has to come second, as it
        // empties the local pointer.
        auto channel = std::make_shared<ChannelVm>(c, potParams, ui);
        m_channels.push_back(channel);
        m_channelVms.push_back(std::move(channel));
    }
    m_hpMasterVm = std::make_shared<Impl::HpMasterVm>(potParams, ui);
}

FunctionVm::~FunctionVm() = default;

void FunctionVm::ToggleSettings()
{
    // The page's flag is the one that counts: flipping it once and handing it to all sections
    // keeps them in step.
    m_showSettings = !m_showSettings;
    for (const auto& channel : m_channels)
        channel->SetShowSettings(m_showSettings);
    m_hpMasterVm->SetShowSettings(m_showSettings);
}

void FunctionVm::OnAliveChanged(bool isAlive)
{
    for (const auto& channel : m_channels)
        channel->SetIsAlive(isAlive);
    m_hpMasterVm->SetIsAlive(isAlive);
}

void FunctionVm::OnUiReport(std::int32_t code)
{
    const auto channels = [this](const char* property)
    {
        for (const auto& channel : m_channels)
            channel->Notify(property);
    };
    auto& hp = *m_hpMasterVm;
    // A code outside the enum matches no case and is ignored.
    switch (static_cast<Code>(code))
    {
    case Code::PotModes:
        channels(IChannelVm::cIsPotLimitedProperty);
        hp.Notify(IHpMasterVm::cIsSidetonePotLimitedProperty);
        hp.Notify(IHpMasterVm::cIsChimePotLimitedProperty);
        hp.Notify(IHpMasterVm::cIsHpPotLimitedProperty);
        break;
    case Code::ButtonModes:
        channels(IChannelVm::cButtonModeProperty);
        break;
    case Code::PotVolumes:
        channels(IChannelVm::cVolumeProperty);
        hp.Notify(IHpMasterVm::cHpVolumeProperty);
        hp.Notify(IHpMasterVm::cSidetoneVolumeProperty);
        hp.Notify(IHpMasterVm::cChimeVolumeProperty);
        break;
    case Code::PotPans:
        channels(IChannelVm::cPanProperty);
        hp.Notify(IHpMasterVm::cHpPanProperty);
        hp.Notify(IHpMasterVm::cSidetonePanProperty);
        hp.Notify(IHpMasterVm::cChimePanProperty);
        break;
    case Code::DimAmount:
        break; // nothing on this page shows it
    }
}

void FunctionVm::OnLeds(std::uint32_t leds)
{
    // Shifting by c brings the channel's bits under the masks of channel 0. With leds 0x0204, c =
    // 1 gives 0x0102, whose bit 8 lights the call LED, and c = 2 gives 0x0081, whose bit 0 lights
    // the button.
    for (std::uint32_t c = 0; c < m_channels.size(); ++c)
        m_channels[c]->SetLeds(leds >> c);
}

} // namespace Devices::Brennic::ViewModels::Operation::Impl
