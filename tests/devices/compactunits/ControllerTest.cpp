// Each model's CreateDevice: the bare device model on the descriptor's identity, not started.
#include "devices/brennic/Controller.h"
#include "devices/ostrel/Controller.h"
#include "devices/vennic/Controller.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeHub.h"

#include <gtest/gtest.h>

namespace
{

// Puts distinctive values on a fake descriptor and looks for them in the device made from it, so a
// controller that drops a field fails here. The flag comes in as a parameter because both of its
// values have to carry over.
template <typename TController> void CheckCreateDevice(bool demo)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_isFake = demo;
    descriptor->m_friendlyName = "Desk 3";
    descriptor->m_unicastEp0 = Vt::Common::Endpoint(0x0200000A, 41161);
    auto hub = std::make_shared<TestSupport::FakeHub>();
    const auto device = TController::CreateDevice(descriptor, {hub});
    // A null device ends this call, as the lines below dereference it. ASSERT returns from this
    // helper only, so the caller still goes on to the next model.
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DeviceIdentity().IsFake(), demo);
    EXPECT_EQ(device->DeviceIdentity().FriendlyName(), "Desk 3");
    EXPECT_EQ(device->DeviceIdentity().Ep0(), descriptor->m_unicastEp0);
    EXPECT_FALSE(device->IsRunning());
    EXPECT_EQ(device->DeviceInfo().NumDanteRxChannels(), 8u);
    EXPECT_EQ(device->DeviceInfo().NumDanteTxChannels(), 8u);
}

TEST(CompactControllerTest, CreateDeviceBuildsTheModelOnTheDescriptorsIdentity)
{
    for (const bool demo : {false, true})
    {
        CheckCreateDevice<Devices::Vennic::Controller>(demo);
        CheckCreateDevice<Devices::Ostrel::Controller>(demo);
        CheckCreateDevice<Devices::Brennic::Controller>(demo);
    }
    // A missing descriptor has to be refused with an exception, checked here through Vennic's
    // controller alone.
    EXPECT_THROW(Devices::Vennic::Controller::CreateDevice(nullptr, {}), std::invalid_argument);
}

} // namespace
