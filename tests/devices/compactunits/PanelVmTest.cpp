// The compact units' panel view models over a real device model and settings record: the
// temperature text, the display options and their saving, the function factory, the
// microphone input and the shared formatters.
#include "CompactTestSupport.h"
#include "devices/brennic/viewmodels/operation/impl/FunctionVm.h"
#include "devices/compactunits/viewmodels/impl/ControlVm.h"
#include "devices/compactunits/viewmodels/impl/FunctionVmFactory.h"
#include "devices/compactunits/viewmodels/operation/PotParams.h"
#include "devices/vennic/viewmodels/operation/impl/FunctionVm.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"

#include <clocale>
#include <gtest/gtest.h>

namespace
{

using namespace CompactTests;
using namespace TestSupport;
namespace Vms = Devices::CompactUnits::ViewModels;
using Devices::CompactUnits::Models::Impl::DeviceSettings;

// Wires a model's device, its settings record and the ControlVm together for one test. The brennic
// flag isn't derived from the model: it selects the record layout with the narrow strips option,
// so a test on cBrennic has to pass true itself.
struct Panel
{
    explicit Panel(const Model& model, bool brennic = false)
        : unit(model),
          settings(std::make_shared<DeviceSettings>(storage, brennic, std::make_shared<PlainProtector>())),
          controlVm(std::make_shared<Vms::Impl::ControlVm>(
              unit.device, std::make_shared<FakeDeviceDescriptor>(), nullptr, settings))
    {
    }

    Unit unit;
    // Has to stay above settings. Members are initialised in declaration order, and the
    // constructor hands this pointer to DeviceSettings.
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<DeviceSettings> settings;
    std::shared_ptr<Vms::Impl::ControlVm> controlVm;
};

TEST(CompactPanelVmTest, TheTemperatureTextFollowsTheStatus)
{
    // A locale with a decimal comma changes nothing.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Where this locale isn't installed the call returns null and changes nothing, so the test
    // still passes but proves less. The old name was copied into a string first because a later
    // setlocale call may overwrite the buffer it came from.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    Panel panel(cVennic);
    EXPECT_EQ(panel.controlVm->Temperature(), "") << "absent until the first temperature";
    PropertyLog log(*panel.controlVm);
    // The code counts half degrees above 44, so 3 gives 44 + 1.5 = 45.5.
    panel.unit.Status(StatusBlock().Temperature(3).bytes);
    // The literal is split before the C because a hex escape takes in every hex digit that
    // follows, and C is one.
    EXPECT_EQ(panel.controlVm->Temperature(), "Temperature: 45.5\xC2\xB0"
                                              "C");
    EXPECT_EQ(log.Count("Temperature"), 1u);
    // 44 - 88 / 2 = 0, which checks that a negative code is read as signed and that the decimal is
    // kept on a round value.
    panel.unit.Status(StatusBlock().Temperature(static_cast<std::uint8_t>(-88)).bytes);
    EXPECT_EQ(panel.controlVm->Temperature(), "Temperature: 0.0\xC2\xB0"
                                              "C");
    // The locale belongs to the whole process, so tests that run later would inherit the German
    // one if it weren't put back.
    std::setlocale(LC_ALL, before.c_str());
}

TEST(CompactPanelVmTest, OpeningTheMicPanelTwiceSavesOnce)
{
    Panel panel(cOstrel);
    auto& options = panel.controlVm->DisplayOptionsVm();
    PropertyLog log(options);
    EXPECT_FALSE(options.IsMicPanelOpen());
    EXPECT_TRUE(options.SetMicPanelOpen(true).IsCompleted());
    // The panel is already open, so this call completes without a second store or a second event.
    EXPECT_TRUE(options.SetMicPanelOpen(true).IsCompleted());
    EXPECT_TRUE(options.IsMicPanelOpen());
    EXPECT_EQ(panel.storage->stores, 1);
    // Without the narrow option the record's tail is a single byte, the microphone panel's flag.
    EXPECT_EQ(panel.storage->Tail(), (Bytes{1}));
    EXPECT_EQ(log.Count("IsMicPanelOpen"), 1u);
}

TEST(CompactPanelVmTest, BrennicsNarrowStripsAreAnnouncedBeforeTheSave)
{
    Panel panel(cBrennic, true);
    auto& options = panel.controlVm->DisplayOptionsVm();
    std::vector<std::pair<Vms::DisplayOptions, int>> announced;
    // Each event is paired with the number of stores made so far, which is how the test can tell
    // that the event comes before the save.
    auto subscription = options.Changed().Subscribe([&](Vms::DisplayOptions o)
                                                    { announced.emplace_back(o, panel.storage->stores); });
    EXPECT_EQ(options.DisplayOptions(), Vms::DisplayOptions::None);
    options.SetDisplayNarrowChannels(true).Result();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, Vms::DisplayOptions::Narrow);
    EXPECT_EQ(announced[0].second, 0) << "raised before the save";
    EXPECT_EQ(panel.storage->stores, 1);
    options.SetDisplayNarrowChannels(true).Result();
    EXPECT_EQ(announced.size(), 1u) << "switching it on again does nothing";
    EXPECT_EQ(panel.storage->stores, 1);
    // Brennic's tail has two bytes: the narrow option first, then the microphone panel, which was
    // never opened here.
    EXPECT_EQ(panel.storage->Tail(), (Bytes{1, 0}));

    Panel vennic(cVennic);
    vennic.controlVm->DisplayOptionsVm().SetDisplayNarrowChannels(true).Result();
    EXPECT_EQ(vennic.storage->stores, 0) << "Vennic has no narrow option";
}

TEST(CompactPanelVmTest, TheFactoryMakesTheModelsOperationPage)
{
    Panel panel(cBrennic, true);
    // The page's view model is a template argument, so one factory serves each model. The device
    // and the control panel view model are given once, the display options on each call.
    Vms::Impl::FunctionVmFactory<Devices::Brennic::ViewModels::Operation::Impl::FunctionVm> factory(
        panel.unit.device, panel.controlVm->ControlPanelVm());
    const auto page = factory.CreateOperatingVm(panel.controlVm->DisplayOptionsVm());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ChannelVms().size(), 4u);
    // Addresses are compared because the page must share the panel's own options object. A copy
    // would miss changes made elsewhere.
    EXPECT_EQ(&page->DisplayOptions(), &panel.controlVm->DisplayOptionsVm());
}

TEST(CompactPanelVmTest, TheMicInputVmSendsLocalFirstAndRaisesFromTheState)
{
    Panel panel(cVennic);
    Devices::Vennic::ViewModels::Operation::Impl::FunctionVm page(
        panel.unit.device, panel.controlVm->ControlPanelVm(), panel.controlVm->DisplayOptionsVm());
    auto& mic = page.MicInputVm();
    // The last of the 17 meters in a status block, after indices 0 to 15.
    EXPECT_EQ(mic.MeterIndex(), 16);
    // The gain index is offset by 8: index 8 is 0.0, index 0 is -8.0 and the top index 63 is 55.0.
    EXPECT_EQ(mic.PotFormatter()->Format(8), "0.0");
    EXPECT_EQ(mic.PotFormatter()->Format(0), "-8.0");
    EXPECT_EQ(mic.PotFormatter()->Format(63), "55.0");

    PropertyLog log(mic);
    mic.OnViewLoaded();
    // Loading the view announces each property once, even though no value has changed, in the
    // order of the microphone codes 0 to 4.
    EXPECT_EQ(log.names, (std::vector<std::string>{"GainIndex", "Phantom", "CompressorSlow", "GainLock",
                                                   "PhantomLock"}));
    log.names.clear();
    panel.unit.Clear();
    mic.SetPhantom(false);
    EXPECT_TRUE(panel.unit.Sent().empty()) << "its current value";
    EXPECT_TRUE(log.names.empty());
    mic.SetPhantom(true);
    // Only the second argument, 20, reaches the device and the state; the 99 leaves no trace in
    // the command.
    mic.OnGainChanged(99, 20);
    EXPECT_EQ(panel.unit.Sent(), (std::vector<Bytes>{{6, 1, 0, 0}, {5, 20, 0, 0}}));
    EXPECT_EQ(log.names, (std::vector<std::string>{"Phantom", "GainIndex"}));
    EXPECT_TRUE(mic.Phantom());
    EXPECT_EQ(mic.GainIndex(), 20);

    // 0x0D sets bits 0, 2 and 3: CompressorSlow, GainLock and PhantomLock. Bit 1, Phantom, is
    // clear.
    panel.unit.Report(5, 1, MicReport(80, 0x0D));
    EXPECT_EQ(mic.GainIndex(), 63) << "gain 80 is shown as 63";
    EXPECT_TRUE(mic.CompressorSlow());
    EXPECT_TRUE(mic.GainLock());
    EXPECT_TRUE(mic.PhantomLock());

    mic.OnViewUnloaded();
    log.names.clear();
    // The report above left the lock on, so this is a real change of state. Had it been off
    // already, the empty log would prove nothing about listening.
    mic.SetGainLock(false);
    EXPECT_TRUE(log.names.empty()) << "not listening while its view is hidden";

    EXPECT_TRUE(mic.SetMicPanelOpen(true).IsCompleted());
    EXPECT_TRUE(mic.IsMicPanelOpen());
}

TEST(CompactPanelVmTest, SharedPotFormatters)
{
    const auto& params = Devices::CompactUnits::ViewModels::Operation::SharedPotParams();
    // The percentage is rounded from value * 100 / 127: 64 gives 50.4, shown as 50. The next line
    // needs rounding, not truncation, as 1 gives 0.79 and must show 1.
    EXPECT_EQ(params.PotFormatter()->Format(64), "50 %");
    EXPECT_EQ(params.PotFormatter()->Format(1), "1 %");
    EXPECT_EQ(params.PotFormatter()->Format(0), "0 %");
    EXPECT_EQ(params.PotFormatter()->Format(127), "100 %");
    EXPECT_EQ(params.PanFormatter()->Format(-7), "-7");
    EXPECT_EQ(params.PanFormatter()->Format(7), "7");
    EXPECT_EQ(params.PanFormatter()->Format(0), "0");
}

} // namespace
