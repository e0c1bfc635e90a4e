#pragma once
// The mixer matrices of a Halvek station, one per role, as the Mixer report (type 7) and the
// bus-mix reports (types 8 and up, one per bus) tell them:
//   Mixer report: the matrices of Player, Coach and Referee, each a bus mix per bus in bus
//     order, each bus mix a VolPan per mixer input (and padding), then bytes carried unread
//   bus-mix report: u8 role, u8 bus, two bytes carried unread, the bus mix
// The panels read and write the bus mix of the current role on the current bus. The report
// intake keeps the device copy, a Mixer report whole and a bus-mix report as one piece of it
// (receive thread), and hands each report to the UI thread, where the local copy (UI thread
// only) takes it over: the current bus mix input by input (its changes announced once per kind,
// with the mask of the inputs concerned), the rest silently. Reports are collected and raised
// once the local copy is whole again, so a handler may read the state again.
#include "devices/halvekfamily/models/FamilyLayout.h"
#include "devices/halvekfamily/models/ICommandSender.h"
#include "devices/halvekfamily/models/IMatrixState.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>
#include <utility>
#include <vector>

namespace Devices::HalvekFamily::Models::Impl
{

class MatrixState final : public IMatrixState
{
public:
    MatrixState(const FamilyLayout& layout, ICommandSender& commandSender);
    MatrixState(const MatrixState&) = delete;
    MatrixState& operator=(const MatrixState&) = delete;

    const Vt::Lib::Event<MatrixReportType, std::uint32_t>& OnReport() const override { return m_onReport; }
    std::uint8_t CurrentBus() const override { return m_currentBus; }
    void SetCurrentBus(std::uint8_t bus) override;
    std::uint8_t GetVolume(std::uint8_t input) const override;
    std::int8_t GetPan(std::uint8_t input) const override;
    void SendVolume(std::uint8_t input, std::uint8_t volume) override;
    void SendPan(std::uint8_t input, std::int8_t pan) override;
    void ForceUpdate() override;

    std::uint8_t CurrentRole() const { return m_currentRole; }
    // A new role re-selects the bus mix and announces all of it.
    void SetCurrentRole(std::uint8_t role);

    // Receive thread. A Mixer report shorter than its size is refused (false, nothing kept).
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // Receive thread, bus = report type - 8. A report shorter than its size is refused; one of a
    // role that does not exist, or whose bus byte is not its type's, is dropped but accepted
    // (true), so it is not asked for again.
    bool UpdateBusMixFromDevice(std::uint8_t bus, std::span<const std::uint8_t> data);
    // UI thread: a preset's Mixer report (at least MixerReportSize bytes) applied here: the
    // differences of the current bus mix are announced, then every matrix is the preset's.
    void UpdateFromPreset(std::span<const std::uint8_t> data);
    // UI thread: the local Mixer report, as the start of the Mixer preset part.
    std::vector<std::uint8_t> LocalState() const;

private:
    using Reports = std::vector<std::pair<MatrixReportType, std::uint32_t>>;

    // The device's matrices as last reported, and what the last report was: all of them (a
    // Mixer report) or the bus mix of one role on one bus.
    struct DeviceMatrices
    {
        std::vector<std::uint8_t> bytes;
        bool isBusMix = false;
        std::uint8_t role = 0;
        std::uint8_t bus = 0;
        bool operator==(const DeviceMatrices&) const = default;
    };

    // UI thread: a report handed over by the intake, taken into the local copy.
    void TakeOver(const DeviceMatrices& report);
    // Takes the current bus mix of the device's matrices over into the local copy and notes the
    // inputs whose volume or pan changed.
    Reports UpdateCurrentBus(std::span<const std::uint8_t> device);
    void Raise(const Reports& reports) const;
    std::size_t EntryOffset(std::uint8_t input) const;

    const FamilyLayout m_layout;
    ICommandSender& m_commandSender;
    std::vector<std::uint8_t> m_localState;
    std::uint32_t m_currentBusMixIndex = 0; // the byte offset of the current bus mix
    Vt::Lib::Event<MatrixReportType, std::uint32_t> m_onReport;
    std::uint8_t m_currentBus = 0;
    std::uint8_t m_currentRole = 0;
    Vt::Device::Models::Impl::ReportIntake<DeviceMatrices> m_intake;
};

} // namespace Devices::HalvekFamily::Models::Impl
