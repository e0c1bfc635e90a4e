/*
 * Carries audio settings between the page and the device in both directions. OnViewLoaded
 * subscribes to unit state and status before prompting both sources; the handlers then map a
 * report to one field and announce it. The setters write the same fields and send a command only
 * when the value changes, so a reported value that a binding writes back goes no further.
 * OnViewUnloaded ends both subscriptions and leaves the fields at their last values.
 */
#include "vt/device/viewmodels/audiosettings/impl/FunctionVm.h"

#include "vt/device/models/protocol/SettingsParts.h"

#include <optional>
#include <string>

namespace Vt::Device::ViewModels::AudioSettings::Impl
{

using Models::StatusArgs;
using Models::UnitStateArgs;

namespace
{

// A reported value of an enumeration, or nothing beyond its last member.
template <typename E> std::optional<E> Member(std::int32_t value)
{
    // Both ends are checked before the cast: 0 and _LastValid pass, while -1 and _LastValid + 1
    // give nullopt, so the page never holds a value outside the enumeration's range.
    if (value < 0 || value > static_cast<std::int32_t>(E::_LastValid))
        return std::nullopt;
    return static_cast<E>(value);
}

} // namespace

// The base is initialised first and reads the device info from the parameter; only then is the
// pointer moved into m_device. The later initialisers must therefore go through m_device.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, Vt::Common::ViewModels::INavigator& navigator,
                       std::int32_t deviceSpecificViewId)
    : ViewModels::Impl::FunctionVm(device->DeviceInfo(), navigator), m_device(std::move(device)),
      m_deviceState(m_device->DeviceState()), m_commandSender(m_device->CommandSender()),
      m_deviceSpecificViewId(deviceSpecificViewId)
{
}

const std::vector<Types::Srate>& FunctionVm::SrateChoices() const
{
    // Handed on by reference, as are the other three choice lists, so the list belongs to the
    // device info and not to this page.
    return DeviceInfo().SrateChoices();
}

const std::vector<Types::ClockSource>& FunctionVm::ClockSourceChoices() const
{
    return DeviceInfo().ClockSourceChoices();
}

const std::vector<Types::AdcFilter>& FunctionVm::AdcFilterChoices() const
{
    return DeviceInfo().AdcFilters();
}

const std::vector<Types::DacFilter>& FunctionVm::DacFilterChoices() const
{
    return DeviceInfo().DacFilters();
}

void FunctionVm::SetSrateChoice(Types::Srate value)
{
    if (SetAndNotify(m_srate, value, cSrateChoiceProperty))
        m_commandSender.SendSrateChoice(value);
}

void FunctionVm::SetClockSourceChoice(Types::ClockSource value)
{
    if (SetAndNotify(m_clockSource, value, cClockSourceChoiceProperty))
        m_commandSender.SendClockSourceChoice(value, 0);
}

void FunctionVm::SetAdcFilter(Types::AdcFilter value)
{
    if (SetAndNotify(m_adcFilter, value, cAdcFilterProperty))
        m_commandSender.SendAdcFiltering(value);
}

void FunctionVm::SetDacFilter(Types::DacFilter value)
{
    if (SetAndNotify(m_dacFilter, value, cDacFilterProperty))
        m_commandSender.SendDacFiltering(value);
}

void FunctionVm::SendRestoreDefaults()
{
    m_commandSender.SendRestoreDefaults(Models::Protocol::SettingsParts::Device);
}

void FunctionVm::OnViewLoaded()
{
    // Through the UI context, so a page never depends on the thread the state raises on.
    m_unitSubscription = m_deviceState.UnitState().OnStateChanged().Subscribe(
        [this, token = m_ui.GetToken()](const UnitStateArgs& args)
        { ViewModels::Impl::UiGuard::Invoke(token, [this, args] { OnUnitStateChanged(args); }); });
    m_statusSubscription = m_deviceState.StatusReceiver().OnStatus().Subscribe([this](const StatusArgs& args)
                                                                               { OnStatus(args); });
    // These come after both subscriptions, so that a report they bring about finds its handler in
    // place.
    m_deviceState.UnitState().ForceUpdate();
    m_deviceState.StatusReceiver().InvalidateCache();
}

void FunctionVm::OnViewUnloaded()
{
    m_unitSubscription.Unsubscribe();
    m_statusSubscription.Unsubscribe();
}

void FunctionVm::OnStatus(const StatusArgs& args)
{
    if (args.opcode == StatusArgs::Opcode::ClockLock)
        SetAndNotify(m_isClockLocked, args.value != 0, cIsClockLockedProperty);
}

void FunctionVm::OnUnitStateChanged(const UnitStateArgs& args)
{
    using Op = UnitStateArgs::Opcode;
    switch (args.opcode)
    {
    case Op::SampleRate:
        // A report of 48000 becomes "48000 Hz"; the rate is free text here, so it needs no range
        // check.
        SetAndNotify(m_actualSampleRate, std::to_string(args.value) + " Hz", cActualSampleRateProperty);
        break;
    case Op::SrateChoice:
        // A value outside the enumeration leaves the previous choice standing and raises nothing;
        // the cases below do the same.
        if (const auto v = Member<Types::Srate>(args.value))
            SetAndNotify(m_srate, *v, cSrateChoiceProperty);
        break;
    case Op::ClockSource:
        if (const auto v = Member<Types::ClockSource>(args.value))
            SetAndNotify(m_actualClockSource, *v, cActualClockSourceProperty);
        break;
    case Op::ClockSourceChoice:
        if (const auto v = Member<Types::ClockSource>(args.value))
            SetAndNotify(m_clockSource, *v, cClockSourceChoiceProperty);
        break;
    case Op::AdcSettings:
        if (const auto v = Member<Types::AdcFilter>(args.value))
            SetAndNotify(m_adcFilter, *v, cAdcFilterProperty);
        break;
    case Op::DacSettings:
        if (const auto v = Member<Types::DacFilter>(args.value))
            SetAndNotify(m_dacFilter, *v, cDacFilterProperty);
        break;
    // Not shown on this page. Naming them instead of using a default lets a compiler that checks
    // enum switches point out an opcode added later.
    case Op::LinkState:
    case Op::PoeState:
    case Op::PsuState:
        break;
    }
}

} // namespace Vt::Device::ViewModels::AudioSettings::Impl
