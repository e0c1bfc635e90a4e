// The Orvik's tables and numbering, and what its device model declares.
#include "devices/orvik/Controller.h"
#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/ProtocolDefs.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MakeIdentity.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using Devices::Orvik::DeviceDefs;
namespace Impl = Devices::Orvik::Models::Impl;

TEST(OrvikDefinitionsTest, TablesAndNumbering)
{
    // Three rows, A to C, of eight controls are numbered row by row: row 2, column 7 gives 2 * 8 +
    // 7 = 23, the last of the 24 labels, and index 8 starts row B.
    EXPECT_EQ(DeviceDefs::ToControlIndex(2, 7), 23u);
    const auto& labels = DeviceDefs::MixControlIndexToLabel();
    ASSERT_EQ(labels.size(), 24u);
    EXPECT_EQ(labels[0], "A1");
    EXPECT_EQ(labels[8], "B1");
    EXPECT_EQ(labels[23], "C8");

    // The volume index counts half decibels around 127: index 1 is (1 - 127) / 2 = -63.0 and the
    // top index 151 is (151 - 127) / 2 = 12.0. Index 0 leaves that scale: the formula would give
    // -63.5, but the formatter must return its minimum text.
    const auto& volume = *DeviceDefs::PotParams()->PotFormatter();
    EXPECT_EQ(volume.Format(0), volume.MinimumText());
    EXPECT_NE(volume.Format(0), "-63.5");
    EXPECT_EQ(volume.Format(1), "-63.0");
    EXPECT_EQ(volume.Format(127), "0.0");
    EXPECT_EQ(volume.Format(151), "12.0");
    EXPECT_EQ(volume.MaxIndex(), 151);
    const auto& pan = *DeviceDefs::PotParams()->PanFormatter();
    EXPECT_EQ(pan.MinIndex(), -7);
    EXPECT_EQ(pan.MaxIndex(), 7);

    using Devices::Orvik::Models::ProtocolDefs;
    // Both sides of the boundaries are tried. Input meters lie in two separate ranges, one ending
    // at 15 and one starting at 62, so a single limit cannot stand in for the check; 16 and 61
    // belong to an output and a bus.
    EXPECT_TRUE(ProtocolDefs::IsLocalMeter(29));
    EXPECT_FALSE(ProtocolDefs::IsLocalMeter(30));
    EXPECT_TRUE(ProtocolDefs::IsInputMeter(15));
    EXPECT_FALSE(ProtocolDefs::IsInputMeter(16));
    EXPECT_FALSE(ProtocolDefs::IsInputMeter(61));
    EXPECT_TRUE(ProtocolDefs::IsInputMeter(62));
}

TEST(OrvikDefinitionsTest, TheDeviceDeclaresItsChannelsFiltersAndSizes)
{
    Impl::Device device(TestSupport::MakeIdentity());
    EXPECT_FALSE(device.DeviceInfo().IsLegacyPresets());
    EXPECT_FALSE(device.DeviceInfo().TransportParams().IsLegacy());
    EXPECT_EQ(device.DeviceInfo().NumDanteRxChannels(), 32u);
    EXPECT_EQ(device.DeviceInfo().NumDanteTxChannels(), 32u);
    // The audio settings page offers the filters in this order, as the numbers the unit takes:
    // normal, short, slow, slow short (and super slow for the outputs).
    std::vector<int> adc, dac;
    for (const auto filter : device.DeviceInfo().AdcFilters())
        adc.push_back(static_cast<int>(filter));
    for (const auto filter : device.DeviceInfo().DacFilters())
        dac.push_back(static_cast<int>(filter));
    EXPECT_EQ(adc, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(dac, (std::vector<int>{0, 2, 1, 3, 4}));
    const auto& params = device.DeviceParams();
    EXPECT_EQ(params.NumControlClusters(), 24u);
    // With 48 nodes to a row, 47 * 48 + 47 = 2303 is the last location of the 48 by 48 matrix.
    EXPECT_EQ(params.ToMixerNodeLocation(47, 47), 2303u);
    EXPECT_EQ(params.ControlClusterNames()[23], "C8");
    EXPECT_EQ(device.DeviceState().StatusReceiver().NumReportTypes(), 113);
    // Both device interfaces hand out the one state.
    Devices::SolvaneCommon::Models::IDevice& family = device;
    Devices::Orvik::Models::IDevice& orvik = device;
    // Pointers to two base classes of one object may hold different addresses, so both references
    // are cast down to the concrete state before their addresses are compared.
    EXPECT_EQ(static_cast<void*>(&static_cast<Impl::DeviceState&>(family.DeviceState())),
              static_cast<void*>(&static_cast<Impl::DeviceState&>(orvik.DeviceState())));
}

TEST(OrvikDefinitionsTest, CreateDeviceCarriesTheDemoFlag)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_productInfo = std::make_shared<TestSupport::FakeProductInfo>();
    descriptor->m_protocolVersion = 3; // not used: the Orvik has one layout
    descriptor->m_isFake = true;
    const auto device = Devices::Orvik::Controller::CreateDevice(descriptor, {});
    EXPECT_TRUE(device->DeviceInfo().DeviceIdentity().IsFake());
    EXPECT_FALSE(device->DeviceInfo().IsLegacyPresets());
    // The same descriptor is reused, so the second device shows that the flag is taken from the
    // descriptor when a device is created.
    descriptor->m_isFake = false;
    EXPECT_FALSE(
        Devices::Orvik::Controller::CreateDevice(descriptor, {})->DeviceInfo().DeviceIdentity().IsFake());
    EXPECT_THROW(Devices::Orvik::Controller::CreateDevice(nullptr, {}), std::invalid_argument);
}

} // namespace
