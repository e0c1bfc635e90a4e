// Every module the program is built with opens its demonstration device: the panel is made,
// shown and closed again, with the store the shell hands modules (one that has no files). And
// every module's opening of a real unit fails whole when a step of it fails: no controller, no
// device left talking to the unit, nothing written.
#include "app/DeviceModules.h"
#include "app/core/models/impl/FallbackPresetManager.h"
#include "platform/qt/QtDispatcher.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeHub.h"
#include "support/FakePresetStore.h"
#include "vt/common/UiContext.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/products/ProductTable.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{

using ToberController::Controllers::ModuleEntry;

// The steps of an opening that can fail, and a store that fails the one it is told.
enum class FailingStep
{
    SettingsStorage, // the store cannot hand out the settings record at all
    Presets,         // the product's presets cannot be had
};

// Stands in for the store and forwards to the fake in `files`, failing in one of two ways: the
// settings record is refused by this class itself, while missing presets are switched on in the
// fake, so that fault comes up through the ordinary forwarding.
class FailingPresetManager final : public Vt::Device::Models::IPresetManager
{
public:
    explicit FailingPresetManager(FailingStep step) : m_step(step)
    {
        // The member initialiser of `files` has already run when the constructor body starts, so
        // the pointer is set here. For SettingsStorage the flag becomes false, which leaves the
        // presets working and the two failures apart.
        files->noPresets = step == FailingStep::Presets;
    }

    Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>
    GetSettingsStorage(const std::string& deviceId) override
    {
        // The error travels inside the returned task instead of being thrown by the call, so an
        // opening meets it where it takes the task's result. The test expects this very text to
        // come out unchanged.
        if (m_step == FailingStep::SettingsStorage)
            return Vt::Lib::Task<std::shared_ptr<Vt::Common::Models::IStorage>>::FromException(
                std::make_exception_ptr(std::runtime_error("settings store gone")));
        return files->GetSettingsStorage(deviceId);
    }
    Vt::Lib::Task<std::shared_ptr<Vt::Device::Models::IPresetCollection>>
    GetProductPresets(std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override
    {
        return files->GetProductPresets(std::move(factory));
    }
    Vt::Lib::Task<> ExportMarked(std::shared_ptr<Vt::Device::Models::IPresetCollection> collection,
                                 Platform::StorageFile file) override
    {
        return files->ExportMarked(std::move(collection), std::move(file));
    }
    Vt::Lib::Task<> Import(std::vector<std::shared_ptr<Vt::Device::Models::IPreset>>& presets,
                           Platform::StorageFile file,
                           std::shared_ptr<Vt::Device::Models::IPresetFactory> factory) override
    {
        return files->Import(presets, std::move(file), std::move(factory));
    }

    // Public because the test reads the handed out records and their write counts from it after
    // the opening has failed.
    std::shared_ptr<TestSupport::FakePresetManager> files =
        std::make_shared<TestSupport::FakePresetManager>();

private:
    FailingStep m_step;
};

class DeviceModuleTest : public ::testing::TestWithParam<ModuleEntry>
{
protected:
    void SetUp() override
    {
        // The UI context is shared by the whole process: it gets a Qt dispatcher before a module
        // is opened, and TearDown takes it away so the next test does not inherit it.
        Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
    }
    void TearDown() override { Vt::Common::UiContext::Initialise(nullptr); }

    // Builds the descriptor of the module under test, marked as a demonstration device. The
    // product row is found by id in the product table; both tests check that there is one before
    // they open anything.
    std::shared_ptr<TestSupport::FakeDeviceDescriptor> DemoDevice() const
    {
        auto descriptor = std::make_shared<TestSupport::FakeDeviceDescriptor>();
        // The search does not stop at a match, so if two rows had the same id the later one would
        // be used.
        for (const auto& row : Vt::Products::ProductTable::CreateRows())
        {
            if (row->ProductId() == GetParam().productId)
                descriptor->m_productInfo = row;
        }
        descriptor->m_variantId = 1;
        descriptor->m_hostName = "demo-" + std::string(GetParam().module);
        descriptor->m_friendlyName = "Demo " + std::string(GetParam().module);
        descriptor->m_dfuVersion = 0x3000; // firmware new enough for every product
        descriptor->m_isFake = true;
        return descriptor;
    }
};

TEST_P(DeviceModuleTest, OpensItsDemonstrationDeviceAndClosesItAgain)
{
    const ModuleEntry& entry = GetParam();
    auto descriptor = DemoDevice();
    ASSERT_NE(descriptor->m_productInfo, nullptr) << "no product row for " << entry.productId;

    auto files = std::make_shared<TestSupport::FakePresetManager>();
    // Makes the inner store fail its files, so the opening has to get by on what the fallback
    // store around it provides.
    files->failFiles = true;
    auto store = std::make_shared<ToberController::Models::Impl::FallbackPresetManager>(files);
    // The last argument is left empty: a demonstration device is opened without a hub, whereas the
    // failing test below passes one to watch the traffic.
    auto opening = entry.create(descriptor, store, {});
    // Waiting this way keeps the event loop running, so steps of the opening that are posted to
    // the UI thread can finish. A plain blocking wait would hold them up until the limit of five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opening.IsCompleted(); }, 5000));
    const auto controller = opening.Result();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->DeviceDescriptor(), descriptor);

    // The view comes back as a bare pointer and is owned here, so it is deleted even when one of
    // the checks below ends the test early.
    std::unique_ptr<QWidget> window(controller->ViewFactory().CreateView(controller->ViewDescriptor()));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->resize(1000, 460);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_NE(panel->FunctionPage(), nullptr); // its operating page
    // The view is destroyed first, while the controller that made it is still open; closing the
    // controller first would leave a live panel on a closed device.
    window.reset();
    controller->Close();

    // The device model alone, for the same descriptor.
    EXPECT_NE(entry.createDevice(descriptor, {}), nullptr);
}

TEST_P(DeviceModuleTest, AFailingStepFaultsTheOpeningAndKeepsNothing)
{
    const ModuleEntry& entry = GetParam();
    // Both steps run within one test, each with its own descriptor, store and hub, so counts and
    // references from the first round cannot colour the second.
    for (const FailingStep step : {FailingStep::SettingsStorage, FailingStep::Presets})
    {
        SCOPED_TRACE(step == FailingStep::Presets ? "presets" : "settings storage");
        // A real unit on the network, not a demonstration: a device started would subscribe.
        auto descriptor = DemoDevice();
        ASSERT_NE(descriptor->m_productInfo, nullptr) << "no product row for " << entry.productId;
        descriptor->m_isFake = false;
        // The address is held in network byte order: on a little-endian machine 0x0200007F lies in
        // memory as 7F 00 00 02, which reads 127.0.0.2. Writing the digits the usual way round
        // would give another address.
        descriptor->m_unicastEp0 = Vt::Common::Endpoint(0x0200007Fu, 41161); // 127.0.0.2
        descriptor->m_unicastEp1 = descriptor->m_unicastEp0;
        auto store = std::make_shared<FailingPresetManager>(step);
        auto hub = std::make_shared<TestSupport::FakeHub>();
        {
            // The opening lives in a block of its own because its task may hold on to the
            // descriptor. It has to be gone before the references are counted below.
            auto opening = entry.create(descriptor, store, {hub});
            ASSERT_TRUE(QTest::qWaitFor([&] { return opening.IsCompleted(); }, 5000));
            try
            {
                // Taking the result rethrows the error stored in the task. Getting past this line
                // means the opening succeeded, which is reported as a failure whether or not a
                // controller came back.
                const auto controller = opening.Result();
                ADD_FAILURE() << entry.module << " opened: " << (controller ? "a controller" : "nothing");
            }
            catch (const std::runtime_error& error)
            {
                // A presets failure is reworded with the product's name, while a settings storage
                // failure arrives with the store's own words. Comparing the texts also proves that
                // the intended step failed and not an earlier one.
                if (step == FailingStep::Presets)
                {
                    EXPECT_EQ(std::string(error.what()), "The presets of " +
                                                             descriptor->m_productInfo->ProductName() +
                                                             " cannot be opened");
                }
                else
                {
                    EXPECT_STREQ(error.what(), "settings store gone");
                }
            }
        }
        // Work still queued gets its turn before the counts are read, so a subscription or a
        // release that was merely posted is seen too.
        QCoreApplication::processEvents();
        EXPECT_EQ(hub->subscribes, 0) << entry.module;
        EXPECT_TRUE(hub->sent.empty()) << entry.module;
        // The local pointer accounts for the one reference. A controller, device model or pending
        // callback still sharing the descriptor would make it two or more; weak pointers do not
        // count.
        EXPECT_EQ(descriptor.use_count(), 1) << entry.module << ": something keeps the descriptor";
        // Looks through the records the fake has handed out: reading one before the failure is
        // allowed, storing to it is not.
        for (const auto& [id, storage] : store->files->storages)
            EXPECT_EQ(storage->stores, 0) << entry.module << ": the record of " << id << " was written";
    }
}

// The module name becomes the ending of the test's name, so it must be unique among the modules
// and consist of letters, digits and underscores, as the test framework demands.
INSTANTIATE_TEST_SUITE_P(Modules, DeviceModuleTest, ::testing::ValuesIn(ToberController::DeviceModules()),
                         [](const ::testing::TestParamInfo<ModuleEntry>& info)
                         { return std::string(info.param.module); });

} // namespace
