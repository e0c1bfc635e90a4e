/*
 * Keeps the mixer's volumes and pans in one byte array laid out like the Mixer report, of which
 * the mix of the current role and bus is the part read and changed by input. User changes go into
 * that mix, then to the device and the listeners. Device reports pass through the intake to
 * TakeOver, while presets arrive directly; both announce only what differs in the current mix. The
 * cached mix offset must follow the role and the bus whenever either changes.
 */
#include "devices/halvekfamily/models/impl/MatrixState.h"

#include <algorithm>
#include <stdexcept>

namespace Devices::HalvekFamily::Models::Impl
{

namespace
{

constexpr std::uint32_t cAllInputs = 0xFFFFFFFFu;

} // namespace

// Both copies have the full report size from the start, so the current mix can be read before the
// first report; until then its levels are 0.
MatrixState::MatrixState(const FamilyLayout& layout, ICommandSender& commandSender)
    : m_layout(layout), m_commandSender(commandSender), m_localState(layout.MixerReportSize(), 0),
      m_intake([this](const DeviceMatrices&, const DeviceMatrices& report) { TakeOver(report); },
               DeviceMatrices{std::vector<std::uint8_t>(layout.MixerReportSize(), 0)})
{
}

std::size_t MatrixState::EntryOffset(std::uint8_t input) const
{
    // An input beyond the bus mix would read its neighbour's.
    if (input >= m_layout.numMixerInputs)
        throw std::out_of_range("input");
    // Two bytes an input, volume then pan: with the mix at 64, input 3 has its volume at 70 and
    // its pan at 71.
    return m_currentBusMixIndex + 2u * input;
}

std::uint8_t MatrixState::GetVolume(std::uint8_t input) const
{
    return m_localState[EntryOffset(input)];
}

std::int8_t MatrixState::GetPan(std::uint8_t input) const
{
    return static_cast<std::int8_t>(m_localState[EntryOffset(input) + 1]);
}

void MatrixState::SendVolume(std::uint8_t input, std::uint8_t volume)
{
    const std::size_t at = EntryOffset(input);
    if (m_localState[at] == volume)
        return;
    m_localState[at] = volume;
    m_commandSender.SendMixerVolume(m_currentBus, input, volume);
    // The input is a bit of the mask, so input 3 is announced as 8. The mask has room for 32
    // inputs.
    m_onReport.Raise(MatrixReportType::Volume, 1u << input);
}

void MatrixState::SendPan(std::uint8_t input, std::int8_t pan)
{
    const std::size_t at = EntryOffset(input) + 1;
    // The cast is needed because the array holds unsigned bytes: -3 is stored as 253, which does
    // not equal a plain -3.
    if (m_localState[at] == static_cast<std::uint8_t>(pan))
        return;
    m_localState[at] = static_cast<std::uint8_t>(pan);
    m_commandSender.SendMixerPan(m_currentBus, input, pan);
    m_onReport.Raise(MatrixReportType::Pan, 1u << input);
}

void MatrixState::ForceUpdate()
{
    Raise({{MatrixReportType::Volume, cAllInputs}, {MatrixReportType::Pan, cAllInputs}});
}

void MatrixState::SetCurrentBus(std::uint8_t bus)
{
    if (bus == m_currentBus || bus >= m_layout.numMixerBuses)
        return;
    m_currentBus = bus;
    m_currentBusMixIndex = m_layout.BusMixOffset(m_currentRole, m_currentBus);
}

void MatrixState::SetCurrentRole(std::uint8_t role)
{
    if (role == m_currentRole || role >= FamilyLayout::cNumRoles)
        return;
    m_currentRole = role;
    // Moved before the announcement, so that listeners read the mix of the new role.
    m_currentBusMixIndex = m_layout.BusMixOffset(m_currentRole, m_currentBus);
    ForceUpdate();
}

MatrixState::Reports MatrixState::UpdateCurrentBus(std::span<const std::uint8_t> device)
{
    std::uint32_t volumes = 0;
    std::uint32_t pans = 0;
    // The span has the layout of the full report, not of one mix, so the same offset serves both
    // arrays.
    const std::size_t base = m_currentBusMixIndex;
    for (std::uint32_t i = 0; i < m_layout.numMixerInputs; ++i)
    {
        const std::size_t at = base + 2u * i;
        if (device[at] != m_localState[at])
            volumes |= 1u << i;
        if (device[at + 1] != m_localState[at + 1])
            pans |= 1u << i;
    }
    std::copy_n(device.begin() + static_cast<std::ptrdiff_t>(base), m_layout.busMixSize,
                m_localState.begin() + static_cast<std::ptrdiff_t>(base));
    Reports reports;
    if (volumes != 0)
        reports.emplace_back(MatrixReportType::Volume, volumes);
    if (pans != 0)
        reports.emplace_back(MatrixReportType::Pan, pans);
    return reports;
}

void MatrixState::Raise(const Reports& reports) const
{
    for (const auto& [type, mask] : reports)
        m_onReport.Raise(type, mask);
}

bool MatrixState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    const std::size_t size = m_layout.MixerReportSize();
    if (data.size() < size)
        return false;
    m_intake.Change(
        [&](DeviceMatrices& copy)
        {
            std::copy_n(data.begin(), size, copy.bytes.begin());
            copy.isBusMix = false;
        });
    return true;
}

bool MatrixState::UpdateBusMixFromDevice(std::uint8_t bus, std::span<const std::uint8_t> data)
{
    if (data.size() < m_layout.BusMixReportSize())
        return false;
    const std::uint8_t role = data[0];
    if (role >= FamilyLayout::cNumRoles || data[1] != bus || bus >= m_layout.numMixerBuses)
        return true; // dropped; asking again would bring the same
    const std::uint32_t offset = m_layout.BusMixOffset(role, bus);
    m_intake.Change(
        [&](DeviceMatrices& copy)
        {
            // The mix starts after the first 4 bytes. Only its place in the copy is overwritten,
            // so TakeOver still gets a whole matrix.
            std::copy_n(data.begin() + 4, m_layout.busMixSize, copy.bytes.begin() + offset);
            copy.isBusMix = true;
            copy.role = role;
            copy.bus = bus;
        });
    return true;
}

void MatrixState::TakeOver(const DeviceMatrices& report)
{
    Reports reports;
    if (!report.isBusMix)
    {
        // Must come before the assignment below, which would leave no difference to find.
        reports = UpdateCurrentBus(report.bytes);
        m_localState = report.bytes; // the other roles and buses change silently
    }
    else if (report.role == m_currentRole && report.bus == m_currentBus)
        reports = UpdateCurrentBus(report.bytes);
    else
    {
        // A mix that is not the current one is stored without an event.
        const std::uint32_t offset = m_layout.BusMixOffset(report.role, report.bus);
        std::copy_n(report.bytes.begin() + offset, m_layout.busMixSize, m_localState.begin() + offset);
    }
    Raise(reports);
}

void MatrixState::UpdateFromPreset(std::span<const std::uint8_t> data)
{
    const std::size_t size = m_layout.MixerReportSize();
    if (data.size() < size)
        return;
    // The differences are gathered before the copy and announced after it, when the whole array is
    // new. Nothing is sent to the device here.
    const Reports reports = UpdateCurrentBus(data);
    std::copy_n(data.begin(), size, m_localState.begin());
    Raise(reports);
}

std::vector<std::uint8_t> MatrixState::LocalState() const
{
    return m_localState;
}

} // namespace Devices::HalvekFamily::Models::Impl
