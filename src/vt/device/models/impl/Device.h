#pragma once
// The device model a module builds on: the protocol side of BaseDevice plus the model's
// description, its command sender and its device state. Status packets go to the state's
// status receiver, report blocks to its ParseReport, and every report the receiver finds
// changed is asked for.
#include "vt/device/models/IDevice.h"
#include "vt/device/models/impl/BaseDevice.h"
#include "vt/device/models/impl/CommandSender.h"
#include "vt/device/models/impl/DeviceState.h"
#include "vt/device/models/impl/PresetIo.h"

namespace Vt::Device::Models::Impl
{

class Device : public BaseDevice, public IDevice
{
public:
    Device(std::unique_ptr<Impl::CommandSender> sender, std::unique_ptr<Impl::DeviceState> deviceState,
           std::shared_ptr<const Models::DeviceInfo> deviceInfo,
           std::shared_ptr<Network::IUdpHub> hub = nullptr);
    ~Device() override;

    const Models::DeviceInfo& DeviceInfo() const override { return *Info(); }
    Impl::CommandSender& CommandSender() override { return *m_commandSender; }
    Impl::DeviceState& DeviceState() override { return *m_deviceState; }
    void SendNewPassword(std::string_view password) override;
    Vt::Lib::Task<std::shared_ptr<IPreset>> CreatePreset(const std::string& name) override;
    Vt::Lib::Task<bool> ApplyPreset(const IPreset& preset, std::uint32_t selection,
                                    std::int32_t numParts) override;
    Impl::PresetIo& PresetIo() { return *m_presetIo; }

    void OnPoll(std::uint32_t now) override;

protected:
    // A stopped device ends its pending preset operation.
    void OnStartStop(bool running) override;
    // A report the status receiver found changed (UI thread): asked for, unless it is the
    // preset generation.
    void OnReportMissing(std::int32_t reportType);

private:
    // Walks the report blocks of one received block, on the network receive thread.
    void ProcessRawReports(std::span<const std::uint8_t> data);

    std::unique_ptr<Impl::CommandSender> m_commandSender;
    std::unique_ptr<Impl::DeviceState> m_deviceState;
    std::unique_ptr<Impl::PresetIo> m_presetIo;
    Vt::Lib::Subscription m_reportMissingSubscription;
    Vt::Lib::Subscription m_reportSubscription;
};

} // namespace Vt::Device::Models::Impl
