// The operation page over a real device model of either kind: while shown, the device's reports
// and status reach the eight pairs; a page shown again is told the whole state at once.
#include "devices/tarnd/viewmodels/operation/impl/FunctionVm.h"
#include "TarnDTestSupport.h"
#include "devices/tarncommon/viewmodels/IDisplayOptions.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace TarnDTests;
using Devices::TarnD::ViewModels::Operation::Impl::FunctionVm;
using Flags = Devices::TarnCommon::ViewModels::DisplayOptions;

// Feeds reports and statuses to a real device model from another thread, runs the UI queue, and
// reads the result from the page's pairs. Loading the page makes it follow the device and
// unloading stops that, while the pairs keep what they last showed. The device goes on taking
// reports meanwhile, so a second page over it starts from newer values than the first one holds.
class Options final : public Devices::TarnCommon::ViewModels::IDisplayOptions
{
public:
    const Vt::Lib::Event<Flags>& Changed() const override { return changed; }
    Flags DisplayOptions() const override { return {}; }
    Vt::Lib::Event<Flags> changed;
};

template <typename TDevice> struct Page
{
    // The UI context is shared by the whole process, so the destructor takes the dispatcher out
    // again before the next test puts in its own.
    Page() { Vt::Common::UiContext::Initialise(ui); }
    ~Page() { Vt::Common::UiContext::Initialise(nullptr); }

    template <typename Work> void OffUi(Work work)
    {
        // Joining first means everything the work queues is in the dispatcher before RunAll
        // delivers it on the test's thread.
        std::thread(work).join();
        ui->RunAll();
    }

    std::shared_ptr<Platform::ManualDispatcher> ui = std::make_shared<Platform::ManualDispatcher>();
    std::shared_ptr<TDevice> device =
        std::make_shared<TDevice>(MakeIdentity(cEp0, Vt::Common::Endpoint()), std::make_shared<FakeHub>());
    RecordingNavigator navigator;
    Options options;
    // Last, because it is built from the three members above and has to be destroyed before them.
    FunctionVm vm{device, navigator, options};
};

TEST(TarnDFunctionVmTest, AShownPageFollowsTheReportsAndTheStatus)
{
    Page<Devices::TarnD::Models::Impl::Device> page;
    auto& pairs = page.vm.ChannelPairViewModels();
    ASSERT_EQ(pairs.size(), 8u);
    // Outputs follow the sixteen inputs: 16 + 2 * 7 + 1 = 31.
    EXPECT_EQ(pairs[7]->GetMeterIndices().outR, 31);
    page.vm.OnViewLoaded();
    page.ui->RunAll();
    EXPECT_EQ(pairs[0]->AnalogueInputMode_L(), 1) << "the zero records' mode 0 is ignored";

    auto& state = page.device->DeviceState();
    page.OffUi(
        [&]
        {
            // Modes take two bits a channel, so 2 << 10 is mode 2 for channel 5, the right side of
            // pair 2. Pairings take one bit a pair: 0x04 is pair 2.
            state.ParseReport(5, 1, MicInBoard().Modes(2u << 10).Gain(5, 2, 12).Pairings(0x04).bytes);
            state.ParseReport(4, 1, IoBoard(2u << 14));
            state.StatusReceiver().ParsePayload(
                StatusPayload(StatusBlock().Locks(0x02).Selections(0x02).bytes, {}, 8));
        });
    EXPECT_EQ(pairs[2]->AnalogueInputMode_R(), 2);
    EXPECT_EQ(pairs[2]->GainIndex_R(), 12);
    EXPECT_EQ(pairs[2]->ViewId(), 1001);
    EXPECT_EQ(pairs[7]->InputChoice(), 2);
    EXPECT_TRUE(pairs[1]->IsAes3Locked());
    // Pair 1 has its selection bit set but isn't stereo: 1000 + 2.
    EXPECT_EQ(pairs[1]->ViewId(), 1002);

    TestSupport::PropertyLog log(*pairs[4]);
    page.options.changed.Raise(Flags{});
    EXPECT_EQ(log.names, (std::vector<std::string>{"DisplayOptions"}));

    page.vm.OnViewUnloaded();
    page.OffUi([&] { state.ParseReport(5, 2, MicInBoard().Pairings(0x00).bytes); });
    EXPECT_TRUE(pairs[2]->IsStereo()) << "an unloaded page follows nothing";

    // A new page is told the whole state as it is shown.
    FunctionVm again(page.device, page.navigator, page.options);
    again.OnViewLoaded();
    EXPECT_FALSE(again.ChannelPairViewModels()[2]->IsStereo());
    // The last report carried mode 0 for channel 5. That is ignored, so the new pair shows its
    // initial 1, not the 2 the first page was told.
    EXPECT_EQ(again.ChannelPairViewModels()[2]->AnalogueInputMode_R(), 1);
    EXPECT_EQ(again.ChannelPairViewModels()[7]->InputChoice(), 2);
    again.OnViewUnloaded();
}

TEST(TarnDFunctionVmTest, ThePageWorksTheSameOverTheOldFirmwaresModel)
{
    Page<Devices::TarnD::Models::Impl::Legacy::Device> page;
    page.vm.OnViewLoaded();
    auto& pairs = page.vm.ChannelPairViewModels();
    page.OffUi(
        [&]
        {
            // All for pair 7: bits 30 and 31 are channel 15's mode, bits 14 and 15 the pair's
            // choice. Gain 20 is above the limit and is shown as 17.
            page.device->DeviceState().StatusReceiver().ParsePayload(StatusPayload(
                LegacyBlock().Modes(3u << 30).Gain(15, 20).Pairings(0x80).Choices(3u << 14).Locks(0x80).bytes,
                {}, 4));
        });
    EXPECT_EQ(pairs[7]->AnalogueInputMode_R(), 3);
    EXPECT_EQ(pairs[7]->GainIndex_R(), 17);
    EXPECT_TRUE(pairs[7]->IsStereo());
    EXPECT_EQ(pairs[7]->InputChoice(), 0) << "a choice of 3 is ignored";
    EXPECT_TRUE(pairs[7]->IsAes3Locked());
    page.vm.OnViewUnloaded();
}

} // namespace
