#pragma once
// The metering pane's view model: reads go to the settings store, writes through the setter,
// so a value already stored writes nothing. It holds no values and raises no events.
#include "vt/devicescontrol/viewmodels/IMeterSettingsVm.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Notifier.h"

namespace Vt::DevicesControl::ViewModels::Impl
{

class MeterSettingsVm final : public Lib::Notifier, public IMeterSettingsVm
{
public:
    explicit MeterSettingsVm(Lib::AppSettings::ISetter& settingsSetter);

    std::span<const std::int32_t> LineupsDb() const override;
    std::int32_t LineupDb() const override;
    void SetLineupDb(std::int32_t value) override;
    std::span<const std::int32_t> RangesDb() const override;
    std::int32_t RangeDb() const override;
    void SetRangeDb(std::int32_t value) override;
    std::span<const std::int32_t> SegmentNumbers() const override;
    std::int32_t NumSegments() const override;
    void SetNumSegments(std::int32_t value) override;

private:
    Lib::AppSettings::ISetter* m_settingsSetter;
};

} // namespace Vt::DevicesControl::ViewModels::Impl
