#pragma once
// The TarnE's Settings report. The device record holds the last report taken, the cached record
// the values last announced; both are written on the receive thread under one lock, which the
// UI thread's reads (ForceUpdate, presets) take too. Each event carries the value found when the
// report was compared, and the events of one report reach the UI thread together, in order.
#include "devices/tarne/models/IFunctionState.h"
#include "devices/tarne/models/raw/Report.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <mutex>
#include <span>

namespace Devices::TarnE::Models::Impl
{

class FunctionState : public Models::IFunctionState
{
public:
    FunctionState() = default;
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
    mutable std::mutex m_locker;
    Raw::Report m_deviceData;
    Raw::Report m_cachedData;
    Vt::Lib::Event<ReportArgs> m_onReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::TarnE::Models::Impl
