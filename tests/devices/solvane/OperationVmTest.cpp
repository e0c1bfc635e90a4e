// The operation page's view models over a Solvane's real device model: what a user's change
// sends (once, and only when it differs), what the status and the labels report change, and
// what the page follows only while it is loaded.
#include "SolvaneTestSupport.h"
#include "devices/solvane/viewmodels/operation/impl/FunctionVm.h"
#include "devices/solvanecommon/models/impl/DeviceSettings.h"
#include "devices/solvanecommon/models/impl/GainController.h"
#include "devices/solvanecommon/viewmodels/impl/DisplayOptionsVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

namespace SolvaneTests
{
namespace
{

using Devices::Solvane::ViewModels::Operation::Impl::FunctionVm;
using Mode = Vt::Device::Types::AnalogueInputMode;

// The members are built in this order and destroyed in reverse: displayOptions needs settings,
// settings needs storage, and the page goes before the recorder that holds its device.
struct Page
{
    explicit Page(std::uint32_t protocolVersion = 5) : d(protocolVersion) {}

    FunctionVm& Vm()
    {
        // Built on the first call, so a test can prepare the device before it. The shared pointer
        // has a deleter that does nothing, because the device belongs to the recorder and must not
        // be deleted with the page.
        if (!page)
            page = std::make_shared<FunctionVm>(
                std::shared_ptr<Devices::Solvane::Models::Impl::Device>(&d.device, [](auto*) {}), navigator,
                displayOptions);
        return *page;
    }
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*d.hub); }

    Recorder d;
    TestSupport::RecordingNavigator navigator;
    std::shared_ptr<TestSupport::MemoryStorage> storage = std::make_shared<TestSupport::MemoryStorage>();
    std::shared_ptr<Devices::SolvaneCommon::Models::Impl::DeviceSettings> settings =
        std::make_shared<Devices::SolvaneCommon::Models::Impl::DeviceSettings>(
            storage, std::make_shared<TestSupport::PlainProtector>());
    Devices::SolvaneCommon::ViewModels::Impl::DisplayOptionsVm displayOptions{settings};
    std::shared_ptr<FunctionVm> page;
};

TEST(SolvaneOperationVmTest, AUserChangeIsSentOnceAndOnlyWhenItDiffers)
{
    Page p;
    auto& voice = *p.Vm().Voices()[1];
    TestSupport::PropertyLog log(voice);
    voice.SetAnalogueInputMode(Mode::Mic);
    voice.SetAnalogueInputMode(Mode::Mic);
    voice.SetInputGainLocked(true);
    voice.SetInputModeLocked(true);
    voice.SetInputModeLocked(true);
    voice.SetCompressorDisabledOnSwitchedOut(true);
    voice.SetCompressorType(2);
    voice.SetCompressorType(2);
    voice.SetCompressorType(-1); // no selection
    voice.SendGainIndex(40);
    voice.Clusters()[3]->SetLabel("Producer");
    // Seven commands for eleven calls: the repeats and the missing selection send nothing. In the
    // label command the cluster is numbered across the voices, nine to a voice: 1 * 9 + 3 = 12.
    EXPECT_EQ(p.Sent(), (std::vector<Bytes>{{6, 1, 2, 0},
                                            {31, 1, 1, 0},
                                            {32, 1, 1, 0},
                                            {29, 1, 1, 0},
                                            {28, 1, 2, 0},
                                            {5, 1, 40, 0},
                                            {193, 12, 2, 0, 'P', 'r', 'o', 'd', 'u', 'c', 'e', 'r'}}));
    EXPECT_EQ(log.names, (std::vector<std::string>{"PotFormatter"})) << "only the mode raises";
    // The calls for the gain and the label send without storing, so the old values stand until the
    // device answers.
    EXPECT_EQ(voice.GainIndex(), 0) << "the gain follows the status";
    EXPECT_EQ(voice.Clusters()[3]->Label(), "") << "the label follows the device's report";
}

TEST(SolvaneOperationVmTest, PotsAndButtonsSendTheirCommands)
{
    Page p;
    auto& cluster = *p.Vm().Voices()[2]->Clusters()[4];
    EXPECT_EQ(cluster.Id(), "C5");
    cluster.SetVolume(20);
    // The pan goes out as a two's complement byte: -7 is 256 - 7 = 249, or 0xF9.
    cluster.SetPan(-7);
    cluster.SetIsButtonPressed(true);
    // Voice 2, cluster 4 is number 2 * 9 + 4 = 22 in all three commands.
    EXPECT_EQ(p.Sent(), (std::vector<Bytes>{{8, 22, 20, 0}, {9, 22, 0xF9, 0}, {10, 22, 1, 0}}));
}

TEST(SolvaneOperationVmTest, TheLegacyProtocolHasTheSlowAndInLineSwitchesOnOpcodes28And7)
{
    // Protocol 4 still counts as legacy, 5 does not. Both switches send the same bytes under
    // either version; only IsLegacy differs. Opcode 28 is the one the compressor type uses too.
    for (const std::uint32_t protocol : {4u, 5u})
    {
        Page p(protocol);
        auto& voice = *p.Vm().Voices()[0];
        EXPECT_EQ(voice.IsLegacy(), protocol <= 4) << protocol;
        voice.SetCompressorSlow(true);
        voice.SetCompressorEnabledInLineMode(true);
        EXPECT_EQ(p.Sent(), (std::vector<Bytes>{{28, 0, 1, 0}, {7, 0, 1, 0}})) << protocol;
    }
}

TEST(SolvaneOperationVmTest, TheStatusReachesTheVoicesOnlyWhileLoadedAndRaisesOnlyChanges)
{
    Page p;
    auto& vm = p.Vm();
    auto& voice = *vm.Voices()[1];
    TestSupport::PropertyLog log(voice);
    const auto status = StatusPayload(StatusBlock(false).Input(1, {0x50, 0x02, 0x05}));
    p.d.Status(status);
    p.d.Take();
    EXPECT_TRUE(log.names.empty()) << "not loaded: nothing followed";

    vm.OnViewLoaded();
    // Loading asks for every field again: the same status is announced whole.
    p.d.Status(status);
    p.d.Take();
    EXPECT_EQ(voice.AnalogueInputMode(), Mode::Mic);
    // The first status byte given for the input, 0x50, is gain index 80.
    EXPECT_EQ(voice.GainIndex(), 80);
    EXPECT_EQ(voice.CompressorType(), 2);
    const auto raised = log.names;
    EXPECT_NE(std::find(raised.begin(), raised.end(), "PotFormatter"), raised.end());
    log.names.clear();
    // The direct call repeats the 80 the voice already holds, so it must raise nothing.
    vm.OnStatus({StatusArgs::Opcode::AnalogueGainIndex, 1, 0, 80});
    vm.OnStatus({StatusArgs::Opcode::PanLock, 1, 0, 1});
    EXPECT_TRUE(log.names.empty()) << "an equal value and the pan lock raise nothing";
    // The on-air state belongs to the page, not to a voice.
    vm.OnStatus({StatusArgs::Opcode::OnAirLed, 0, 0, 1});
    EXPECT_TRUE(vm.OnAir());
    EXPECT_TRUE(p.Sent().empty()) << "a reported value is never sent";

    vm.OnViewUnloaded();
    // 0x10 would give gain index 16 on a page that still followed the status.
    p.d.Status(StatusPayload(StatusBlock(false).Input(1, {0x10, 0x00, 0x00})));
    p.d.Take();
    EXPECT_EQ(voice.GainIndex(), 80) << "unloaded: the status no longer reaches the voice";
}

TEST(SolvaneOperationVmTest, LabelsAndPotsAreFollowedBetweenLoadAndUnload)
{
    Page p;
    auto& vm = p.Vm();
    auto& cluster = *vm.Voices()[1]->Clusters()[8];
    TestSupport::PropertyLog log(cluster);
    vm.OnViewLoaded();
    vm.OnViewLoaded(); // a second load follows once
    EXPECT_EQ(cluster.Label(), "Comm B") << "every label is announced at load";
    log.names.clear();
    // Pots() hands out the interface, and the cast is there to reach StoreVolume. A static_cast is
    // not checked at run time, so the entry has to be a GainController.
    auto& pot = static_cast<Devices::SolvaneCommon::Models::Impl::GainController&>(
        *p.d.State().PotsState().Pots()[18]);
    pot.StoreVolume(12);
    // One entry, not two: the second load must not have added a second subscription.
    EXPECT_EQ(log.names, (std::vector<std::string>{"Volume"}));
    vm.OnLabelReport({1, 8, "Guest"});
    EXPECT_EQ(cluster.Label(), "Guest");
    EXPECT_EQ(vm.Voices()[1]->Clusters()[7]->Label(), "Lazy TB 4") << "only that cluster";
    vm.OnLabelReport({5, 0, "Nobody"}); // beyond the page: ignored

    vm.OnViewUnloaded();
    log.names.clear();
    // A new value, since storing 12 again might raise nothing even on a loaded page.
    pot.StoreVolume(13);
    EXPECT_TRUE(log.names.empty()) << "after unloading no Volume";
}

TEST(SolvaneOperationVmTest, AliveChangesReachEveryVoiceEachTime)
{
    Page p;
    auto& vm = p.Vm();
    EXPECT_TRUE(vm.Voices()[0]->IsAlive()) << "the voices start as the page";
    TestSupport::PropertyLog log(*vm.Voices()[2]);
    vm.SetIsAlive(false);
    EXPECT_FALSE(vm.Voices()[2]->IsAlive());
    // The page passes the change on, and the list shows that it reached this voice exactly once.
    EXPECT_EQ(log.names, (std::vector<std::string>{"IsAlive"}));
}

TEST(SolvaneOperationVmTest, PotFormatterFollowsTheModeAndTheReservedModeHasNone)
{
    using Voice = Devices::SolvaneCommon::ViewModels::Operation::Impl::VoiceVm;
    // The formatters are indexed by input mode, and the reserved mode 0 has a null entry, so a
    // caller has to check before formatting.
    EXPECT_EQ(Voice::PotFormatters()[0], nullptr);
    EXPECT_EQ(Voice::PotFormatters()[1]->Format(40), "0.0");
    // Each mode has its own scale: step 40 reads 0.0 in mode 1, step 160 reads 78.0 in mode 2, the
    // Mic mode.
    EXPECT_EQ(Voice::PotFormatters()[2]->Format(160), "78.0");
    Page p;
    EXPECT_EQ(p.Vm().MainMeterThresholds()[0], 253u);
    EXPECT_EQ(p.Vm().MainMeterThresholds()[14], 147u);
    EXPECT_EQ(p.Vm().MainMeterIndex(), 25u);
}

} // namespace
} // namespace SolvaneTests
