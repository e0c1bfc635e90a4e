#pragma once
// The TarnE's Settings report. The report intake keeps the last report taken (receive thread)
// and hands each one that differs from the one before to the UI thread, in order; there it is
// compared with the cached record, the values last announced, which only the UI thread touches
// (ForceUpdate, presets). Each event carries the value its report brought, and the events of one
// report are raised together, in order.
#include "devices/tarne/models/IFunctionState.h"
#include "devices/tarne/models/raw/Report.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>

namespace Devices::TarnE::Models::Impl
{

class FunctionState : public Models::IFunctionState
{
public:
    FunctionState();
    FunctionState(const FunctionState&) = delete;
    FunctionState& operator=(const FunctionState&) = delete;

    const Vt::Lib::Event<ReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // Receive thread: takes a report of exactly 16 bytes and announces what differs from the
    // cached record; false (and nothing changed) for any other length.
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: the Inputs part from the cached input choices, the Audio part from the cached
    // clock source and DAC level.
    void SerialisePresets(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;

private:
    // UI thread.
    void TakeOver(const Raw::Report& report);

    Raw::Report m_cachedData;
    Vt::Lib::Event<ReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Raw::Report> m_intake;
};

} // namespace Devices::TarnE::Models::Impl
