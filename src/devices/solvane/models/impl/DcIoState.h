#pragma once
// The four DC pins as the DC I/O report (type 10) and preset block 9 bring them. Each change of
// a pin's direction, mode, has-operations or has-sources flag is announced; a changed operation
// only for the selected input pin (MasterInputIndex), a changed source only for the selected
// output pin (MasterOutputIndex). A report goes through the report intake and is compared on
// the UI thread with the image there (a preset may have moved it ahead of the device); a preset
// is taken at once. The image, the flags and the selections live on the UI thread.
#include "devices/solvane/models/IDcIoState.h"
#include "devices/solvane/models/raw/DcIoReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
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

    DcIoState();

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
    std::uint32_t MasterInputIndex() const override { return m_masterInputIndex; }
    void SetMasterInputIndex(std::uint32_t index) override;
    std::uint32_t MasterOutputIndex() const override { return m_masterOutputIndex; }
    void SetMasterOutputIndex(std::uint32_t index) override;

    // Network receive thread: false for a body shorter than 88 bytes (nothing changes).
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: preset block 9; a block of any size but 88 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    // UI thread: the image the listeners were told about.
    Data Cached() const { return m_cachedData; }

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

    Data m_cachedData;
    std::array<bool, 4> m_cachedHasOperations{};
    std::uint32_t m_masterInputIndex = cNoPin;
    std::uint32_t m_masterOutputIndex = cNoPin;
    Vt::Lib::Event<DcInputOperationReportArgs> m_onOperationReport;
    Vt::Lib::Event<DcOutputSourceReportArgs> m_onSourceReport;
    Vt::Lib::Event<DcPinInfoReportArgs> m_onPinInfoReport;
    Vt::Device::Models::Impl::ReportIntake<Data> m_intake;
};

} // namespace Devices::Solvane::Models::Impl
