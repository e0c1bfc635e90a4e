/*
 * Turns the Ui state's event codes and the LED bits into property notifications on the strips.
 * Strips read most values from the state when asked, so a notification carries just a property
 * name; the LED is pushed into the strip and kept there. Each talk and listen strip is held in two
 * lists sharing one object: the concrete type for notifying, the interface for the view.
 */
#include "devices/ostrel/viewmodels/operation/impl/FunctionVm.h"

#include "devices/compactunits/viewmodels/operation/PotParams.h"
#include "devices/ostrel/models/UiReportType.h"

namespace Devices::Ostrel::ViewModels::Operation::Impl
{

using Code = Models::UiReportType;

FunctionVm::FunctionVm(std::shared_ptr<CompactUnits::Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator,
                       CompactUnits::ViewModels::IDisplayOptionsEx& displayOptions)
    : FunctionVmBase(std::move(device), navigator, displayOptions)
{
    auto& ui = UiState();
    // The order matters: a strip's position here is its bit in OnLeds, and it matches ButtonId.
    for (const auto& [channel, button] :
         {std::pair{ChannelId::Pgm, ButtonId::Pgm}, {ChannelId::Tb, ButtonId::Tb}})
    {
        auto strip = std::make_shared<TxChannelVm>(channel, button, ui);
        m_txChannels.push_back(strip);
        m_txChannelVms.push_back(std::move(strip));
    }
    for (const auto& [channel, pot] :
         {std::pair{ChannelId::Cue, PotFunction::CueVolume}, {ChannelId::Fb, PotFunction::FbVolume}})
    {
        auto strip = std::make_shared<RxChannelVm>(channel, pot, ui);
        m_rxChannels.push_back(strip);
        m_rxChannelVms.push_back(std::move(strip));
    }
    m_sidetoneVm = std::make_shared<Impl::SidetoneVm>(ui);
}

FunctionVm::~FunctionVm() = default;

const Vt::Common::PotParams& FunctionVm::PotParams() const
{
    return CompactUnits::ViewModels::Operation::SharedPotParams();
}

void FunctionVm::ToggleSettings()
{
    m_showSettings = !m_showSettings;
    NotifyChanged(cShowSettingsProperty);
}

void FunctionVm::NotifyPots(const char* property) const
{
    for (const auto& strip : m_rxChannels)
        strip->Notify(property);
    m_sidetoneVm->Notify(property);
}

// One code covers a whole group of the report, so all strips of that group are notified, changed
// or not. A code outside the enumeration notifies nothing.
void FunctionVm::OnUiReport(std::int32_t code)
{
    switch (static_cast<Code>(code))
    {
    case Code::PotModes:
        NotifyPots(IRxChannelVm::cIsPotLimitedProperty);
        break;
    case Code::ButtonModes:
        for (const auto& strip : m_txChannels)
            strip->Notify(ITxChannelVm::cButtonModeIndexProperty);
        break;
    case Code::ButtonLinks:
        for (const auto& strip : m_txChannels)
            strip->Notify(ITxChannelVm::cIsSoloModeProperty);
        break;
    case Code::PotVolumes:
        NotifyPots(IRxChannelVm::cVolumeProperty);
        break;
    case Code::SidetonePan:
        m_sidetoneVm->Notify(ISidetoneVm::cPanProperty);
        break;
    }
}

void FunctionVm::OnLeds(std::uint32_t leds)
{
    // Bit b lights strip b: a value of 2 lights TB and darkens PGM. Bits beyond the strips are
    // ignored.
    for (std::uint32_t b = 0; b < m_txChannels.size(); ++b)
        m_txChannels[b]->SetLedLit(((leds >> b) & 1u) != 0);
}

} // namespace Devices::Ostrel::ViewModels::Operation::Impl
