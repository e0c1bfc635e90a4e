// The Solvane's tables and numbering, and what its device model declares per protocol version.
#include "devices/solvane/Controller.h"
#include "devices/solvane/DeviceDefs.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MakeIdentity.h"

#include <gtest/gtest.h>

namespace
{

using Devices::Solvane::DeviceDefs;
namespace Impl = Devices::Solvane::Models::Impl;

TEST(SolvaneDefinitionsTest, TablesAndNumbering)
{
    // Index 0 has its own text instead of a dB figure; the numbers start at index 1.
    EXPECT_EQ(DeviceDefs::OutVolumeToStringDb(0), "\u2013\u2009\uA74F");
    EXPECT_EQ(DeviceDefs::OutVolumeToStringDb(1), "-40 dB");
    EXPECT_EQ(DeviceDefs::OutVolumeToStringDb(8), "-21 dB");
    EXPECT_EQ(DeviceDefs::OutVolumeToStringDb(29), "0 dB");
    // The two lookups treat a bad index differently: the volume text throws past 29, while the
    // location returns 0xFFFFFFFF past 12.
    EXPECT_THROW(DeviceDefs::OutVolumeToStringDb(30), std::out_of_range);
    // Local outputs are numbered on from 1035, so the last one, 12, is 1035 + 12 = 1047.
    EXPECT_EQ(DeviceDefs::ToLocalOutputLocation(0), 1035u);
    EXPECT_EQ(DeviceDefs::ToLocalOutputLocation(12), 1047u);
    EXPECT_EQ(DeviceDefs::ToLocalOutputLocation(13), 0xFFFFFFFFu);
    // The mix scale reads 21 dB above the output scale at both indexes checked: index 8 is 0 here
    // and -21 dB there, index 29 is 21 here and 0 dB there.
    EXPECT_EQ(DeviceDefs::MixVolumeToDb[8], 0.0);
    EXPECT_EQ(DeviceDefs::MixVolumeToDb[29], 21.0);

    const auto& names = DeviceDefs::MixControlIndexToLabel();
    // Fatal, because the checks below index up to 26.
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names[0], "A1");
    // Nine controls to a voice: 17 is voice 1, control 8, counted from 1 in the name.
    EXPECT_EQ(names[17], "B9");
    EXPECT_EQ(names[26], "C9");
    const auto& labels = DeviceDefs::DefaultLabels();
    ASSERT_EQ(labels.size(), 27u);
    EXPECT_EQ(labels[3], "Aux");
    EXPECT_EQ(labels[8], "Comm A");
    EXPECT_EQ(labels[17], "Comm B");
    EXPECT_EQ(labels[25], "Lazy TB 4");

    const auto& out = *DeviceDefs::OutPotParams();
    EXPECT_EQ(out.PotFormatter()->MaxIndex(), 29);
    EXPECT_EQ(out.PanFormatter()->MinIndex(), -7);
    EXPECT_EQ(out.PanFormatter()->Format(7), "7");
}

TEST(SolvaneDefinitionsTest, ProtocolVersionPicksTheLegacyFlagsAndTheStatusLayout)
{
    struct Case
    {
        std::uint32_t protocol;
        bool legacy;
        bool v4;
    };
    // Version 3 has both the legacy flags and the V4 status layout, 4 keeps just the layout, and 5
    // has neither. The two changes come at different versions, so one can't be derived from the
    // other.
    for (const auto& c : {Case{3, true, true}, Case{4, false, true}, Case{5, false, false}})
    {
        Impl::Device device(TestSupport::MakeIdentity(), c.protocol);
        EXPECT_EQ(device.DeviceInfo().IsLegacyPresets(), c.legacy) << c.protocol;
        EXPECT_EQ(device.DeviceInfo().TransportParams().IsLegacy(), c.legacy) << c.protocol;
        EXPECT_EQ(device.DeviceState().StatusReceiver().IsV4(), c.v4) << c.protocol;
        EXPECT_EQ(device.DeviceState().ProtocolVersion(), c.protocol);
        EXPECT_EQ(device.DeviceInfo().NumDanteRxChannels(), 32u);
        EXPECT_EQ(device.DeviceInfo().AdcFilters().size(), 4u);
        EXPECT_EQ(device.DeviceInfo().DacFilters().size(), 5u);
    }
    Impl::Device device(TestSupport::MakeIdentity(), 5);
    const auto& params = device.DeviceParams();
    EXPECT_EQ(params.NumControlClusters(), 27u);
    // 2 * 9 + 8 = 26, the last of the 27 clusters.
    EXPECT_EQ(params.ToControlClusterIndex(2, 8), 26u);
    EXPECT_EQ(params.ToMixerNodeLocation(3, 2), 67u);
    EXPECT_EQ(params.ControlClusterNames()[9], "B1");
    // Both device interfaces hand out the one state.
    Devices::SolvaneCommon::Models::IDevice& family = device;
    Devices::Solvane::Models::IDevice& solvane = device;
    // The two interfaces return different reference types, whose addresses can differ within one
    // object. Both are first cast to the concrete state, so the pointers compare equal just when
    // it is the same object.
    EXPECT_EQ(static_cast<void*>(&static_cast<Impl::DeviceState&>(family.DeviceState())),
              static_cast<void*>(&static_cast<Impl::DeviceState&>(solvane.DeviceState())));
}

TEST(SolvaneDefinitionsTest, CreateDeviceTakesTheDescriptorsProtocolAndDemoFlag)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_productInfo = std::make_shared<TestSupport::FakeProductInfo>();
    // Version 3 is the one that turns on the legacy presets, so the check below shows that the
    // descriptor's version reached the device.
    descriptor->m_protocolVersion = 3;
    descriptor->m_isFake = true;
    const auto device = Devices::Solvane::Controller::CreateDevice(descriptor, {});
    EXPECT_TRUE(device->DeviceInfo().IsLegacyPresets());
    EXPECT_TRUE(device->DeviceInfo().DeviceIdentity().IsFake());
    // A null descriptor is rejected with an exception rather than a null device.
    EXPECT_THROW(Devices::Solvane::Controller::CreateDevice(nullptr, {}), std::invalid_argument);
}

} // namespace
