// The mixer page end to end: a strip's assignment chosen in its settings goes over loopback to
// the simulated Solvane, and the assignment the unit reports back turns the strip's level into
// a pot's.
#include "../SolvaneFirmware.h"
#include "SolvanePanelFixture.h"
#include "devices/solvane/views/mixer/Function.h"
#include "devices/solvane/views/mixer/GainView.h"
#include "devices/solvanecommon/views/mixer/ControlCluster.h"
#include "devices/solvanecommon/views/mixer/InputSelector.h"
#include "devices/solvanecommon/views/mixer/Settings.h"
#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "devices/solvanecommon/views/mixer/StripList.h"
#include "support/LoopbackDeviceFixture.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace SolvaneViewTests
{
namespace
{

using Devices::SolvaneCommon::Views::Mixer::ControlCluster;
using Devices::SolvaneCommon::Views::Mixer::Settings;
using Devices::SolvaneCommon::Views::Mixer::StripFrame;
using SolvaneTests::SolvaneFirmware;
using TestSupport::SimulatedDevice;

class SolvaneMixerLoopbackTest : public TestSupport::LoopbackDeviceFixture
{
protected:
    // The page and its factories go first and the deferred deletes run next, while the device
    // still exists, because widgets queued for deletion may still refer to the view models and the
    // device.
    void TearDown() override
    {
        m_page.reset();
        m_views.reset();
        m_functions.reset();
        m_controlVm.reset();
        RunDeferredDeletes();
        // The device is null when Open failed before SetDevice, so the fixture must still come
        // down cleanly without it.
        if (m_device)
            m_device->Stop();
        LoopbackDeviceFixture::TearDown();
    }
    // A Solvane of protocol 5 on loopback, its mixer page shown.
    void Open()
    {
        // The configuration's protocol version must agree with the 5u given to the device model
        // below, as both ends have to speak the same version. A failed assertion leaves this
        // function alone, not the test that called it.
        TestSupport::SimulatedDeviceConfig config;
        config.productId = 3;
        config.protocolVersion = 5;
        config.hostName = "solvane-0c0ffe";
        config.numDeviceReports = 10;
        config.statusBlockSize = 144;
        config.numRxChannels = 32;
        config.numTxChannels = 32;
        StartSimulatedDevice(config);
        // The firmware model goes in before the device starts, so that it is in place when the
        // first requests arrive.
        m_sim->SetFirmwareModel(m_firmware);
        auto device = std::make_shared<Devices::Solvane::Models::Impl::Device>(
            SimulatedIdentity(SolvaneProduct()), 5u, SharedHub());
        SetDevice(device);
        m_device->Start();
        ASSERT_TRUE(PollAndAnswer());
        // The shared descriptor gets the Solvane's product data, the same as in the simulated
        // identity, so the view models and the device agree on the product.
        auto descriptor = TestSupport::StageLeftDescriptor();
        descriptor->m_productInfo = SolvaneProduct();
        auto settings = std::make_shared<Devices::SolvaneCommon::Models::Impl::DeviceSettings>(
            std::make_shared<TestSupport::MemoryStorage>(), std::make_shared<TestSupport::PlainProtector>());
        settings->RestoreAsync();
        // The order is fixed by what is passed on: the function factory needs the control view
        // model's panel, and the view factory needs both of them.
        m_controlVm = std::make_shared<Devices::Solvane::ViewModels::Impl::ControlVm>(device, descriptor,
                                                                                      nullptr, settings);
        m_functions = std::make_shared<Devices::Solvane::ViewModels::Impl::FunctionVmFactory>(
            device, m_controlVm->ControlPanelVm());
        m_views = std::make_shared<Devices::Solvane::Views::ViewFactory>(m_functions, m_controlVm);
        m_page.reset(dynamic_cast<Devices::Solvane::Views::Mixer::Function*>(m_views->CreateView(1015)));
        ASSERT_NE(m_page, nullptr);
        m_page->resize(1400, 900);
        m_page->show();
        QTest::qWait(0);
    }
    // Status packets until the condition holds: each brings the reports whose generation moved.
    bool StatusUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before a packet is sent, so one that already holds costs
        // nothing. Otherwise there are at most 20 rounds of up to 200 ms of pumping, about 4 s
        // before giving up.
        for (int i = 0; i < 20 && !condition(); ++i)
        {
            m_sim->SendStatus();
            PumpUntil(condition, std::chrono::milliseconds(200));
            QTest::qWait(0);
        }
        return condition();
    }
    StripFrame* Frame(std::uint32_t input) const
    {
        // Looks a strip up by its input number, not by its place on the page, and gives null when
        // that input has no strip.
        for (StripFrame* frame : m_page->Bus().Frames())
            if (frame->ViewModel()->Position() == input)
                return frame;
        return nullptr;
    }

    std::shared_ptr<SolvaneFirmware> m_firmware = std::make_shared<SolvaneFirmware>(false);
    // Members are destroyed in reverse order of declaration, so the page would go before its
    // factories and the control view model even without TearDown. Keep this order.
    std::shared_ptr<Devices::Solvane::ViewModels::Impl::ControlVm> m_controlVm;
    std::shared_ptr<Devices::Solvane::ViewModels::Impl::FunctionVmFactory> m_functions;
    std::shared_ptr<Devices::Solvane::Views::ViewFactory> m_views;
    std::unique_ptr<Devices::Solvane::Views::Mixer::Function> m_page;
};

TEST_F(SolvaneMixerLoopbackTest, APotChosenInAStripsSettingsReachesTheUnitAndComesBackAsAPotView)
{
    Open();
    auto& inputs = m_page->Inputs();
    // The reference is taken before the list is filled and read after the wait, so it counts on
    // Items() giving the live list.
    const auto& items = inputs.ViewModel()->Inputs().Items();
    ASSERT_TRUE(StatusUntil([&] { return !inputs.ViewModel()->Inputs().Items().empty(); }));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->Index() == 4)
            inputs.List().item(static_cast<int>(i))->setSelected(true);
    QTest::qWait(0);
    StripFrame* frame = Frame(4);
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->SettingsButton(), Qt::LeftButton);
    QTest::qWait(0);
    auto* settings = dynamic_cast<Settings*>(frame->BoxView());
    ASSERT_NE(settings, nullptr);
    ASSERT_GT(settings->PotList().count(), 6);

    // Counted before the choice is made, so that the wait below ends on a new packet and not on
    // one sent earlier.
    const std::size_t before = m_sim->CountReceived(SimulatedDevice::OpSetControl);
    settings->PotList().setCurrentIndex(6); // pot 6 for input 4 on bus 0 (location 4)
    ASSERT_TRUE(m_sim->WaitForReceived(SimulatedDevice::OpSetControl, before + 1));
    const auto sent = m_sim->Received(SimulatedDevice::OpSetControl);
    const auto& payload = sent.back().payload;
    ASSERT_GE(payload.size(), 4u);
    // List entry 6 is pot 6, since entry 0 stands for none, but the command counts pots from zero
    // and so carries 5. The location 4 follows. Bytes after the fourth are not compared.
    EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 4), (Bytes{23, 5, 4, 0}));

    // A second click closes the settings. The level view sits inside the control cluster, so it
    // cannot be found while the settings fill the box.
    QTest::mouseClick(frame->SettingsButton(), Qt::LeftButton);
    QTest::qWait(0);
    // The box and the level view are fetched again on each call because a report can replace them.
    // An open settings box or another kind of level simply gives false.
    const auto potView = [&]
    {
        auto* cluster = dynamic_cast<ControlCluster*>(frame->BoxView());
        return cluster && dynamic_cast<Devices::Solvane::Views::Mixer::PotMono*>(cluster->GainView());
    };
    EXPECT_TRUE(StatusUntil(potView)) << "the unit's assignment report makes the level a pot's";
}

} // namespace
} // namespace SolvaneViewTests
