// The device model each model's entry point makes: over the descriptor's identity and demo flag,
// with the firmware the speaker reports picking the minimum-solo list, not started.
#include "devices/corla/Controller.h"
#include "SpeakerTestSupport.h"
#include "devices/corlab/Controller.h"
#include "support/FakeDeviceDescriptor.h"
#include "vt/lib/Conversions.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <gtest/gtest.h>

namespace
{

using namespace CorlaTests;

// Makes a descriptor with a fixed identity and name, so that the tests vary just the product, the
// demo flag and the firmware version. The name and endpoint set here are what the device is later
// expected to show.
std::shared_ptr<TestSupport::FakeDeviceDescriptor> Descriptor(std::uint32_t productId, bool isFake,
                                                              std::uint16_t dfuVersion)
{
    auto descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>(0x0A0B0C0D0E0F1011ull, "desk-left", productId);
    // The product row is looked up by id in the real product table. An id without a row leaves
    // m_productInfo as the descriptor was built with it.
    for (const auto& row : Vt::Products::ProductTable::CreateRows())
    {
        if (row->ProductId() == productId)
            descriptor->m_productInfo = row;
    }
    descriptor->m_isFake = isFake;
    descriptor->m_dfuVersion = dfuVersion;
    descriptor->m_unicastEp0 = TestSupport::cEp0;
    return descriptor;
}

TEST(CorlaControllerTest, CreateDeviceBuildsTheModelsDeviceOverTheDescriptor)
{
    using Vt::Products::ProductIds;
    for (const bool demo : {false, true})
    {
        // Firmware 0x2601 goes with the list of 11 minimum-solo choices. The module context stays
        // empty because the device is not started here; the loopback test passes its hub in that
        // place.
        auto corla =
            Devices::Corla::Controller::CreateDevice(Descriptor(ProductIds::Corla, demo, 0x2601), {});
        ASSERT_NE(corla, nullptr);
        EXPECT_EQ(corla->DeviceInfo().DeviceIdentity().IsFake(), demo);
        EXPECT_EQ(corla->DeviceInfo().DeviceIdentity().FriendlyName(), "desk-left");
        EXPECT_EQ(corla->DeviceInfo().DeviceIdentity().Ep0(), TestSupport::cEp0);
        EXPECT_EQ(corla->DeviceInfo().NumDanteRxChannels(), 4u);
        EXPECT_EQ(corla->DeviceInfo().NumDanteTxChannels(), 0u);
        EXPECT_FALSE(corla->DeviceInfo().IsLegacyPresets());
        EXPECT_FALSE(corla->DeviceInfo().TransportParams().IsLegacy());
        EXPECT_TRUE(corla->DeviceInfo().SrateChoices().empty());
        // Creating a device does not start it: the caller has to call Start, as the loopback test
        // does.
        EXPECT_FALSE(corla->IsRunning());
        EXPECT_EQ(corla->DeviceState().SpeakerState().MinSolos().size(), 11u);
        EXPECT_FALSE(corla->DeviceState().SpeakerState().HasSoloMute());

        // The same entry point also takes this product id; with firmware 0x2600 the list has 8
        // choices instead of 11.
        auto old = Devices::Corla::Controller::CreateDevice(Descriptor(ProductIds::Fennow, demo, 0x2600), {});
        EXPECT_EQ(old->DeviceState().SpeakerState().MinSolos().size(), 8u);

        auto corlaB =
            Devices::CorlaB::Controller::CreateDevice(Descriptor(ProductIds::CorlaB, demo, 0x3000), {});
        EXPECT_EQ(corlaB->DeviceInfo().DeviceIdentity().IsFake(), demo);
        EXPECT_TRUE(corlaB->DeviceState().SpeakerState().HasSoloMute());
        EXPECT_EQ(corlaB->DeviceState().SpeakerState().MinSolos().size(), 8u);
    }
    // A missing descriptor is reported by an exception, not by a null device.
    EXPECT_THROW(Devices::Corla::Controller::CreateDevice(nullptr, {}), std::invalid_argument);
}

TEST(CorlaDeviceDefsTest, TheCataloguesNumbers)
{
    using Devices::CorlaSpeakers::DeviceDefs;
    using Devices::CorlaSpeakers::MixType;
    // The threshold is kept in two forms, and this ties them together: changing one constant
    // without the other fails here.
    EXPECT_EQ(Vt::Lib::Conversions::ToShortVersion(Devices::Corla::DeviceDefs::LegacyThreshold),
              Devices::Corla::DeviceDefs::LegacyThresholdVersion);
    // The law has two slopes that meet at index 64: steps of 0.5 below it (-32 + 63 * 0.5 = -0.5)
    // and of 0.25 above it (63 * 0.25 = 15.75). These values are exact in binary, so comparing
    // with == is sound.
    EXPECT_EQ(DeviceDefs::TrimPotLaw[0], -32.0);
    EXPECT_EQ(DeviceDefs::TrimPotLaw[63], -0.5);
    EXPECT_EQ(DeviceDefs::TrimPotLaw[64], 0.0);
    EXPECT_EQ(DeviceDefs::TrimPotLaw[127], 15.75);
    EXPECT_EQ(DeviceDefs::MixToInput(MixType::Ch1), 0u);
    EXPECT_EQ(DeviceDefs::MixToInput(MixType::Ch4), 3u);
    for (const auto bad : {MixType::None, MixType::Ch1_2, MixType::Speaker})
    {
        // Written out instead of using EXPECT_THROW because the message is checked too.
        // ADD_FAILURE does not end the test, so the remaining values are still tried.
        try
        {
            DeviceDefs::MixToInput(bad);
            ADD_FAILURE() << "no error for " << static_cast<int>(bad);
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), "Bad mix type");
        }
    }
    // The two lists start at different levels, so index 0 reads -6 dB with one and -24 dB with the
    // other: an index has meaning only together with its list.
    EXPECT_EQ(Devices::Corla::DeviceDefs::MinSolos.front(), "-6 dB");
    EXPECT_EQ(Devices::Corla::DeviceDefs::LegacyMinSolos.front(), "-24 dB");
    EXPECT_EQ(Devices::CorlaB::DeviceDefs::MinSolos.back(), "Mute");
}

} // namespace
