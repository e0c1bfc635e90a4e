/*
 * Builds the page's buttons and pots over one shared Ui state and passes the device's events on to
 * them. A child's setter sends through that state; the resulting event reaches OnUiReport as a
 * code, the matching children raise their property, and a reader then gets the value from the
 * state. LED and settings visibility take another path: the children store them, and OnLeds and
 * ToggleSettings push them in.
 */
#include "devices/vennic/viewmodels/operation/impl/FunctionVm.h"

#include "devices/compactunits/viewmodels/operation/PotParams.h"
#include "devices/vennic/models/ProtocolDefs.h"
#include "devices/vennic/models/UiReportType.h"

namespace Devices::Vennic::ViewModels::Operation::Impl
{

using Code = Models::UiReportType;

FunctionVm::FunctionVm(std::shared_ptr<CompactUnits::Models::Impl::Device> device,
                       Vt::Common::ViewModels::INavigator& navigator,
                       CompactUnits::ViewModels::IDisplayOptionsEx& displayOptions)
    : FunctionVmBase(std::move(device), navigator, displayOptions)
{
    auto& ui = UiState();
    for (std::uint32_t b = 0; b < DeviceDefs::NumChannels; ++b)
    {
        // Creation order matters: position b in both lists is the Button value, the index into the
        // state and the LED bit that OnLeds tests.
        auto button = std::make_shared<TxChannelVm>(ui, b);
        m_txChannels.push_back(button);
        m_txChannelVms.push_back(std::move(button));
    }
    // Each pot gets its meter point once, here: Cue1 (0) gets 0 + 8 = 8, while Hp (4) gets 2.
    for (std::uint32_t p = 0; p < DeviceDefs::NumPots; ++p)
        m_rxChannels.push_back(std::make_shared<RxChannelVm>(
            ui, p, Models::ProtocolDefs::GetMeterIndex(static_cast<PotFunction>(p))));
}

FunctionVm::~FunctionVm() = default;

const Vt::Common::PotParams& FunctionVm::PotParams() const
{
    return CompactUnits::ViewModels::Operation::SharedPotParams();
}

RxChannelVm& FunctionVm::GetRxChannel(std::int32_t index)
{
    // An index past the last pot throws std::out_of_range; a negative one turns into a huge size_t
    // and throws as well.
    return *m_rxChannels.at(static_cast<std::size_t>(index));
}

void FunctionVm::ToggleSettings()
{
    m_showSettings = !m_showSettings;
    for (const auto& button : m_txChannels)
        button->SetShowSettings(m_showSettings);
    for (const auto& pot : m_rxChannels)
        pot->SetShowSettings(m_showSettings);
}

void FunctionVm::OnUiReport(std::int32_t code)
{
    // A code names a group and carries no index, so each pot or button raises the property even
    // when a single value changed. An unlisted code raises nothing.
    const auto pots = [this](const char* property)
    {
        for (const auto& pot : m_rxChannels)
            pot->Notify(property);
    };
    const auto buttons = [this](const char* property)
    {
        for (const auto& button : m_txChannels)
            button->Notify(property);
    };
    switch (static_cast<Code>(code))
    {
    case Code::PotModes:
        pots(IRxChannelVm::cIsPotLimitedProperty);
        break;
    case Code::ButtonModes:
        buttons(ITxChannelVm::cButtonModeIndexProperty);
        break;
    case Code::PgmMuteEnables:
        buttons(ITxChannelVm::cMutesPgmProperty);
        break;
    case Code::PotVolumes:
        pots(IRxChannelVm::cVolumeProperty);
        break;
    case Code::PotPans:
        pots(IRxChannelVm::cPanProperty);
        break;
    }
}

void FunctionVm::OnLeds(std::uint32_t leds)
{
    // Bit b belongs to button b, and a clear bit turns its LED off: leds = 5 lights PGM (0) and TB
    // 2 (2) and darkens the other two.
    for (std::uint32_t b = 0; b < m_txChannels.size(); ++b)
        m_txChannels[b]->SetLedLit(((leds >> b) & 1u) != 0);
}

} // namespace Devices::Vennic::ViewModels::Operation::Impl
