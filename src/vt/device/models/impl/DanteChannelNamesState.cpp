/*
 * Keeps channel names in two copies: one that reports are parsed into, and one under a mutex that
 * the getters and WritePreset read. Announce compares them, takes over what differs and raises an
 * event for each channel through m_ui. ReadPreset parses into a temporary list instead and raises
 * its events on the calling thread. Parsing into the first copy takes no lock, so reports must be
 * handled one at a time.
 */
#include "vt/device/models/impl/DanteChannelNamesState.h"

#include "vt/device/models/impl/Utf8.h"
#include "vt/device/models/protocol/PresetType.h"
#include "vt/device/models/protocol/ReportType.h"

namespace Vt::Device::Models::Impl
{

namespace
{

// An empty result means either an index out of range or a channel whose name is not known yet. The
// name is copied out, so callers can release the lock afterwards.
std::optional<std::string> NameAt(const DanteChannelNamesState::Names& names, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        return std::nullopt;
    return names[static_cast<std::size_t>(index)];
}

} // namespace

DanteChannelNamesState::DanteChannelNamesState(std::uint32_t numRxChannels, std::uint32_t numTxChannels)
    : m_deviceData{Names(numRxChannels), Names(numTxChannels)}, m_cachedData{Names(numRxChannels),
                                                                             Names(numTxChannels)},
      m_numRxChannels(numRxChannels), m_numTxChannels(numTxChannels)
{
}

std::optional<std::string> DanteChannelNamesState::GetInputName(std::int32_t index) const
{
    std::lock_guard lock(m_cacheMutex);
    return NameAt(m_cachedData.inNames, index);
}

std::optional<std::string> DanteChannelNamesState::GetOutputName(std::int32_t index) const
{
    std::lock_guard lock(m_cacheMutex);
    return NameAt(m_cachedData.outNames, index);
}

DanteChannelNamesState::Data DanteChannelNamesState::Cached() const
{
    std::lock_guard lock(m_cacheMutex);
    return m_cachedData;
}

// Reads one length byte and that many text bytes per channel, and returns the bytes consumed or
// -1. For two channels, the bytes 2, 'A', 'B', 0 give "AB" and an empty name, and return 4. On -1
// the names before the damage have already been overwritten.
std::int32_t DanteChannelNamesState::ReadNames(std::span<const std::uint8_t> data, Names& names)
{
    std::size_t pos = 0;
    for (auto& name : names)
    {
        if (pos >= data.size())
            return -1;
        const std::size_t n = data[pos];
        // The subtraction cannot wrap, because pos is below the size here.
        if (n >= cMaxDanteNameLength || n > data.size() - pos - 1)
            return -1;
        const auto bytes = data.subspan(pos + 1, n);
        // Invalid UTF-8 becomes an empty name but its bytes are still skipped, so later channels
        // keep their places.
        name = Utf8::IsValid(bytes) ? std::string(bytes.begin(), bytes.end()) : std::string();
        pos += 1 + n;
    }
    return static_cast<std::int32_t>(pos);
}

// True means the report was read, even when no name turned out to differ. A type other than
// InChannelNames is taken as output names.
bool DanteChannelNamesState::OnReportReceived(std::uint8_t type, bool changed,
                                              std::span<const std::uint8_t> payload)
{
    const bool force = m_forceUpdate.load();
    if (!force && !changed)
        return false;
    const bool isInput = type == static_cast<std::uint8_t>(Protocol::ReportType::InChannelNames);
    if (ReadNames(payload, isInput ? m_deviceData.inNames : m_deviceData.outNames) < 0)
        return false;
    // Cleared only once a report was read, so a damaged one does not use up the invalidation.
    if (force)
        m_forceUpdate.store(false);
    Announce(isInput, force);
    return true;
}

// One payload holds the input names and, right behind them, the output names. Nothing is announced
// until both lists were read.
bool DanteChannelNamesState::OnLegacyReportReceived(bool changed, std::span<const std::uint8_t> payload)
{
    const bool force = m_forceUpdate.load();
    if (!force && !changed)
        return false;
    const std::int32_t consumed = ReadNames(payload, m_deviceData.inNames);
    if (consumed < 0 ||
        ReadNames(payload.subspan(static_cast<std::size_t>(consumed)), m_deviceData.outNames) < 0)
        return false;
    if (force)
        m_forceUpdate.store(false);
    Announce(true, force);
    Announce(false, force);
    return true;
}

void DanteChannelNamesState::WritePreset(BlockSerialiser& serialiser) const
{
    // Works on a copy, so the lock is not held while the block is written.
    const Data names = Cached();
    auto& writer = serialiser.StartBlock(static_cast<std::uint8_t>(Protocol::PresetType::ChannelNames));
    // Taken behind the block header, so an unchanged position below means that there are no
    // channels at all. A channel without a name still writes a zero length byte.
    const std::size_t start = writer.Position();
    for (const Names* list : {&names.inNames, &names.outNames})
    {
        for (const auto& name : *list)
        {
            // Announced names are below 32 bytes already; the cut only guards the format.
            const std::string_view text =
                name ? std::string_view(*name).substr(0, cMaxDanteNameLength - 1) : "";
            writer.WriteU8(static_cast<std::uint8_t>(text.size()));
            writer.WriteBytes(text);
        }
    }
    // Every part holds at least one word; zero padding reads as no names.
    if (writer.Position() == start)
        writer.WriteU32(0);
    serialiser.EndBlock();
}

void DanteChannelNamesState::ReadPreset(std::span<const std::uint8_t> payload)
{
    std::size_t offset = 0;
    if (m_numRxChannels > 0)
    {
        Names names(m_numRxChannels);
        const std::int32_t consumed = ReadNames(payload, names);
        // Without the end of the input names, the start of the output names is unknown, so both
        // are given up.
        if (consumed < 0)
            return;
        if (consumed > 0)
            AnnounceFromPreset(true, names);
        offset = static_cast<std::size_t>(consumed);
    }
    if (m_numTxChannels > 0)
    {
        Names names(m_numTxChannels);
        if (ReadNames(payload.subspan(offset), names) > 0)
            AnnounceFromPreset(false, names);
    }
}

void DanteChannelNamesState::AnnounceFromPreset(bool isInput, const Names& names)
{
    std::vector<std::int32_t> changed;
    {
        std::lock_guard lock(m_cacheMutex);
        Names& announced = isInput ? m_cachedData.inNames : m_cachedData.outNames;
        for (std::size_t i = 0; i < names.size() && i < announced.size(); ++i)
        {
            if (!announced[i] || announced[i] != names[i])
            {
                announced[i] = names[i];
                changed.push_back(static_cast<std::int32_t>(i));
            }
        }
    }
    // Raised after the lock is released, so a handler can call the getters, which take the same
    // lock.
    for (const std::int32_t i : changed)
        (isInput ? m_onInputNameReport : m_onOutputNameReport).Raise(i);
}

void DanteChannelNamesState::Announce(bool isInput, bool force)
{
    std::vector<std::int32_t> changed;
    {
        std::lock_guard lock(m_cacheMutex);
        const Names& parsed = isInput ? m_deviceData.inNames : m_deviceData.outNames;
        Names& announced = isInput ? m_cachedData.inNames : m_cachedData.outNames;
        for (std::size_t i = 0; i < parsed.size() && i < announced.size(); ++i)
        {
            // A channel never announced holds no value, so even an empty first name counts as new.
            const bool replace = !announced[i] || announced[i] != parsed[i];
            if (replace)
                announced[i] = parsed[i];
            // If "A", "B" become "A", "C", only index 1 is reported; with force, index 0 is
            // reported too.
            if (replace || force)
                changed.push_back(static_cast<std::int32_t>(i));
        }
    }
    for (const std::int32_t i : changed)
    {
        if (isInput)
            ReportInput(i);
        else
            ReportOutput(i);
    }
}

void DanteChannelNamesState::ReportInput(std::int32_t index) const
{
    // The call holds only this pointer and the index, so the object must live until it has run.
    m_ui.Invoke([this, index] { m_onInputNameReport.Raise(index); });
}

void DanteChannelNamesState::ReportOutput(std::int32_t index) const
{
    m_ui.Invoke([this, index] { m_onOutputNameReport.Raise(index); });
}

} // namespace Vt::Device::Models::Impl
