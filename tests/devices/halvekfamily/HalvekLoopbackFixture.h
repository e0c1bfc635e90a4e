#pragma once
// A station of either model end to end: the module's device model, the real transport and UDP
// hub against a simulated station on loopback whose test firmware lays out the status and the
// reports and applies the module's commands.
#include "HalvekFirmware.h"
#include "HalvekTestSupport.h"
#include "support/LoopbackDeviceFixture.h"

#include <gtest/gtest.h>

namespace HalvekTests
{

template <typename TModel> struct Shape;
template <> struct Shape<HalvekModel>
{
    static constexpr const FirmwareShape& value = cHalvekShape;
    static constexpr std::uint32_t channels = 16;
};
template <> struct Shape<HalvekMxModel>
{
    static constexpr const FirmwareShape& value = cHalvekMxShape;
    static constexpr std::uint32_t channels = 32;
};

template <typename TModel> class HalvekLoopbackFixture : public TestSupport::LoopbackDeviceFixture
{
protected:
    // The station opened, started and synchronised: every report it announces taken.
    void OpenStation()
    {
        const auto& layout = TModel::Defs::Layout;
        TestSupport::SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(TModel::cProductId);
        config.hostName = "bench-3";
        config.friendlyName = "Bench 3";
        config.numDeviceReports = layout.NumModuleReportTypes();
        config.statusBlockSize = layout.StatusSize();
        config.numRxChannels = Shape<TModel>::channels;
        config.numTxChannels = Shape<TModel>::channels;
        StartSimulatedDevice(config);
        m_sim->SetFirmwareModel(firmware);
        device = std::make_shared<typename TModel::Device>(
            SimulatedIdentity(std::make_shared<TestSupport::FakeProductInfo>("HALVEK", TModel::cProductId)),
            SharedHub());
        station = device.get();
        SetDevice(device);
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
        ASSERT_TRUE(SyncAll());
    }

    // Status packets until every report the station announces has been taken.
    bool SyncAll()
    {
        auto& rx = station->DeviceState().StatusReceiver();
        const auto stale = [&]
        {
            for (std::int32_t type = 1; type < rx.NumReportTypes(); ++type)
            {
                if (rx.GetReportGeneration(type) != m_sim->Generation(static_cast<std::uint8_t>(type)))
                    return true;
            }
            return false;
        };
        for (int i = 0; i < 20 && stale(); ++i)
        {
            m_sim->SendStatus();
            PumpUntil([&] { return !stale(); }, std::chrono::milliseconds(300));
        }
        return !stale() && PollAndAnswer();
    }

    void Firmware(const std::function<void(HalvekFirmware&)>& change)
    {
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { change(static_cast<HalvekFirmware&>(model)); });
    }

    // The payloads of the commands the station has received, in order.
    std::vector<Bytes> CommandPayloads() const
    {
        std::vector<Bytes> payloads;
        for (const auto& packet : m_sim->Received(TestSupport::SimulatedDevice::OpSetControl))
            payloads.push_back(packet.payload);
        return payloads;
    }

    std::shared_ptr<HalvekFirmware> firmware = std::make_shared<HalvekFirmware>(Shape<TModel>::value);
    std::shared_ptr<typename TModel::Device> device;
    Family::Models::Impl::Device* station = nullptr;
};

} // namespace HalvekTests
