#pragma once
// The four DC pins as the DC I/O report (type 10) and preset block 9 bring them. Each change of
// a pin's direction, mode, has-operations or has-sources flag is announced; a changed operation
// only for the selected input pin (MasterInputIndex), a changed source only for the selected
// output pin (MasterOutputIndex). From a report the events go through the UI thread's Invoke,
// from a preset at once. The images, the flags and the selections are guarded by the state's
// lock (the receive thread reads the selections).
#include "devices/solvane/models/IDcIoState.h"
#include "devices/solvane/models/raw/DcIoReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <array>
#include <mutex>
#include <span>
#include <variant>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class DcIoState final : public Models::IDcIoState
{
public:
    static constexpr std::uint32_t cSize = Raw::DcIoReport::Size;

    using Data = Raw::DcIoReport;

    const Vt::Lib::Event<DcInputOperationReportArgs>& OnOperationReport() const override
    {
        return m_onOperationReport;
    }
    const Vt::Lib::Event<DcOutputSourceReportArgs>& OnSourceReport() const override
    {
        return m_onSourceReport;
    }
    const Vt::Lib::Event<DcPinInfoReportArgs>& OnPinInfoReport() const override { return m_onPinInfoReport; }
    void ForceOperationsUpdate() override;
    void ForceSourcesUpdate() override;
    void ForceInfoUpdate() override;
    std::uint32_t MasterInputIndex() const override;
    void SetMasterInputIndex(std::uint32_t index) override;
    std::uint32_t MasterOutputIndex() const override;
    void SetMasterOutputIndex(std::uint32_t index) override;

    // Network receive thread: false for a body shorter than 88 bytes (nothing changes).
    bool OnReportReceived(std::span<const std::uint8_t> data);
    bool ReadFrom(std::span<const std::uint8_t> data);

    // UI thread: preset block 9; a block of any size but 88 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    Data Cached() const;

    static bool HasOperations(const Data& data, std::uint32_t pin);
    static bool HasSources(const Data& data, std::uint32_t pin);

private:
    using Event = std::variant<DcPinInfoReportArgs, DcInputOperationReportArgs, DcOutputSourceReportArgs>;

    // The four passes (directions, modes, operations, sources) into the cache; the events in
    // the order raised.
    std::vector<Event> TakeOver(const Data& data);
    void TakeDirections(const Data& data, std::vector<Event>& events);
    void TakeModes(const Data& data, std::vector<Event>& events);
    void TakeOperations(const Data& data, std::vector<Event>& events);
    void TakeSources(const Data& data, std::vector<Event>& events);
    void Raise(const std::vector<Event>& events) const;

    mutable std::mutex m_locker;
    Data m_deviceData;                           // guarded by m_locker
    Data m_cachedData;                           // guarded by m_locker
    std::array<bool, 4> m_cachedHasOperations{}; // guarded by m_locker
    std::uint32_t m_masterInputIndex = cNoPin;   // guarded by m_locker
    std::uint32_t m_masterOutputIndex = cNoPin;  // guarded by m_locker
    Vt::Lib::Event<DcInputOperationReportArgs> m_onOperationReport;
    Vt::Lib::Event<DcOutputSourceReportArgs> m_onSourceReport;
    Vt::Lib::Event<DcPinInfoReportArgs> m_onPinInfoReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
