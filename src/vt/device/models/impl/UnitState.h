#pragma once
// The unit report of a device (type Device) and the values last announced from it.
// Not on ReportIntake: the announced values are read off the UI thread (presets, the sample
// rate), so the comparison is made under this lock and only its events are handed over, in order.
#include "vt/device/models/IUnitState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <mutex>
#include <span>
#include <vector>

namespace Vt::Device::Models::Impl
{

class UnitState : public IUnitState
{
public:
    struct Data
    {
        std::int32_t sampleRate = 0;
        std::int32_t srateChoice = 0;
        std::int32_t clockSource = 0;
        std::int32_t clockSourceChoice = 0;
        std::int32_t adc = 0;
        std::int32_t dac = 0;
        std::uint32_t flags = 0;
    };

    const Vt::Lib::Event<UnitStateArgs>& OnStateChanged() const override { return m_onStateChanged; }
    std::int32_t SampleRate() const override;
    void ForceUpdate() override;

    // A unit report's payload. Returns whether it was taken: only a changed report of exactly
    // 16 bytes is. Raises a change event for every field that differs from the announced one.
    bool OnReportReceived(bool changed, std::span<const std::uint8_t> payload);

    // The announced values.
    Data Cache() const;

    // Writes the Device preset part from the announced filters and choices.
    void WritePreset(BlockSerialiser& serialiser) const;
    // A Device part applied locally (demonstration device): each of the four values that differs
    // from the announced one is announced. Only a payload of exactly 4 bytes is used; the values
    // last received from the device stay as they were.
    void ReadPreset(std::span<const std::uint8_t> payload);

protected:
    // Reads a unit report into the device values; false (nothing changed) unless 16 bytes.
    bool ReadFrom(std::span<const std::uint8_t> payload);
    // Makes the device values the announced ones, raising the events of what changed. Also
    // the path of a preset applied locally to a demonstration device.
    void Announce();

private:
    static void Differences(const Data& from, const Data& to, std::vector<UnitStateArgs>& out);
    void Raise(const std::vector<UnitStateArgs>& events) const;

    mutable std::mutex m_mutex;
    Data m_device;
    Data m_cache;
    Vt::Lib::Event<UnitStateArgs> m_onStateChanged;
    UiInvoker m_ui;
};

} // namespace Vt::Device::Models::Impl
