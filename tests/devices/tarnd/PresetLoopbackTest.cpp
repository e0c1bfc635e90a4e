// A TarnD preset from end to end: made from a simulated TarnD over loopback, kept in the real
// preset store and applied to the unit through the presets view model, with the four parts the
// product offers, the TarnD's two in the layouts of its reports.
#include "TarnDFirmware.h"
#include "devices/tarnd/models/impl/Device.h"

#include "TarnDPresetFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using namespace TestSupport;
using namespace TarnDTests;

// The blocks of preset data by type: u16 type, u16 length in words, the words.
std::map<std::uint16_t, Bytes> Blocks(const Bytes& data)
{
    std::map<std::uint16_t, Bytes> blocks;
    for (std::size_t at = 0; at + 4 <= data.size();)
    {
        const std::uint16_t type = Le16(data, at);
        const std::size_t size = 4u * Le16(data, at + 2);
        if (at + 4 + size > data.size())
            break;
        blocks[type] = Bytes(data.begin() + static_cast<std::ptrdiff_t>(at + 4),
                             data.begin() + static_cast<std::ptrdiff_t>(at + 4 + size));
        at += 4 + size;
    }
    return blocks;
}

class TarnDPresetLoopbackTest : public PresetLoopbackFixture
{
protected:
    void SetUp() override
    {
        SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::TarnD);
        config.variantId = 1;
        config.numDeviceReports = 2;
        config.statusBlockSize = 36;
        config.numRxChannels = 16;
        config.numTxChannels = 16;
        m_firmware->modes[0] = 2;
        m_firmware->gains[0][2] = 14;
        m_firmware->gains[5][1] = 3;
        m_firmware->choices[6] = 2;
        m_firmware->pairings = 0x81;
        StartSimulatedDevice(config);
        m_sim->SetFirmwareModel(m_firmware);
        SetDevice(
            std::make_shared<Devices::TarnD::Models::Impl::Device>(SimulatedIdentity(TarnD()), SharedHub()));
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
    }

    // Status packets until the device holds every report the unit has, its own two included.
    bool SyncAllReports()
    {
        auto& rx = m_device->DeviceState().StatusReceiver();
        const auto synced = [&]
        {
            for (std::uint8_t type = 1; type <= 5; ++type)
            {
                if (rx.GetReportGeneration(type) != m_sim->Generation(type))
                    return false;
            }
            return true;
        };
        for (int i = 0; i < 5 && !synced(); ++i)
        {
            m_sim->SendStatus();
            PumpUntil(synced, std::chrono::milliseconds(500));
        }
        return synced() && PollAndAnswer();
    }

    std::shared_ptr<TarnDTests::TarnDFirmware> m_firmware = std::make_shared<TarnDTests::TarnDFirmware>();
};

TEST_F(TarnDPresetLoopbackTest, APresetOfTheUnitHoldsFourPartsAndGoesBackAsTheReportsLaidThemOut)
{
    ASSERT_TRUE(SyncAllReports());
    ASSERT_TRUE(Await(PresetsOf(NewStore())->CreatePreset("Show")));

    auto vm = PresetsOf(NewStore());
    const auto show = vm->Find("Show");
    ASSERT_NE(show, nullptr) << "kept by the store";
    vm->SetSelectedPreset(show);
    auto& parts = vm->SelectedPresetVm();
    ASSERT_EQ(parts.Parts().size(), 4u);
    EXPECT_EQ(parts.Parts()[2].name, "Input choices");
    EXPECT_EQ(parts.Parts()[3].name, "Input settings");

    auto applied = parts.Apply(0b1111);
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 1));
    ASSERT_EQ(m_sim->Presets().size(), 1u);
    const auto blocks = Blocks(m_sim->Presets()[0]);
    ASSERT_EQ(blocks.size(), 4u);
    std::optional<Bytes> ioBoard;
    std::optional<Bytes> micInBoard;
    m_sim->ChangeFirmware(
        [&](IFirmwareModel& unit)
        {
            ioBoard = unit.Report(TarnDTests::TarnDFirmware::cIoBoard);
            micInBoard = unit.Report(TarnDTests::TarnDFirmware::cMicInBoard);
        });
    EXPECT_EQ(blocks.at(2), ioBoard.value());
    EXPECT_EQ(blocks.at(3), micInBoard.value());
    m_sim->SendStatus();
    EXPECT_TRUE(Await(applied));
}

} // namespace
