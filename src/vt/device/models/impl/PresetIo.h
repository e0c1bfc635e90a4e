#pragma once
// Makes presets from a device and applies them to it. A real device applies a preset itself:
// the application completes when the next status shows a new preset generation, and fails at
// the first poll more than 3000 ms after it started. A demonstration device applies locally and
// succeeds after 100 ms. A device with legacy presets is asked for its own preset data; any
// other is serialised from its state, and refused (StateNotReadError) until every report of it
// has been read.
// At most one creation or application is pending; both end (false / nothing) when the device
// stops or this object goes. UI thread, except where noted.
#include "vt/device/models/ICommandSender.h"
#include "vt/device/models/IDeviceState.h"
#include "vt/device/models/impl/UiInvoker.h"
#include "vt/lib/Event.h"
#include "vt/lib/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vt::Device::Models::Impl
{

class PresetIo
{
public:
    static constexpr std::uint32_t cTimeoutMs = 3000;
    static constexpr std::uint32_t cDemoApplyMs = 100;

    using TickSource = std::function<std::uint32_t()>;
    // A task that completes on the UI thread after the given milliseconds.
    using Delay = std::function<Vt::Lib::Task<>(std::uint32_t)>;

    // Both must outlive this object. The default tick is the system's; the default delay
    // completes through UiContext.
    PresetIo(ICommandSender& commandSender, IDeviceState& deviceState, TickSource tick = {},
             Delay delay = {});
    ~PresetIo();
    PresetIo(const PresetIo&) = delete;
    PresetIo& operator=(const PresetIo&) = delete;

    // The preset, or nothing (another operation pending, or no answer in time). A device whose
    // state is serialised ends the task at once with StateNotReadError while its reports are not
    // all in.
    Vt::Lib::Task<std::shared_ptr<IPreset>> CreatePreset(const std::string& name);
    // False when another operation is pending, nothing is selected, or the device does not
    // confirm in time. Preset data whose parts do not add up faults the task with
    // InvalidDataError, data the device state refuses (CheckPresetKind) with PresetRefusedError,
    // and nothing is sent. A legacy device's own data that does not read as parts is sent whole
    // for any selection.
    Vt::Lib::Task<bool> ApplyPreset(const IPreset& preset, std::uint32_t selection, std::int32_t numParts);
    // Called from the device model's poll.
    void OnPoll(std::uint32_t now);
    // The device stopped or closes: a pending operation ends as failed.
    void Cancel();

    bool IsPending() const { return m_tcsCreatePreset.has_value() || m_tcsApplyPreset.has_value(); }
    std::uint8_t AppliedPresetGeneration() const { return m_appliedPresetGeneration; }

private:
    struct PendingCreation
    {
        std::string name;
        Vt::Lib::TaskCompletionSource<std::shared_ptr<IPreset>> tcs;
    };

    // Each clears the pending operation before its task completes, so whatever continues may
    // start the next one at once.
    void CompleteCreation(std::optional<std::vector<std::uint8_t>> bytes);
    void CompleteApplication(bool applied);
    // What an application sends: the selected parts, or a legacy device's own data whole.
    std::optional<std::vector<std::uint8_t>> SelectedData(const IPreset& preset, std::uint32_t selection,
                                                          std::int32_t numParts) const;
    // Network receive thread: the bytes are copied and handed to the UI thread.
    void OnLegacyPresetReceived(std::span<const std::uint8_t> payload);

    ICommandSender& m_commandSender;
    IDeviceState& m_deviceState;
    std::optional<PendingCreation> m_tcsCreatePreset;
    std::optional<Vt::Lib::TaskCompletionSource<bool>> m_tcsApplyPreset;
    std::uint8_t m_appliedPresetGeneration = 0;
    std::int32_t m_presetStartMs = 0;
    // The preset generation last seen when the application started: a status that repeats it
    // (a forced refresh, or one already on its way) confirms nothing.
    std::int32_t m_generationAtStart = -1;
    TickSource m_tick;
    Delay m_delay;
    Vt::Lib::Subscription m_legacySubscription;
    Vt::Lib::Subscription m_appliedSubscription;
    UiInvoker m_ui;
};

} // namespace Vt::Device::Models::Impl
