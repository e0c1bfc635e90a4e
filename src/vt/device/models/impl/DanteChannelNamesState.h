#pragma once
// The Dante channel names of a device, parsed from its names reports: one length byte (below
// 32) and that many UTF-8 bytes per channel. Current firmware reports the receive names as type
// 2 and the transmit names as type 3; legacy firmware sends both lists in type 2.
// Not on ReportIntake: the names are read by index from any thread, so they are stored under
// this lock as they are parsed and only the index of a changed name goes to the UI thread.
#include "vt/device/models/IDanteChannelNamesState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

namespace Vt::Device::Models::Impl
{

class DanteChannelNamesState : public IDanteChannelNamesState
{
public:
    using Names = std::vector<std::optional<std::string>>;

    struct Data
    {
        Names inNames;
        Names outNames;
    };

    static constexpr std::uint32_t cMaxDanteNameLength = 32;

    DanteChannelNamesState(std::uint32_t numRxChannels, std::uint32_t numTxChannels);

    const Vt::Lib::Event<std::int32_t>& OnInputNameReport() const override { return m_onInputNameReport; }
    const Vt::Lib::Event<std::int32_t>& OnOutputNameReport() const override { return m_onOutputNameReport; }
    std::optional<std::string> GetInputName(std::int32_t index) const override;
    std::optional<std::string> GetOutputName(std::int32_t index) const override;
    void InvalidateCache() override { m_forceUpdate.store(true); }

    std::uint32_t NumRxChannels() const { return m_numRxChannels; }
    std::uint32_t NumTxChannels() const { return m_numTxChannels; }

    // A names report of type 2 (receive names) or any other type (transmit names). Returns
    // whether it was taken.
    bool OnReportReceived(std::uint8_t type, bool changed, std::span<const std::uint8_t> payload);
    // A legacy type 2 report: the receive list followed by the transmit list.
    bool OnLegacyReportReceived(bool changed, std::span<const std::uint8_t> payload);

    // Reads one name per entry of `names` from `data`; returns the bytes consumed, or -1 when
    // the list is short or a length is 32 or more (entries read before stay filled).
    static std::int32_t ReadNames(std::span<const std::uint8_t> data, Names& names);

    // The announced names.
    Data Cached() const;

    // Writes the ChannelNames preset part from the announced names: the receive list, then the
    // transmit list (a list is left out when the device has no channels that way; a name never
    // announced is written empty).
    void WritePreset(BlockSerialiser& serialiser) const;
    // A ChannelNames part applied locally (demonstration device): every name that differs from
    // the announced one is announced, with its event raised on the calling thread.
    void ReadPreset(std::span<const std::uint8_t> payload);

protected:
    // Makes the parsed names of one direction the announced ones and posts the events of those
    // that changed (of all of them when forced).
    void Announce(bool isInput, bool force);

private:
    void AnnounceFromPreset(bool isInput, const Names& names);
    void ReportInput(std::int32_t index) const;
    void ReportOutput(std::int32_t index) const;

    Data m_deviceData;               // touched on the receive thread only
    mutable std::mutex m_cacheMutex; // the announced names are read on the UI thread
    Data m_cachedData;
    std::uint32_t m_numRxChannels;
    std::uint32_t m_numTxChannels;
    Vt::Lib::Event<std::int32_t> m_onInputNameReport;
    Vt::Lib::Event<std::int32_t> m_onOutputNameReport;
    std::atomic<bool> m_forceUpdate{false};
    UiInvoker m_ui;
};

} // namespace Vt::Device::Models::Impl
