/*
 * Label bodies from reports and presets share one parser, ReadRaw, and a body that fails it leaves
 * the kept labels alone. A good report passes through the intake to TakeOver, which announces just
 * the differences; a good preset replaces the table and announces all of it. SerialisePreset
 * writes the same layout that ReadRaw reads.
 */
#include "devices/solvanecommon/models/impl/LabelsState.h"

#include "devices/solvanecommon/DeviceDefs.h"

#include <algorithm>
#include <stdexcept>

namespace Devices::SolvaneCommon::Models::Impl
{

namespace
{

// Bytes above 127 are not ASCII: each reads as "?".
std::string DecodeAscii(std::span<const std::uint8_t> bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const std::uint8_t b : bytes)
        text.push_back(b < 0x80 ? static_cast<char>(b) : '?');
    return text;
}

// One "?" per character that is not ASCII, cut to the label's length.
std::string EncodeAscii(const std::string& text)
{
    std::string bytes;
    for (const char c : text)
    {
        // An "é" in UTF-8 is C3 A9: C3 adds one "?" and A9, between 0x80 and 0xBF, adds nothing.
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80)
            bytes.push_back(c);
        else if (b >= 0xC0)
            bytes.push_back('?'); // the lead byte of a UTF-8 sequence; its continuations are skipped
        // Tested after each byte, so the result never exceeds the length that ReadRaw accepts.
        if (bytes.size() == DeviceDefs::NumLabelChars)
            break;
    }
    return bytes;
}

} // namespace

// Members initialise in the order the class declares them, so the count and the copy in m_labels
// are taken before defaultLabels is moved into the intake's first record. Declaring m_intake
// earlier would leave them reading a moved-from vector.
LabelsState::LabelsState(std::uint32_t numVoices, std::uint32_t numMixControlsPerVoice,
                         std::vector<std::string> defaultLabels, std::uint8_t presetType)
    : m_numMixControlsPerVoice(numMixControlsPerVoice), m_presetType(presetType),
      m_numLabels(defaultLabels.size()), m_labels(defaultLabels),
      m_intake([this](const Record&, const Record& report) { TakeOver(report); },
               Record{std::move(defaultLabels)})
{
    // Zero clusters per voice is refused because Args divides by it.
    if (numMixControlsPerVoice == 0 || m_numLabels != std::size_t{numVoices} * numMixControlsPerVoice)
        throw std::invalid_argument("defaultLabels");
}

std::optional<std::vector<std::string>> LabelsState::ReadRaw(std::span<const std::uint8_t> data,
                                                             std::size_t numLabels)
{
    std::vector<std::string> labels;
    labels.reserve(numLabels);
    std::size_t p = 0;
    for (std::size_t i = 0; i < numLabels; ++i)
    {
        if (p >= data.size())
            return std::nullopt;
        const std::size_t length = data[p];
        // The check above guarantees p < size, so the subtraction cannot wrap. With 5 bytes and p
        // = 2, two text bytes remain and a length of 3 is refused.
        if (length > DeviceDefs::NumLabelChars || length > data.size() - p - 1)
            return std::nullopt;
        labels.push_back(DecodeAscii(data.subspan(p + 1, length)));
        p += 1 + length;
    }
    return labels;
}

LabelReportArgs LabelsState::Args(std::size_t k, std::string text) const
{
    // With 4 clusters per voice, label 9 is voice 2, cluster 1.
    return {static_cast<std::int32_t>(k / m_numMixControlsPerVoice),
            static_cast<std::int32_t>(k % m_numMixControlsPerVoice), std::move(text)};
}

bool LabelsState::OnReportReceived(std::span<const std::uint8_t> data)
{
    auto labels = ReadRaw(data, m_numLabels);
    if (!labels)
        return false;
    m_intake.TakeIn(Record{std::move(*labels)});
    return true;
}

void LabelsState::TakeOver(const Record& report)
{
    // Events are gathered first and raised after the loop, so a listener that calls Labels() sees
    // the whole report applied, not half of it.
    std::vector<LabelReportArgs> events;
    for (std::size_t k = 0; k < m_numLabels; ++k)
    {
        // Compared with the kept table, not the intake's previous record, so a report can undo a
        // label that a preset changed.
        if (m_labels[k] == report.labels[k])
            continue;
        m_labels[k] = report.labels[k];
        events.push_back(Args(k, report.labels[k]));
    }
    for (const auto& e : events)
        m_onReport.Raise(e);
}

void LabelsState::ForceUpdate()
{
    // Labels() returns a copy, so a listener that changes the labels does not disturb this loop.
    for (std::size_t k = 0; const auto& label : Labels())
        m_onReport.Raise(Args(k++, label));
}

std::vector<std::string> LabelsState::Labels() const
{
    return m_labels;
}

void LabelsState::SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const
{
    auto& writer = serialiser.StartBlock(m_presetType, 0);
    for (const auto& label : Labels())
    {
        const std::string bytes = EncodeAscii(label);
        // The length is taken after encoding, since one character of several bytes shrinks to a
        // single "?".
        writer.WriteU8(static_cast<std::uint8_t>(bytes.size()));
        writer.WriteBytes(std::string_view(bytes));
    }
    serialiser.EndBlock();
}

bool LabelsState::DeserialisePreset(std::span<const std::uint8_t> data)
{
    auto labels = ReadRaw(data, m_numLabels);
    if (!labels)
        return false;
    // Replaced before announcing, so listeners already read the new labels.
    m_labels = std::move(*labels);
    ForceUpdate();
    return true;
}

} // namespace Devices::SolvaneCommon::Models::Impl
