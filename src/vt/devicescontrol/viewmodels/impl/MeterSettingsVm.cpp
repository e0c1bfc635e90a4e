/*
 * Each of the pane's three settings follows one pattern: the offered values come from a constant
 * table in Defs, the current value from a static MeterSettings call, and a write hands
 * MeterSettings both the value and the setter.
 */
#include "vt/devicescontrol/viewmodels/impl/MeterSettingsVm.h"

#include "vt/common/Defs.h"
#include "vt/device/metering/MeterSettings.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

using Common::Defs;
using Device::Metering::MeterSettings;

// The setter is kept by address, so it must outlive this object.
MeterSettingsVm::MeterSettingsVm(Lib::AppSettings::ISetter& settingsSetter)
    : m_settingsSetter(&settingsSetter)
{
}

std::span<const std::int32_t> MeterSettingsVm::LineupsDb() const
{
    // The span looks straight into the table in Defs; nothing is copied.
    return Defs::MeterLineupsDb;
}

std::int32_t MeterSettingsVm::LineupDb() const
{
    return MeterSettings::LineupDb();
}

void MeterSettingsVm::SetLineupDb(std::int32_t value)
{
    MeterSettings::SetLineupDb(value, *m_settingsSetter);
}

std::span<const std::int32_t> MeterSettingsVm::RangesDb() const
{
    return Defs::MeterRangesDb;
}

std::int32_t MeterSettingsVm::RangeDb() const
{
    return MeterSettings::RangeDb();
}

void MeterSettingsVm::SetRangeDb(std::int32_t value)
{
    MeterSettings::SetRangeDb(value, *m_settingsSetter);
}

std::span<const std::int32_t> MeterSettingsVm::SegmentNumbers() const
{
    return Defs::MeterSegmentNumbers;
}

std::int32_t MeterSettingsVm::NumSegments() const
{
    return MeterSettings::NumSegments();
}

void MeterSettingsVm::SetNumSegments(std::int32_t value)
{
    MeterSettings::SetNumSegments(value, *m_settingsSetter);
}

} // namespace Vt::DevicesControl::ViewModels::Impl
