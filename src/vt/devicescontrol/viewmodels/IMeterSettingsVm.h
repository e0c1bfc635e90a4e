#pragma once
// The metering pane: how every level meter is drawn (lineup, displayed range, segments). The
// values live in the settings store; the metering service follows them.
#include "vt/lib/INotifyPropertyChanged.h"

#include <cstdint>
#include <span>

namespace Vt::DevicesControl::ViewModels
{

class IMeterSettingsVm : public virtual Lib::INotifyPropertyChanged
{
public:
    ~IMeterSettingsVm() override = default;

    virtual std::span<const std::int32_t> LineupsDb() const = 0;
    virtual std::int32_t LineupDb() const = 0;
    virtual void SetLineupDb(std::int32_t value) = 0;
    virtual std::span<const std::int32_t> RangesDb() const = 0;
    virtual std::int32_t RangeDb() const = 0;
    virtual void SetRangeDb(std::int32_t value) = 0;
    virtual std::span<const std::int32_t> SegmentNumbers() const = 0;
    virtual std::int32_t NumSegments() const = 0;
    virtual void SetNumSegments(std::int32_t value) = 0;
};

} // namespace Vt::DevicesControl::ViewModels
