/*
 * Links the speaker settings page to two sources: the speaker state for the settings and the
 * status receiver for the temperature. Loading subscribes to both and then asks for fresh data.
 * From then on a report code becomes a change of one property, or of three for the priorities, and
 * listeners fetch the value through the getters. Unloading or destroying the page ends both
 * subscriptions.
 */
#include "devices/corlaspeakers/viewmodels/speakersettings/impl/FunctionVm.h"

#include "vt/lib/Conversions.h"
#include "vt/lib/NotNull.h"

namespace Devices::CorlaSpeakers::ViewModels::SpeakerSettings::Impl
{

using Code = Models::SpeakerStateReportType;

// The base is initialised first, so NotNull sees the device before it is moved. After the move the
// parameter is empty, which is why the state and the status receiver are fetched through m_device.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_state(m_device->DeviceState().SpeakerState()),
      m_status(m_device->DeviceState().StatusReceiver())
{
    SetCaption(cCaption);
}

FunctionVm::~FunctionVm()
{
    // Covers a page destroyed while still loaded. Inside a destructor the call reaches this
    // class's version, never an override in a derived class.
    OnViewUnloaded();
}

std::string FunctionVm::Temperature() const
{
    return Vt::Lib::Conversions::ToCelsiusString(m_status.Temperature());
}

void FunctionVm::OnViewLoaded()
{
    m_reportSubscription = m_state.OnReport().Subscribe([this](Code code) { OnReport(code); });
    // The reading in the argument is ignored, as listeners get the text from Temperature(), which
    // asks the status receiver.
    m_temperatureSubscription =
        m_status.OnTemperature().Subscribe([this](std::int32_t) { NotifyChanged(cTemperatureProperty); });
    // Must follow both subscriptions, so that the reports it brings about find the handlers in
    // place.
    m_device->DeviceState().InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    m_reportSubscription.Unsubscribe();
    m_temperatureSubscription.Unsubscribe();
}

void FunctionVm::OnReport(Code code)
{
    switch (code)
    {
    case Code::Brightness:
        NotifyChanged(cBrightnessProperty);
        break;
    case Code::DarkMode:
        NotifyChanged(cDarkModeEnableProperty);
        break;
    case Code::EqType:
        NotifyChanged(cEqTypeIndexProperty);
        break;
    case Code::LfCut:
        NotifyChanged(cLfCutEnableProperty);
        break;
    case Code::PhaseInvert:
        NotifyChanged(cPhaseInvertEnableProperty);
        break;
    case Code::Lineup:
        NotifyChanged(cLineupIndexProperty);
        break;
    case Code::MenuEnable:
        NotifyChanged(cMenuEnableProperty);
        break;
    case Code::MeterMode:
        NotifyChanged(cMeterModeIndexProperty);
        break;
    case Code::MinSolo:
        NotifyChanged(cMinSoloIndexProperty);
        break;
    case Code::MixSelectionEnable:
        NotifyChanged(cFrontButtonEnableProperty);
        break;
    // PasswordValue() returns a constant, so a listener that reads it again gets the same text.
    case Code::Password:
        NotifyChanged(cPasswordValueProperty);
        break;
    case Code::PasswordEnable:
        NotifyChanged(cPasswordEnableProperty);
        break;
    case Code::PotEnable:
        NotifyChanged(cFrontPotEnableProperty);
        break;
    case Code::PowerSave:
        NotifyChanged(cPowerSaveIndexProperty);
        break;
    // One code stands for all three slots and does not tell which moved, so all three properties
    // are announced.
    case Code::Priorities:
        NotifyChanged(cPriorityIndex1Property);
        NotifyChanged(cPriorityIndex2Property);
        NotifyChanged(cPriorityIndex3Property);
        break;
    case Code::SoloDim:
        NotifyChanged(cSoloDimIndexProperty);
        break;
    case Code::SpeakerGroup:
        NotifyChanged(cSpeakerGroupIndexProperty);
        break;
    case Code::SoloMuteable:
        NotifyChanged(cSoloMuteableProperty);
        break;
    case Code::SoloMuted:
        NotifyChanged(cSoloMutedProperty);
        break;
    }
}

} // namespace Devices::CorlaSpeakers::ViewModels::SpeakerSettings::Impl
