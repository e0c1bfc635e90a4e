/*
 * Turns creating and applying a preset into tasks. A state that serialises itself yields its
 * preset at once, and one that applies locally only waits out a delay. Otherwise a request is sent
 * and a completion source kept, which the device's answer, the timeout in OnPoll or Cancel then
 * settles. Both kinds of request share one start time, so each checks IsPending before it begins.
 */
#include "vt/device/models/impl/PresetIo.h"

#include "platform/Clock.h"
#include "vt/common/UiContext.h"
#include "vt/device/models/InvalidDataError.h"
#include "vt/device/models/PresetRefusedError.h"
#include "vt/device/models/StateNotReadError.h"
#include "vt/device/models/protocol/ReportType.h"

#include <thread>

namespace Vt::Device::Models::Impl
{

using Vt::Lib::Task;
using Vt::Lib::TaskCompletionSource;

namespace
{

// The sleep has a detached thread of its own, so the UI thread is not blocked. The result is set
// through UiContext, which brings whatever awaits the task back to the UI thread.
Task<> DelayOnUiThread(std::uint32_t milliseconds)
{
    TaskCompletionSource<> tcs;
    std::thread(
        [tcs, milliseconds]
        {
            Platform::Clock::Sleep(milliseconds);
            Vt::Common::UiContext::Enqueue([tcs]() mutable { tcs.SetResult(); });
        })
        .detach();
    return tcs.GetTask();
}

// Touches nothing but the task it waits for, so it may outlive the preset I/O.
Task<bool> TrueAfter(Task<> delay)
{
    co_await delay;
    co_return true;
}

} // namespace

PresetIo::PresetIo(ICommandSender& commandSender, IDeviceState& deviceState, TickSource tick, Delay delay)
    : m_commandSender(commandSender), m_deviceState(deviceState),
      m_tick(tick ? std::move(tick) : TickSource(&Platform::Clock::TickCount)),
      m_delay(delay ? std::move(delay) : Delay(&DelayOnUiThread))
{
    m_legacySubscription = m_deviceState.OnLegacyPresetReceived().Subscribe(
        [this](std::span<const std::uint8_t> payload) { OnLegacyPresetReceived(payload); });
    m_appliedSubscription = m_deviceState.OnPresetApplied().Subscribe(
        [this](std::int32_t generation)
        {
            // The test is for a different generation, not a larger one, because the device's
            // number is a byte that wraps: after 255 at the start, a status with 0 confirms the
            // application.
            if (m_tcsApplyPreset && generation != m_generationAtStart)
                CompleteApplication(true);
        });
}

PresetIo::~PresetIo()
{
    // The events are cut off before the pending operation ends, and Cancel then completes it so
    // that nobody awaits a task that never finishes.
    m_legacySubscription.Unsubscribe();
    m_appliedSubscription.Unsubscribe();
    Cancel();
}

Task<std::shared_ptr<IPreset>> PresetIo::CreatePreset(const std::string& name)
{
    // No preset here means that the state does not serialise itself and the device has to be
    // asked.
    if (auto preset = m_deviceState.SerialisePreset(name))
    {
        // Before every report is in, the mirror's defaults would pass for the device's settings.
        if (!m_deviceState.IsStateRead())
            return Task<std::shared_ptr<IPreset>>::FromException(
                std::make_exception_ptr(StateNotReadError()));
        return Task<std::shared_ptr<IPreset>>::FromResult(std::move(preset));
    }
    if (IsPending())
        return Task<std::shared_ptr<IPreset>>::FromResult(nullptr);

    m_presetStartMs = static_cast<std::int32_t>(m_tick());
    m_tcsCreatePreset.emplace(PendingCreation{name, {}});
    // The task is taken before anything is sent, since completing the operation moves the source
    // out of the member.
    auto task = m_tcsCreatePreset->tcs.GetTask();
    try
    {
        m_commandSender.SendReportQuery(static_cast<std::uint8_t>(Protocol::ReportType::Preset));
    }
    catch (...)
    {
        // Without this the failed request would stay pending and block other requests until the
        // poll timed it out.
        CompleteCreation(std::nullopt);
        throw;
    }
    return task;
}

Task<bool> PresetIo::ApplyPreset(const IPreset& preset, std::uint32_t selection, std::int32_t numParts)
{
    if (IsPending())
        return Task<bool>::FromResult(false);
    std::optional<std::vector<std::uint8_t>> data;
    try
    {
        // The check sees the whole stored data, whatever is selected, so data of a refused kind
        // faults the task even when the selection is empty.
        if (const auto& stored = preset.RawData(); stored && !stored->empty())
            m_deviceState.CheckPresetKind(*stored);
        data = SelectedData(preset, selection, numParts);
    }
    catch (const InvalidDataError&)
    {
        return Task<bool>::FromException(std::current_exception());
    }
    catch (const PresetRefusedError&)
    {
        return Task<bool>::FromException(std::current_exception());
    }
    if (!data)
        return Task<bool>::FromResult(false);

    // False means there is nothing to send. No operation is recorded as pending, so neither the
    // timeout nor Cancel affects this task.
    if (!m_deviceState.DeserialisePreset(*data))
        return TrueAfter(m_delay(cDemoApplyMs));

    m_presetStartMs = static_cast<std::int32_t>(m_tick());
    // Read before the preset is sent, so that the change it causes is measured against the state
    // before it.
    m_generationAtStart = m_deviceState.StatusReceiver().GetReportGeneration(0);
    m_tcsApplyPreset.emplace();
    auto task = m_tcsApplyPreset->GetTask();
    // Wraps from 255 to 0, and stays raised when the send fails.
    m_appliedPresetGeneration = static_cast<std::uint8_t>(m_appliedPresetGeneration + 1);
    try
    {
        m_commandSender.SendPreset(*data, m_appliedPresetGeneration);
    }
    catch (...)
    {
        CompleteApplication(false);
        throw;
    }
    return task;
}

std::optional<std::vector<std::uint8_t>>
PresetIo::SelectedData(const IPreset& preset, std::uint32_t selection, std::int32_t numParts) const
{
    if (!m_deviceState.HasLegacyPresets() || preset.HasParts())
        return preset.GetSelectedParts(selection, numParts);
    // A legacy device's own data has no part layout: it goes back whole, as the device gave it.
    const auto& stored = preset.RawData();
    if (!stored || stored->empty() || selection == 0)
        return std::nullopt;
    return *stored;
}

void PresetIo::OnPoll(std::uint32_t now)
{
    if (!IsPending())
        return;
    // Unsigned subtraction stays right when the tick count wraps: a start at 0xFFFFFF00 and a poll
    // at 0x100 give 512 ms. Exactly 3000 ms still waits; 3001 ends the operation.
    if (now - static_cast<std::uint32_t>(m_presetStartMs) <= cTimeoutMs)
        return;
    if (m_tcsCreatePreset)
        CompleteCreation(std::nullopt);
    if (m_tcsApplyPreset)
        CompleteApplication(false);
}

void PresetIo::Cancel()
{
    if (m_tcsCreatePreset)
        CompleteCreation(std::nullopt);
    if (m_tcsApplyPreset)
        CompleteApplication(false);
}

void PresetIo::CompleteCreation(std::optional<std::vector<std::uint8_t>> bytes)
{
    PendingCreation pending = std::move(*m_tcsCreatePreset);
    m_tcsCreatePreset.reset();
    std::shared_ptr<IPreset> preset;
    // Without bytes, after a timeout, a cancel or a failed send, the task completes with a null
    // preset.
    if (bytes)
        preset = m_deviceState.CreateLegacyPreset(pending.name, *bytes);
    pending.tcs.SetResult(std::move(preset));
}

void PresetIo::CompleteApplication(bool applied)
{
    auto tcs = std::move(*m_tcsApplyPreset);
    m_tcsApplyPreset.reset();
    tcs.SetResult(applied);
}

void PresetIo::OnLegacyPresetReceived(std::span<const std::uint8_t> payload)
{
    std::vector<std::uint8_t> copy(payload.begin(), payload.end());
    m_ui.Invoke(
        [this, copy = std::move(copy)]() mutable
        {
            // Tested on the UI thread, because the creation may have timed out or been cancelled
            // while the bytes were on their way; a late answer is then dropped.
            if (m_tcsCreatePreset)
                CompleteCreation(std::move(copy));
        });
}

} // namespace Vt::Device::Models::Impl
