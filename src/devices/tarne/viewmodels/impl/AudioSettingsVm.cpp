/*
 * Offers the clock sources and DAC levels to choose from, sends the user's choice to the device
 * and shows what the device reports back. While the view is loaded, two subscriptions feed the
 * stored values: function reports pass through OnReport, and the transmitter's lock is stored
 * directly. The getters return these stored values, so they keep the last ones after the view is
 * unloaded.
 */
#include "devices/tarne/viewmodels/impl/AudioSettingsVm.h"

#include "vt/lib/NotNull.h"

#include <array>

namespace Devices::TarnE::ViewModels::Impl
{

using Models::ReportArgs;
using Op = ReportArgs::Opcode;
using Vt::Device::Types::ClockSource;

namespace
{

// OnReport takes this list's length as its limit, so a source added here also widens the reported
// values it accepts.
constexpr std::array<ClockSource, 3> cClockSources{ClockSource::Dante, ClockSource::ExtWck,
                                                   ClockSource::Input};
constexpr std::array<DacLevel, 3> cDacLevels{DacLevel::Plus18, DacLevel::Plus20, DacLevel::Plus24};

} // namespace

AudioSettingsVm::AudioSettingsVm(std::shared_ptr<Models::IDevice> device) : m_device(std::move(device))
{
    Vt::Lib::NotNull(m_device, "device");
}

AudioSettingsVm::~AudioSettingsVm() = default;

std::span<const ClockSource> AudioSettingsVm::ClockSourceChoices() const
{
    return cClockSources;
}

std::span<const DacLevel> AudioSettingsVm::DacLevels() const
{
    return cDacLevels;
}

void AudioSettingsVm::SetClockSourceChoice(ClockSource source)
{
    // Against the reported source: a source chosen here before and changed on the device since
    // can be chosen again.
    if (source == m_actualClockSource)
        return;
    m_device->CommandSender().SendTxClockSource(source);
}

void AudioSettingsVm::SetDacLevel(TarnE::DacLevel level)
{
    if (level == m_dacLevel)
        return;
    // Kept before it is sent, so choosing the same level again sends nothing.
    m_dacLevel = level;
    m_device->CommandSender().SendDacLevel(level);
}

void AudioSettingsVm::OnViewLoaded()
{
    // Both subscriptions come before the request that makes their source announce again, or the
    // answer could pass before anyone listens.
    auto& state = m_device->DeviceState();
    m_reportSubscription =
        state.FunctionState().OnReport().Subscribe([this](const ReportArgs& args) { OnReport(args); });
    state.FunctionState().ForceUpdate();
    m_txLockSubscription = state.StatusReceiver().OnTxLock().Subscribe(
        [this](bool locked) { SetAndNotify(m_isClockLocked, locked, cIsClockLockedProperty); });
    state.StatusReceiver().InvalidateCache();
}

void AudioSettingsVm::OnViewUnloaded()
{
    // The handlers capture this object, so they must not stay subscribed once the view is done
    // with it.
    m_txLockSubscription.Unsubscribe();
    m_reportSubscription.Unsubscribe();
}

void AudioSettingsVm::OnReport(const ReportArgs& args)
{
    switch (args.opcode)
    {
    case Op::DacLevel:
        if (args.value < static_cast<std::uint32_t>(TarnE::DacLevel::_end))
            SetAndNotify(m_dacLevel, static_cast<TarnE::DacLevel>(args.value), cDacLevelProperty);
        break;
    case Op::TxClockSource:
        // Three sources: 0 to 2 are taken, 3 and above are dropped.
        if (args.value < cClockSources.size())
            SetAndNotify(m_actualClockSource, static_cast<ClockSource>(args.value),
                         cClockSourceChoiceProperty);
        break;
    case Op::OutputSrate:
        // _LastValid is itself a valid rate, so this limit is inclusive, unlike the two above.
        if (args.value <= static_cast<std::uint32_t>(Vt::Device::Types::Srate::_LastValid))
            SetAndNotify(m_txSrate, static_cast<Vt::Device::Types::Srate>(args.value), cSrateProperty);
        break;
    default:
        break;
    }
}

} // namespace Devices::TarnE::ViewModels::Impl
