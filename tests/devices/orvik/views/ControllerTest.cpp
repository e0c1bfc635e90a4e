// The Orvik's Create: the panel in its order over the shell's preset manager, and a step that
// fails ending the task with nothing started.
#include "devices/orvik/Controller.h"
#include "OrvikPanelFixture.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeHub.h"
#include "support/FakePresetStore.h"
#include "support/UiThreadFixture.h"

#include <gtest/gtest.h>

namespace OrvikViewTests
{
namespace
{

class OrvikControllerTest : public TestSupport::UiThreadFixture
{
protected:
    void Run()
    {
        m_dispatcher->RunAll();
        TestSupport::RunDeferredDeletes();
    }
};

TEST_F(OrvikControllerTest, CreateOpensThePanelInOrderAndAFailingStepEndsItWithNothingStarted)
{
    auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
    descriptor->m_productInfo = OrvikProduct();
    descriptor->m_hostName = "Orvik-a/b";
    auto presets = std::make_shared<TestSupport::FakePresetManager>();
    auto opening = Devices::Orvik::Controller::Create(descriptor, presets, {});
    Run();
    ASSERT_TRUE(opening.IsCompleted());
    ASSERT_NE(opening.Result(), nullptr);
    // The settings storage is asked for by the host name as it is, before the presets.
    EXPECT_EQ(presets->asked, (std::vector<std::string>{"settings Orvik-a/b", "presets Orvik"}));
    opening.Result()->Close();

    // Presets that cannot be had, or a settings record that cannot be restored, end Create with
    // an error; no device is started.
    for (const bool brokenRecord : {false, true})
    {
        SCOPED_TRACE(brokenRecord);
        auto hub = std::make_shared<TestSupport::FakeHub>();
        Devices::Orvik::Controller::Builder::Makers makers;
        presets->noPresets = !brokenRecord;
        if (brokenRecord)
            makers.settings = [](std::shared_ptr<Vt::Common::Models::IStorage>)
                -> std::shared_ptr<Devices::Orvik::Models::Impl::DeviceSettings>
            { throw std::runtime_error("record unreadable"); };
        auto failing = Devices::Orvik::Controller::Create(descriptor, presets, {hub}, std::move(makers));
        Run();
        ASSERT_TRUE(failing.IsCompleted());
        EXPECT_THROW(failing.Result(), std::runtime_error);
        EXPECT_TRUE(hub->sent.empty());
        EXPECT_EQ(hub->subscribes, 0);
    }
}

} // namespace
} // namespace OrvikViewTests
