#pragma once
// Reads an input unit's status block: per channel a meter byte (level = 255 minus it), a gain
// index byte, and two bits of the input-mode word. Meter peaks are held until captured; modes
// and gains are announced on the UI thread when they change, or all of them after
// InvalidateCache.
#include "devices/tarninputs/models/IStatusReceiver.h"
#include "devices/tarninputs/models/InputUnitLayout.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Devices::TarnInputs::Models::Impl
{

class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    explicit StatusReceiver(const InputUnitLayout& layout);

    const Vt::Lib::Event<StatusArgs>& OnChannelStatus() const override { return m_onChannelStatus; }
    void InvalidateCache() override { Vt::Device::Models::Impl::StatusReceiver::InvalidateCache(); }

    // Copies the peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

    // The channel settings last reported, as the status block lays them out from its gains on:
    // the gain bytes (the model's gain area, unused bytes 0) and the input-mode word. The
    // input settings part of a preset holds exactly these bytes.
    std::vector<std::uint8_t> InputSettings() const;
    // A preset's input settings applied on the UI thread (a demonstration device): announced
    // like a status that brings them. Shorter data is ignored.
    void ApplyInputSettings(std::span<const std::uint8_t> settings);
    std::uint32_t InputSettingsSize() const { return m_layout.inputModesOffset - m_layout.gainsOffset + 4; }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;

private:
    // UI thread: announces the channels whose two mode bits differ from the last word (or all
    // channels of mask), then keeps the new word.
    void ProcessBitFields(std::uint32_t newWord, StatusArgs::Opcode opcode, std::uint32_t mask);
    void ReportStatusChanged(StatusArgs::Opcode opcode, std::uint32_t index, std::uint32_t value);
    // Stores the gains (one per channel) and announces those that changed, or all when forced.
    void UpdateGains(std::span<const std::uint8_t> gains, bool force);

    const InputUnitLayout m_layout;
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    // Written by each status; read and applied by presets on the UI thread.
    mutable std::mutex m_gainsLock;
    std::vector<std::uint8_t> m_gains;
    std::atomic<std::uint32_t> m_inputModes{0}; // compared on the receive thread, written on the UI thread
    Vt::Lib::Event<StatusArgs> m_onChannelStatus;
};

} // namespace Devices::TarnInputs::Models::Impl
