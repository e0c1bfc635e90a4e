#pragma once
// The control-cluster labels: label k belongs to voice k / clusters per voice and cluster k mod
// clusters per voice. A labels body (the report, and a preset block's payload) is the labels
// back to back, each a length byte (0 to 14) and that many ASCII bytes; bytes after the last
// one are ignored. A body is read into a scratch table and taken over only when it is good as a
// whole, so the labels announced and the labels kept never disagree. A report's labels go
// through the report intake and are compared on the UI thread with the labels kept there,
// which a preset may have moved ahead of the device.
#include "devices/solvanecommon/models/ILabelsState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class LabelsState final : public Models::ILabelsState
{
public:
    // Throws std::invalid_argument unless there is one default label per control cluster.
    LabelsState(std::uint32_t numVoices, std::uint32_t numMixControlsPerVoice,
                std::vector<std::string> defaultLabels, std::uint8_t presetType);

    const Vt::Lib::Event<LabelReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // Network receive thread: false (nothing kept, nothing announced) for a malformed body;
    // else the labels that changed are kept and announced on the UI thread, in order.
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: the labels block of a preset; a malformed block is ignored, a good one is kept
    // and every label announced.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    bool DeserialisePreset(std::span<const std::uint8_t> data);

    // UI thread: the labels as kept now.
    std::vector<std::string> Labels() const;

    // The labels of a body, or none when it is malformed (a length above 14, a label running
    // past the end, fewer labels than expected).
    static std::optional<std::vector<std::string>> ReadRaw(std::span<const std::uint8_t> data,
                                                           std::size_t numLabels);

private:
    struct Record
    {
        std::vector<std::string> labels;
        bool operator==(const Record&) const = default;
    };

    LabelReportArgs Args(std::size_t k, std::string text) const;
    void TakeOver(const Record& report);

    std::uint32_t m_numMixControlsPerVoice;
    std::uint8_t m_presetType;
    std::size_t m_numLabels;
    std::vector<std::string> m_labels; // UI thread
    Vt::Lib::Event<LabelReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Record> m_intake;
};

} // namespace Devices::SolvaneCommon::Models::Impl
