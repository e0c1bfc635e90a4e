// The TarnD's two firmware kinds share one presets file. Over loopback, through the real preset
// store and the presets view model: a legacy unit's own preset data goes back whole, offered as
// one item; a preset of one kind never reaches a unit of the other.
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "platform/Clock.h"
#include "vt/device/models/PresetRefusedError.h"
#include "vt/device/models/impl/Preset.h"

#include "TarnDPresetFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace TarnDTests;
using Vt::Device::Models::PresetRefusedError;
using Vt::Device::Models::Impl::Preset;

Bytes Part(std::uint8_t type, const Bytes& payload)
{
    Bytes part{type, 0, static_cast<std::uint8_t>(payload.size() / 4), 0};
    part.insert(part.end(), payload.begin(), payload.end());
    return part;
}

// A current TarnD's preset by hand: Device {adc, dac, rate, clock}; the sixteen receive and
// sixteen transmit names (length byte, bytes), "Vox" first, padded to words; the input
// choices (4 bytes); the input settings (72 bytes).
Bytes CurrentPreset()
{
    Bytes names{3, 'V', 'o', 'x'};
    names.resize(names.size() + 31, 0);
    names.resize((names.size() + 3) / 4 * 4, 0);
    Bytes data = Part(0, {1, 2, 2, 0});
    for (const Bytes& part : {Part(1, names), Part(2, {0x00, 0x20, 0x00, 0x00}), Part(3, Bytes(72, 0x05))})
        data.insert(data.end(), part.begin(), part.end());
    return data;
}

// What a legacy TarnD gives as its preset report: 80 bytes of its own layout.
Bytes LegacyData()
{
    Bytes data(80);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(0x40 + i);
    return data;
}

class TarnDPresetKindTest : public PresetLoopbackFixture
{
protected:
    void Open(bool legacy)
    {
        SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::TarnD);
        config.variantId = legacy ? 0 : 1;
        config.legacyFraming = legacy;
        config.numDeviceReports = legacy ? 0 : 2;
        config.statusBlockSize = legacy ? 60 : 36;
        config.numRxChannels = 16;
        config.numTxChannels = 16;
        StartSimulatedDevice(config);
        if (legacy)
            SetDevice(std::make_shared<Devices::TarnD::Models::Impl::Legacy::Device>(
                SimulatedIdentity(TarnD()), SharedHub()));
        else
            SetDevice(std::make_shared<Devices::TarnD::Models::Impl::Device>(SimulatedIdentity(TarnD()),
                                                                             SharedHub()));
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
    }

    // The product's presets as a device's presets box sees them, in a store of the test's own.
    std::unique_ptr<PresetsVm> Presets() { return PresetsOf(NewStore()); }

    void Store(const std::string& name, const Bytes& data)
    {
        ASSERT_TRUE(Await(m_collection->Add(std::make_shared<Preset>(name, data))));
    }
};

TEST_F(TarnDPresetKindTest, ALegacyUnitsOwnPresetIsOfferedAsOneItemAndGoesBackWhole)
{
    ASSERT_NO_FATAL_FAILURE(Open(true));
    m_sim->SetReport(0, LegacyData());
    ASSERT_TRUE(Await(Presets()->CreatePreset("Old show")));

    auto vm = Presets();
    vm->SetSelectedPreset(vm->Find("Old show"));
    auto& parts = vm->SelectedPresetVm();
    ASSERT_EQ(parts.Parts().size(), 1u) << "not the model's part list";
    EXPECT_EQ(parts.Parts()[0].name, "All settings");
    auto applied = parts.Apply(1u << parts.Parts()[0].type);
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 1));
    // One SetPreset: the legacy block header {type 0, the new generation, 20 words}, then the
    // stored bytes exactly.
    Bytes expected{0, 1, 20, 0};
    const Bytes data = LegacyData();
    expected.insert(expected.end(), data.begin(), data.end());
    ASSERT_EQ(m_sim->Presets().size(), 1u);
    EXPECT_EQ(m_sim->Presets()[0], expected);
    m_sim->SendStatus();
    EXPECT_TRUE(Await(applied));

    // Without a confirmation it fails as any preset does, at a poll more than 3000 ms on.
    const std::uint32_t start = Platform::Clock::TickCount();
    auto unconfirmed = parts.Apply(1);
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 2));
    EXPECT_EQ(m_sim->Presets()[1][1], 2) << "the next generation";
    m_device->OnPoll(start + 4000);
    ASSERT_TRUE(unconfirmed.IsCompleted());
    EXPECT_FALSE(unconfirmed.Result());
}

// Each direction: the unit's kind, the stored data and the items the apply box offers for it.
struct CrossingCase
{
    const char* name;
    bool legacyUnit;
    Bytes data;
    std::size_t items;
};

void PrintTo(const CrossingCase& c, std::ostream* os)
{
    *os << c.name;
}

class TarnDPresetCrossingTest : public TarnDPresetKindTest, public ::testing::WithParamInterface<CrossingCase>
{
};

TEST_P(TarnDPresetCrossingTest, APresetOfTheOtherFirmwareIsRefusedBeforeAnythingIsSent)
{
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(c.legacyUnit));
    auto vm = Presets();
    ASSERT_NO_FATAL_FAILURE(Store("Elsewhere", c.data));
    vm->SetSelectedPreset(vm->Find("Elsewhere"));
    auto& parts = vm->SelectedPresetVm();
    ASSERT_EQ(parts.Parts().size(), c.items);

    auto applied = parts.Apply(0xFFFFFFFFu);
    ASSERT_TRUE(applied.IsCompleted());
    try
    {
        applied.Result();
        ADD_FAILURE() << "the preset was taken";
    }
    catch (const PresetRefusedError& error)
    {
        EXPECT_STREQ(error.what(), "This preset was made on a TarnD with other firmware");
    }
    // Whatever was sent before the next poll's answer has arrived by then.
    ASSERT_TRUE(PollAndAnswer());
    EXPECT_TRUE(m_sim->Received(SimulatedDevice::OpSetPreset).empty());
    EXPECT_EQ(vm->CurrentPreset(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, TarnDPresetCrossingTest,
                         ::testing::Values(CrossingCase{"CurrentPresetToALegacyUnit", true, CurrentPreset(),
                                                        4},
                                           CrossingCase{"LegacyDataToACurrentUnit", false, LegacyData(), 1}),
                         [](const ::testing::TestParamInfo<CrossingCase>& info)
                         { return std::string(info.param.name); });

TEST_F(TarnDPresetKindTest, EachKindStillTakesItsOwnPresets)
{
    ASSERT_NO_FATAL_FAILURE(Open(false));
    auto vm = Presets();
    ASSERT_NO_FATAL_FAILURE(Store("Current", CurrentPreset()));
    vm->SetSelectedPreset(vm->Find("Current"));
    auto applied = vm->SelectedPresetVm().Apply(0b1111);
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetPreset, 1));
    EXPECT_EQ(m_sim->Presets()[0], CurrentPreset());
    m_sim->SendStatus();
    EXPECT_TRUE(Await(applied));
}

} // namespace
