/*
 * Holds the headphone and headset settings in a local record that both the user and the device
 * change. A setter builds a changed copy and, if it differs, stores it, sends the command and then
 * announces the one field. A device report travels the other way, through the intake to
 * UpdateFrom, which announces what differs and sends nothing, so a report is not echoed back as a
 * command.
 */
#include "devices/halvekfamily/models/impl/HpSettingsState.h"

#include "devices/halvekfamily/Types.h"

namespace Devices::HalvekFamily::Models::Impl
{

using Raw::HpSettings;

bool HpSettingsState::Store(const HpSettings& next)
{
    // Comparing the whole record is what stops the setters early: setting 40 over 40 neither sends
    // nor announces.
    if (next == m_local)
        return false;
    m_local = next;
    return true;
}

HpSettings HpSettingsState::LocalState() const
{
    return m_local;
}

void HpSettingsState::SetHpVolume(std::uint8_t volume)
{
    auto next = m_local;
    next.hpVolume = volume;
    if (!Store(next))
        return;
    m_commandSender.SendHpVolume(Types::HpOutput::Headphone, volume);
    m_onReport.Raise(HpSettingsReportType::HpVolume);
}

void HpSettingsState::SetHsVolume(std::uint8_t volume)
{
    auto next = m_local;
    next.hsVolume = volume;
    if (!Store(next))
        return;
    m_commandSender.SendHpVolume(Types::HpOutput::Headset, volume);
    m_onReport.Raise(HpSettingsReportType::HsVolume);
}

void HpSettingsState::SetHpSource(std::uint8_t source)
{
    auto next = m_local;
    // Only this source's bits are replaced, since the flags byte also holds the other source and
    // the swap.
    next.flags = static_cast<std::uint8_t>((next.flags & ~HpSettings::cHpSourceMask) |
                                           (source & HpSettings::cHpSourceMask));
    if (!Store(next))
        return;
    m_commandSender.SendHpSourceSelect(source);
    m_onReport.Raise(HpSettingsReportType::HpSource);
}

void HpSettingsState::SetHsSource(std::uint8_t source)
{
    auto next = m_local;
    // Shifted first and masked after, so the extra bits of a too large source fall away instead of
    // reaching the neighbouring fields.
    next.flags =
        static_cast<std::uint8_t>((next.flags & ~HpSettings::cHsSourceMask) |
                                  ((source << HpSettings::cHsSourceShift) & HpSettings::cHsSourceMask));
    if (!Store(next))
        return;
    m_commandSender.SendHsSourceSelect(source);
    m_onReport.Raise(HpSettingsReportType::HsSource);
}

void HpSettingsState::SetHpSwap(bool swap)
{
    auto next = m_local;
    next.flags = static_cast<std::uint8_t>(swap ? (next.flags | HpSettings::cSwapBit)
                                                : (next.flags & ~HpSettings::cSwapBit));
    if (!Store(next))
        return;
    m_commandSender.SendHpSwap(swap);
    m_onReport.Raise(HpSettingsReportType::HpSwap);
}

void HpSettingsState::ForceUpdate()
{
    for (const auto code : {HpSettingsReportType::HpVolume, HpSettingsReportType::HsVolume,
                            HpSettingsReportType::HpSource, HpSettingsReportType::HsSource})
        m_onReport.Raise(code);
}

bool HpSettingsState::UpdateFromDevice(std::span<const std::uint8_t> data)
{
    // Read needs the full record, and false makes DeviceState::ParseReport leave the generation
    // unconfirmed.
    if (data.size() < HpSettings::Size)
        return false;
    m_intake.TakeIn(HpSettings::Read(data));
    return true;
}

void HpSettingsState::UpdateFrom(const HpSettings& report)
{
    // The old record is kept for the comparisons because m_local is replaced before the first
    // event. A listener that reads another field then sees the whole new report.
    const HpSettings old = m_local;
    HpSettings next = m_local;
    // Held before the comparison: a report of 120 over a local 100 becomes 100 and announces
    // nothing.
    next.hpVolume = Types::CoerceMax(report.hpVolume, Types::cMaxVolume);
    next.hsVolume = Types::CoerceMax(report.hsVolume, Types::cMaxVolume);
    // The sources are taken as they come (3 bits each); the swap bit with them.
    constexpr std::uint8_t known =
        HpSettings::cHpSourceMask | HpSettings::cHsSourceMask | HpSettings::cSwapBit;
    next.flags = static_cast<std::uint8_t>((next.flags & ~known) | (report.flags & known));
    m_local = next;
    const auto changed = [&](std::uint32_t a, std::uint32_t b, HpSettingsReportType code)
    {
        if (a != b)
            m_onReport.Raise(code);
    };
    changed(old.hpVolume, next.hpVolume, HpSettingsReportType::HpVolume);
    changed(old.hsVolume, next.hsVolume, HpSettingsReportType::HsVolume);
    // Each field is masked out of both bytes, so a flipped swap bit does not announce the sources.
    changed(old.flags & HpSettings::cHpSourceMask, next.flags & HpSettings::cHpSourceMask,
            HpSettingsReportType::HpSource);
    changed(old.flags & HpSettings::cHsSourceMask, next.flags & HpSettings::cHsSourceMask,
            HpSettingsReportType::HsSource);
    changed(old.flags & HpSettings::cSwapBit, next.flags & HpSettings::cSwapBit,
            HpSettingsReportType::HpSwap);
}

} // namespace Devices::HalvekFamily::Models::Impl
