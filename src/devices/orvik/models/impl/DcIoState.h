#pragma once
// The DC report (type 56, 72 bytes or more) and preset block 8, u32 little-endian words:
//   0 operations, 12 words, three per DC input: nibble c of input i's word v is what the input
//   does to the button of voice v, mix control c (read as at most 7); 48 modes, pin p in bits
//   3p to 3p + 2 (read as at most 6); 52 sources, one word per DC output, bit s (0 to 27) set
//   when source s drives it; 68 directions, bit p that of pin p.
// Changed directions, modes and has-operations / has-sources flags are raised for every pin,
// changed operations only for the selected input and changed sources only for the selected
// output. A report that differs from the device's last one reaches the UI thread through the
// report intake, which compares it there with the UI copy and raises. The UI copy and the
// selections are behind the state's lock (presets may read them off the UI thread).
#include "devices/orvik/models/IDcIoState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
#include <mutex>
#include <span>
#include <variant>
#include <vector>

namespace Devices::Orvik::Models::Impl
{

class DcIoState final : public Models::IDcIoState
{
public:
    static constexpr std::size_t cSize = 72;
    static constexpr std::uint32_t cNumPins = 4;
    static constexpr std::uint32_t cOperationsWords = 12;
    static constexpr std::uint32_t cOperationsWordsPerInput = 3;
    static constexpr std::uint32_t cOperationsPerWord = 8;
    static constexpr std::uint32_t cNumSources = 28;
    static constexpr std::uint32_t cSourcesMask = 0x0FFFFFFF;

    struct Data
    {
        std::array<std::uint32_t, cOperationsWords> operations{};
        std::array<std::uint32_t, cNumPins> sources{};
        std::uint32_t modes = 0;
        std::uint32_t pinDirections = 0;

        static Data Read(std::span<const std::uint8_t> b);
        std::array<std::uint8_t, cSize> Bytes() const;
        bool operator==(const Data&) const = default;
    };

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
    std::int32_t MasterInputIndex() const override;
    void SetMasterInputIndex(std::int32_t index) override;
    std::int32_t MasterOutputIndex() const override;
    void SetMasterOutputIndex(std::int32_t index) override;

    // Network receive thread: false for a body shorter than 72 bytes (nothing changes).
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    Data Cached() const;

private:
    using Event = std::variant<DcPinInfoReportArgs, DcInputOperationReportArgs, DcOutputSourceReportArgs>;

    void TakeOver(const Data& report);
    void TakeDirections(const Data& report, std::vector<Event>& events);
    void TakeModes(const Data& report, std::vector<Event>& events);
    void TakeOperations(const Data& report, std::vector<Event>& events);
    void TakeSources(const Data& report, std::vector<Event>& events);
    void Raise(const std::vector<Event>& events) const;

    mutable std::mutex m_locker;
    Data m_cachedData;                                  // guarded by m_locker; written on the UI thread
    std::array<bool, cNumPins> m_cachedHasOperations{}; // guarded by m_locker
    std::int32_t m_masterInputIndex = cNoPin;           // guarded by m_locker
    std::int32_t m_masterOutputIndex = cNoPin;          // guarded by m_locker
    Vt::Lib::Event<DcInputOperationReportArgs> m_onOperationReport;
    Vt::Lib::Event<DcOutputSourceReportArgs> m_onSourceReport;
    Vt::Lib::Event<DcPinInfoReportArgs> m_onPinInfoReport;
    Vt::Device::Models::Impl::ReportIntake<Data> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
