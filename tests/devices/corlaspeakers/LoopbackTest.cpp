// Each speaker model end to end: the device its entry point makes, the real transport and UDP
// hub, the operation and speaker settings view models, against a simulated speaker on loopback
// running that model's test firmware.
#include "SpeakerFirmware.h"
#include "devices/corla/Controller.h"
#include "devices/corlab/Controller.h"
#include "devices/corlaspeakers/viewmodels/operation/impl/FunctionVm.h"
#include "devices/corlaspeakers/viewmodels/speakersettings/impl/FunctionVm.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/HubFixture.h"
#include "support/RecordingNavigator.h"
#include "vt/products/ProductIds.h"
#include "vt/products/ProductTable.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using TestSupport::ByteVector;
using TestSupport::SimulatedDevice;
using OperationVm = Devices::CorlaSpeakers::ViewModels::Operation::Impl::FunctionVm;
using SettingsVm = Devices::CorlaSpeakers::ViewModels::SpeakerSettings::Impl::FunctionVm;
using DeviceMaker = std::function<std::shared_ptr<Devices::CorlaSpeakers::Models::Impl::Device>(
    const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>&,
    const Vt::Device::Controllers::ModuleContext&)>;

// One parameter set of the suite: which product the simulator and descriptor claim to be, which
// entry point makes the device, and whether the steps for solo mute apply.
struct ModelUnderTest
{
    // Becomes part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::uint32_t productId;
    DeviceMaker create;
    bool isCorlaB;
};

// Builds the whole chain in its constructor, so a test body starts with a device that is made but
// not started. The device, both pages and the simulated speaker are shared by all the helpers
// below.
class CorlaLoopbackTest : public TestSupport::HubFixture, public ::testing::WithParamInterface<ModelUnderTest>
{
protected:
    CorlaLoopbackTest()
    {
        // Both firmwares are held through the CorlaFirmware pointer; this is what lets Firmware()
        // cast to that type whichever model runs.
        m_firmware = GetParam().isCorlaB ? std::make_shared<CorlaTests::CorlaBFirmware>()
                                         : std::make_shared<CorlaTests::CorlaFirmware>();
        // The speaker as it stands on the desk: mix 1-2 selected, CH 1 trimmed by -8 dB, group 3,
        // minimum solo 9, volume 90, 54 degrees.
        m_firmware->image[27] = 5;
        // Trim is a signed byte: 0xF0 is -16, which makes index -16 + 64 = 48, and the law gives
        // -32 + 48 * 0.5 = -8 dB.
        m_firmware->image[12] = 0xF0;
        m_firmware->image[31] = 3;
        m_firmware->image[11] = 9;
        m_firmware->volume = 90;
        // The raw value counts half degrees from an offset: (20 + 88) / 2 = 54.
        m_firmware->temperature = 20;

        TestSupport::SimulatedDeviceConfig config;
        config.productId = static_cast<std::uint16_t>(GetParam().productId);
        config.hostName = "desk-monitor";
        config.friendlyName = "Desk Monitor";
        config.numDeviceReports = 1;
        config.statusBlockSize = 12;
        config.numRxChannels = 4;
        config.numTxChannels = 0;
        config.maxUniPayload = 484;
        config.partSize = 480;
        m_sim = std::make_unique<SimulatedDevice>(config);
        // The firmware image is filled in before the simulator gets it. From then on the tests
        // reach it through ChangeFirmware.
        m_sim->SetFirmwareModel(m_firmware);
        StartHub();

        for (const auto& row : Vt::Products::ProductTable::CreateRows())
        {
            if (row->ProductId() == GetParam().productId)
                m_descriptor->m_productInfo = row;
        }
        m_descriptor->m_hostName = config.hostName;
        m_descriptor->m_friendlyName = config.friendlyName;
        m_descriptor->m_dfuVersion = 0x2700;
        // The simulator must exist by now, since its address and port are read from it.
        m_descriptor->m_unicastEp0 = Vt::Common::Endpoint(m_sim->IpBe(), m_sim->Port());

        // The fixture keeps ownership of the hub: the empty deleter stops the device's shared
        // pointer from deleting it a second time. The hub must therefore outlive the device, which
        // the destructor sees to by releasing the device before the base class goes.
        m_device = GetParam().create(
            m_descriptor, {std::shared_ptr<Vt::Network::IUdpHub>(m_hub.get(), [](Vt::Network::IUdpHub*) {})});
        m_page = std::make_unique<OperationVm>(m_device, m_navigator);
        m_settings = std::make_unique<SettingsVm>(m_device, m_navigator);
    }

    // Takes things down from the user's side inwards: the pages built on the device, then the
    // device, stopped before it is released, and last the speaker it talks to.
    ~CorlaLoopbackTest() override
    {
        m_page.reset();
        m_settings.reset();
        if (m_device)
            m_device->Stop();
        m_device.reset();
        m_sim.reset();
    }

    // Status packets, as the speaker sends them, until the condition holds on the UI thread.
    bool StatusUntil(const std::function<bool()>& condition)
    {
        // Up to 30 rounds of 100 ms, so about three seconds before giving up. Status is sent again
        // in each round because one packet may not be enough: the report that follows it takes
        // time to arrive.
        for (int i = 0; i < 30; ++i)
        {
            m_sim->SendStatus();
            if (m_dispatcher->RunUntil(condition, 100ms))
                return true;
        }
        return false;
    }

    // The next command the speaker took (its firmware has applied it by then).
    ByteVector NextCommand()
    {
        // The simulator's list keeps growing, so the wait is for a total: the first call waits for
        // one command and reads index 0, the next waits for two and reads index 1. On a timeout
        // the empty result fails the caller's comparison and m_commands stays where it was.
        if (!m_sim->WaitForReceived(SimulatedDevice::OpSetControl, m_commands + 1))
            return {};
        return m_sim->Received(SimulatedDevice::OpSetControl).at(m_commands++).payload;
    }

    // Copies a value out of the running firmware from inside ChangeFirmware, so the tests do not
    // touch the image directly while the simulator uses it. T needs a default value and
    // assignment.
    template <typename T> T Firmware(const std::function<T(CorlaTests::CorlaFirmware&)>& read)
    {
        T value{};
        m_sim->ChangeFirmware([&](TestSupport::IFirmwareModel& model)
                              { value = read(static_cast<CorlaTests::CorlaFirmware&>(model)); });
        return value;
    }

    std::unique_ptr<SimulatedDevice> m_sim;
    std::shared_ptr<CorlaTests::CorlaFirmware> m_firmware;
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> m_descriptor =
        std::make_shared<TestSupport::FakeDeviceDescriptor>();
    std::shared_ptr<Devices::CorlaSpeakers::Models::Impl::Device> m_device;
    TestSupport::RecordingNavigator m_navigator;
    std::unique_ptr<OperationVm> m_page;
    std::unique_ptr<SettingsVm> m_settings;
    // How many SetControl commands NextCommand has handed out, and so the index of the next one.
    std::size_t m_commands = 0;
};

TEST_P(CorlaLoopbackTest, OperatedEndToEndThroughItsViewModels)
{
    const bool corlaB = GetParam().isCorlaB;
    // The device is started and polled by hand, and the pages load once the simulator has seen its
    // controller.
    m_device->Start();
    m_device->OnPoll(1000);
    ASSERT_TRUE(m_sim->WaitForController());
    m_page->OnViewLoaded();
    m_settings->OnViewLoaded();

    // The speaker's status and report bring its settings to both pages.
    ASSERT_TRUE(StatusUntil([&] { return m_page->SpeakerGroup() == "Group 3"; }));
    EXPECT_TRUE(m_page->MixChannelVms()[0]->IsSelected());
    EXPECT_EQ(m_page->InputChannelVms()[0]->Trim(), 48);
    // The speaker reports 9 to both models. The list of 11 for this firmware has that index;
    // CorlaB's list of 8 does not, so its last index, 7, is shown.
    EXPECT_EQ(m_settings->MinSoloIndex(), corlaB ? 7 : 9) << "CorlaB's list ends at 7";
    // Volume comes with the status, not with the report that carries the group, so it gets its own
    // wait.
    ASSERT_TRUE(m_dispatcher->RunUntil([&] { return m_page->MasterChannelVm().Volume() == 90; }, 3000ms));
    // The literal is split because a hex escape takes in as many hex digits as follow: joined, the
    // C would become part of \xB0.
    EXPECT_EQ(m_settings->Temperature(), "54.0\xC2\xB0"
                                         "C");

    // A mix selected on the panel: sent, applied by the speaker, confirmed by its next report.
    m_page->MixChannelVms()[2]->SetIsSelected(true);
    // Waiting for the command first matters: the image is read next and must already hold the
    // change.
    EXPECT_EQ(NextCommand(), (ByteVector{5, 7, 0, 0}));
    EXPECT_EQ(Firmware<int>([](CorlaTests::CorlaFirmware& f) { return f.image[27]; }), 7);
    EXPECT_FALSE(m_page->MixChannelVms()[0]->IsSelected());

    // The speaker's own front panel moves the group; the panel follows its next report.
    m_sim->ChangeFirmware([](TestSupport::IFirmwareModel& f)
                          { static_cast<CorlaTests::CorlaFirmware&>(f).image[31] = 5; });
    // The image is changed before the generation is bumped, so what the speaker offers under the
    // new generation already has group 5.
    m_sim->BumpGeneration(4);
    ASSERT_TRUE(StatusUntil([&] { return m_page->SpeakerGroup() == "Group 5"; }));
    EXPECT_TRUE(m_page->MixChannelVms()[2]->IsSelected()) << "the selection the speaker confirmed stays";

    // Settings pages' changes reach the firmware.
    m_settings->SetLfCutEnable(true);
    EXPECT_EQ(NextCommand(), (ByteVector{19, 1, 0, 0}));
    EXPECT_TRUE(Firmware<bool>([](CorlaTests::CorlaFirmware& f) { return f.Flag(0); }));
    if (corlaB)
    {
        m_settings->SetSoloMuted(true);
        EXPECT_EQ(NextCommand(), (ByteVector{34, 1, 0, 0}));
        m_settings->SetSoloMuteable(true);
        EXPECT_EQ(NextCommand(), (ByteVector{33, 1, 0, 0}));
        // Both flags are read in one call, so they belong to the same moment, after both commands
        // were applied.
        EXPECT_TRUE(Firmware<bool>([](CorlaTests::CorlaFirmware& f) { return f.Flag(7) && !f.Flag(8); }));
    }
    // Comes last because it restores defaults, which would upset any later check of a setting.
    m_settings->FactoryReset();
    EXPECT_EQ(NextCommand(), (ByteVector{0x80, 0, 0, 0, 4, 0, 0, 0}));

    m_page->OnViewUnloaded();
    m_settings->OnViewUnloaded();
}

// CreateDevice is a template, so the empty angle brackets pick its default form before its address
// is taken.
INSTANTIATE_TEST_SUITE_P(Models, CorlaLoopbackTest,
                         ::testing::Values(ModelUnderTest{"Corla", Vt::Products::ProductIds::Corla,
                                                          &Devices::Corla::Controller::CreateDevice<>, false},
                                           ModelUnderTest{"CorlaB", Vt::Products::ProductIds::CorlaB,
                                                          &Devices::CorlaB::Controller::CreateDevice<>,
                                                          true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
