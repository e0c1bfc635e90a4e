// The operation page's view models over a real TarnB or TarnC model on a hub without sockets:
// status blocks framed by hand go in, channel properties and command bytes come out.
#include "InputUnitTestSupport.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "devices/tarninputs/viewmodels/impl/FunctionVmFactory.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestSupport;
using namespace InputUnitTests;
using Devices::TarnCommon::ViewModels::DisplayOptions;
using Devices::TarnInputs::ViewModels::Operation::IChannelVm;
using Vt::Device::Types::AnalogueInputMode;

// Swallows page changes. The factory takes a navigator, and none of the checks here depend on one
// moving.
class Navigator final : public Vt::Common::ViewModels::INavigator
{
public:
    void NavigateTo(std::int32_t) override {}
};

using Options = Devices::TarnCommon::ViewModels::DisplayOptions;

// Display options that stay put: m_changed is not raised here, so a view model keeps the flags it
// reads at the start.
class FixedDisplayOptions final : public Devices::TarnCommon::ViewModels::IDisplayOptions
{
public:
    const Vt::Lib::Event<Options>& Changed() const override { return m_changed; }
    Options DisplayOptions() const override { return options; }

    Options options = Options::Controls | Options::InputMeters;

private:
    Vt::Lib::Event<Options> m_changed;
};

// One operation page with its device, hub and factory, built in member order: the device needs the
// hub, and the factory needs the device and the navigator. The property callbacks capture this, so
// a Page has to stay where it was constructed.
template <typename TDevice> class Page
{
public:
    explicit Page(Block block) : block(std::move(block))
    {
        vm = factory.CreateOperatingVm(displayOptions);
        // Logs each notification as "channel:property" in the order it is raised. Channel numbers
        // count from zero here, so "0:GainIndex" is the channel labelled 1.
        for (const auto& channel : vm->ChannelViewModels())
            m_subscriptions.push_back(channel->PropertyChanged().Subscribe(
                [this, n = channel->ChannelNumber()](std::string_view name)
                { changes.push_back(std::to_string(n) + ":" + std::string(name)); }));
    }

    IChannelVm& Channel(std::size_t c) { return *vm->ChannelViewModels().at(c); }

    // One status packet, parsed on this (the UI) thread.
    void Status() { device->DeviceState().StatusReceiver().ParsePayload(StatusPayload(block)); }

    // The commands sent since the last call (report queries left out).
    std::vector<Bytes> Sent() { return TestSupport::TakeCommands(*hub); }

    // Hands over the log and empties it, so the next expectation covers only what happened after
    // this call.
    std::vector<std::string> TakeChanges() { return std::exchange(changes, {}); }

    std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
    std::shared_ptr<TDevice> device =
        std::make_shared<TDevice>(MakeIdentity(cEp0, Vt::Common::Endpoint()), hub);
    Navigator navigator;
    FixedDisplayOptions displayOptions;
    Devices::TarnInputs::ViewModels::Impl::FunctionVmFactory factory{device, navigator};
    std::shared_ptr<Devices::TarnInputs::ViewModels::Operation::Impl::FunctionVm> vm;
    // Kept between packets: a test alters one field and calls Status() again, and all other bytes
    // repeat the previous packet.
    Block block;
    std::vector<std::string> changes;

private:
    // Declared last and so destroyed first, which ends the callbacks before the change log and the
    // view model they refer to are gone.
    std::vector<Vt::Lib::Subscription> m_subscriptions;
};

using TarnBPage = Page<InputUnitTests::TarnBDevice>;

// Index range of the formatter in use, which tells the modes apart: 0 to 6 for Line, 0 to 17 for
// Mic and Phantom.
std::pair<std::int32_t, std::int32_t> Range(const IChannelVm& channel)
{
    return {channel.PotFormatter()->MinIndex(), channel.PotFormatter()->MaxIndex()};
}

TEST(InputUnitOperationVmTest, ChannelsStartAsLineAtZeroWithTheirLabelsAndMeters)
{
    // Neither OnViewLoaded() nor a status comes first, so these are the values the view models are
    // constructed with.
    Page<InputUnitTests::TarnCDevice> page(TarnCBlock());
    ASSERT_EQ(page.vm->NumChannels(), 8u);
    for (std::size_t c = 0; c < 8; ++c)
    {
        auto& channel = page.Channel(c);
        EXPECT_EQ(channel.Label(), std::to_string(c + 1));
        EXPECT_EQ(channel.MeterIndex(), static_cast<std::int32_t>(c));
        EXPECT_EQ(channel.AnalogueInputMode(), AnalogueInputMode::Line);
        EXPECT_EQ(channel.GainIndex(), 0);
        EXPECT_EQ(channel.ChannelName(), "");
        EXPECT_EQ(channel.DisplayOptions(), DisplayOptions::Controls | DisplayOptions::InputMeters);
    }
    EXPECT_EQ(page.Channel(0).PotFormatter()->Format(0), "-9.0");
    EXPECT_EQ(page.Channel(0).PotFormatter()->Format(6), "9.0");
    EXPECT_EQ(page.vm->CaptureMeters().size(), 8u);
}

TEST(InputUnitOperationVmTest, ModeChangeCutsTheGainToTheNewRangeAtOnce)
{
    // Modes take two bits per channel, the first channel lowest: 0x02 gives channel 0 the value 2
    // (Mic) and leaves the others at 0 (Reserved), which they ignore, staying at Line.
    TarnBPage page(TarnBBlock().SetModes(0x02).SetGain(0, 15)); // channel 1: Mic at 15
    page.vm->OnViewLoaded();
    page.Status();
    EXPECT_EQ(page.Channel(0).AnalogueInputMode(), AnalogueInputMode::Mic);
    EXPECT_EQ(page.Channel(0).GainIndex(), 15);
    EXPECT_EQ(page.Channel(0).PotFormatter()->Format(15), "55.0");
    page.TakeChanges();

    // The gain byte is unchanged, and the receiver reports only differences, so no gain event
    // arrives. The view model itself has to cut 15 to 6, the top of the Line range, when the mode
    // event comes.
    page.block.SetModes(0x01); // to Line; the gain byte still says 15
    page.Status();
    // The order matters too: the new formatter is announced before the gain index that is read
    // with it.
    EXPECT_EQ(page.TakeChanges(),
              (std::vector<std::string>{"0:AnalogueInputMode", "0:PotFormatter", "0:GainIndex"}));
    EXPECT_EQ(page.Channel(0).GainIndex(), 6);
    EXPECT_EQ(Range(page.Channel(0)), std::make_pair(0, 6));

    page.block.SetGain(1, 12); // Line: 12 shows as 6
    page.Status();
    EXPECT_EQ(page.Channel(1).GainIndex(), 6);
}

TEST(InputUnitOperationVmTest, FormatterSwitchesOnlyWhenTheDeviceConfirmsTheMode)
{
    TarnBPage page(TarnBBlock().SetModes(0x55)); // all Line
    page.vm->OnViewLoaded();
    page.Status();
    // Empties the command list so that the next check sees only what the mode choice sends.
    page.Sent();
    page.TakeChanges();

    page.Channel(2).SetAnalogueInputMode(AnalogueInputMode::Phantom);
    // After the leading 6 come the channel, 2, and the mode, 3 for Phantom.
    EXPECT_EQ(page.Sent(), (std::vector<Bytes>{{6, 2, 3, 0}}));
    EXPECT_EQ(Range(page.Channel(2)), std::make_pair(0, 6)); // not yet confirmed
    EXPECT_TRUE(page.TakeChanges().empty());
    page.Channel(2).SetAnalogueInputMode(AnalogueInputMode::Phantom); // the same choice again
    EXPECT_TRUE(page.Sent().empty());

    // 0x75 differs from 0x55 only in bits 4 and 5, which go from 1 to 3: channel 2 is now Phantom.
    page.block.SetModes(0x75);
    page.Status();
    // Taking in the confirmed mode must not send it again, or device and page could keep answering
    // each other.
    EXPECT_TRUE(page.Sent().empty());
    // Only the formatter notifies. The mode property stays quiet both on the user's choice and on
    // its confirmation.
    EXPECT_EQ(page.TakeChanges(), (std::vector<std::string>{"2:PotFormatter"}));
    EXPECT_EQ(Range(page.Channel(2)), std::make_pair(0, 17));
    EXPECT_EQ(page.Channel(2).PotFormatter()->Format(17), "61.0");

    // A choice the combo box cannot mean is never sent.
    page.Channel(2).SetAnalogueInputMode(AnalogueInputMode::Reserved);
    EXPECT_TRUE(page.Sent().empty());
}

TEST(InputUnitOperationVmTest, KnobSendsAndTheShownGainFollowsTheDevice)
{
    TarnBPage page(TarnBBlock().SetModes(0xAA)); // all Mic
    page.vm->OnViewLoaded();
    page.Status();
    page.TakeChanges();

    page.Channel(1).SendGainIndex(9);
    EXPECT_EQ(page.Sent(), (std::vector<Bytes>{{5, 1, 9, 0}}));
    // The knob does not move the shown value by itself; it stays 0 until a status carries the 9.
    EXPECT_EQ(page.Channel(1).GainIndex(), 0);
    page.block.SetGain(1, 9);
    page.Status();
    EXPECT_EQ(page.TakeChanges(), (std::vector<std::string>{"1:GainIndex"}));
    EXPECT_EQ(page.Channel(1).GainIndex(), 9);

    // With channel 1 as master its knob reaches all four inputs in one packet.
    page.device->CommandSender().SetMasterChannel(0);
    // The master channel is given from zero as well. The single packet holds four commands of four
    // bytes, one per channel, each with gain 4.
    page.Channel(0).SendGainIndex(4);
    EXPECT_EQ(page.Sent(), (std::vector<Bytes>{{5, 0, 4, 0, 5, 1, 4, 0, 5, 2, 4, 0, 5, 3, 4, 0}}));
}

TEST(InputUnitOperationVmTest, ReservedModeFromTheDeviceChangesNothing)
{
    TarnBPage page(TarnBBlock().SetModes(0x02).SetGain(0, 12));
    page.vm->OnViewLoaded();
    page.Status();
    page.TakeChanges();
    // Mode 0 is Reserved, so Mic stays in force and 13 is shown as it is. Had the page fallen back
    // to Line, the gain would have been cut to 6.
    page.block.SetModes(0x00).SetGain(0, 13);
    page.Status();
    EXPECT_EQ(page.TakeChanges(), (std::vector<std::string>{"0:GainIndex"}));
    EXPECT_EQ(page.Channel(0).AnalogueInputMode(), AnalogueInputMode::Mic);
    EXPECT_EQ(Range(page.Channel(0)), std::make_pair(0, 17));
}

TEST(InputUnitOperationVmTest, EveryShowingOfThePageAsksForAFullReport)
{
    TarnBPage page(TarnBBlock().SetModes(0x55).SetGain(3, 2));
    page.vm->OnViewLoaded();
    page.Status();
    page.TakeChanges();
    page.Status();
    EXPECT_TRUE(page.TakeChanges().empty());

    page.vm->OnViewUnloaded();
    // The receiver still takes in the 5 while the page is detached, so by its own comparison the
    // value is no longer news.
    page.block.SetGain(3, 5);
    page.Status();
    EXPECT_TRUE(page.TakeChanges().empty()); // detached
    EXPECT_EQ(page.Channel(3).GainIndex(), 2);

    // Loading asks for a full report. Without it the next status would bring no gain event, as the
    // receiver already knows the 5, and the page would go on showing 2.
    page.vm->OnViewLoaded();
    page.Status();
    EXPECT_EQ(page.Channel(3).GainIndex(), 5);
    page.vm->OnViewUnloaded();
    page.vm->OnViewLoaded();
    page.TakeChanges();
    page.block.SetGain(3, 2);
    page.Status(); // forced: every channel's mode and gain again, only the changed one notifies
    // A mode event announces the formatter even when the mode is the same, whereas mode and gain
    // notify only on a new value. Modes are reported before gains, so channel 3's gain comes last.
    EXPECT_EQ(page.TakeChanges(),
              (std::vector<std::string>{"0:PotFormatter", "1:PotFormatter", "2:PotFormatter",
                                        "3:PotFormatter", "3:GainIndex"}));
}

TEST(InputUnitOperationVmTest, TransmitNamesNameTheChannels)
{
    TarnBPage page(TarnBBlock());
    page.vm->OnViewLoaded();
    // One length byte and the UTF-8 bytes per transmit channel.
    const Bytes names{3, 'K', 'i', 'k', 0, 2, 'V', '1', 4, 'G', 't', 'r', '2'};
    // An empty name still takes its length byte, 0, which keeps the later names on their own
    // channels.
    ASSERT_TRUE(page.device->DeviceState().DanteChannelNamesState().OnReportReceived(3, true, names));
    EXPECT_EQ(page.Channel(0).ChannelName(), "Kik");
    EXPECT_EQ(page.Channel(1).ChannelName(), "");
    EXPECT_EQ(page.Channel(3).ChannelName(), "Gtr2");
    // Channel 1 is missing because its name was empty before and still is.
    EXPECT_EQ(page.TakeChanges(),
              (std::vector<std::string>{"0:ChannelName", "2:ChannelName", "3:ChannelName"}));

    // A new page reads the names the state holds.
    const auto second = page.factory.CreateOperatingVm(page.displayOptions);
    EXPECT_EQ(second->ChannelViewModels()[2]->ChannelName(), "V1");
}

} // namespace
