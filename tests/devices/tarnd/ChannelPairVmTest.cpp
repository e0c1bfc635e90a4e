// A channel pair of the operation page: the device's events shown, capped and ignored as they
// should be, the user's changes sent once, the pair's view and its settings panel.
#include "devices/tarnd/viewmodels/operation/impl/ChannelPairVm.h"
#include "devices/tarnd/viewmodels/operation/IFunctionVm.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"
#include "vt/lib/Notifier.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Devices::TarnD::ViewModels::Operation::MeterIndices;
using Devices::TarnD::ViewModels::Operation::Impl::ChannelPairVm;

// Puts one ChannelPairVm, for pair 2, through its Update methods as device reports would and
// through its setters as a user would, then checks what it shows and what it sends. The pair gets
// its command sender from a stub Page, and that sender turns the four mode, gain, pairing and
// choice commands into text lines such as "gain 5 8", in call order. Tests compare the whole list,
// so an extra or repeated command fails as surely as a missing one. A reported value must reach
// the pair's properties without adding a line.
class RecordingSender final : public Devices::TarnD::Models::ICommandSender
{
public:
    std::int32_t MasterChannel() const override { return -1; }
    void SetMasterChannel(std::int32_t) override {}
    void SendAnalogueInputMode(std::int32_t c, std::int32_t m) override { Add("mode", c, m); }
    void SendInputGainIndex(std::int32_t c, std::int32_t g) override { Add("gain", c, g); }
    void SendChannelPairing(std::int32_t p, std::int32_t v) override { Add("pairing", p, v); }
    void SendInputChoice(std::int32_t p, std::int32_t v) override { Add("choice", p, v); }
    void SendRestoreDefaults(std::uint32_t) override {}

    std::vector<std::string> sent;

private:
    void Add(const char* what, std::int32_t i, std::int32_t v)
    {
        sent.push_back(std::string(what) + " " + std::to_string(i) + " " + std::to_string(v));
    }
};

class Page final : public Vt::Lib::Notifier, public virtual Devices::TarnD::ViewModels::Operation::IFunctionVm
{
public:
    std::string DeviceName() const override { return {}; }
    bool IsAlive() const override { return true; }
    std::string Caption() const override { return {}; }
    Vt::Common::ViewModels::INavigator& Navigator() const override { return navigator; }
    void OnViewLoaded() override {}
    void OnViewUnloaded() override {}
    Devices::TarnD::Models::ICommandSender& CommandSender() const override { return sender; }
    Devices::TarnCommon::ViewModels::DisplayOptions DisplayOptions() const override { return {}; }
    std::span<const std::uint8_t> CaptureMeters() override { return {}; }

    // Mutable because the const accessors above hand out non-const references to these two
    // members.
    mutable RecordingSender sender;
    mutable TestSupport::RecordingNavigator navigator;
};

struct PairFixture : ::testing::Test
{
    Page page;
    // Declared after page, which it calls for as long as it lives: members are built in this order
    // and destroyed in reverse. Pair 2 covers channels 4 and 5, and 20 and 21 are those numbers
    // plus 16.
    ChannelPairVm pair{page, 2, MeterIndices{4, 5, 20, 21}};
};

TEST_F(PairFixture, LabelsChannelsAndMetersOfThePair)
{
    // Labels count from one: pair 2 starts at channel 2 * 2 = 4, which is shown as 5.
    EXPECT_EQ(pair.Label_L(), "5");
    EXPECT_EQ(pair.Label_R(), "6");
    EXPECT_EQ(pair.Label_LR(), "5-6");
    EXPECT_EQ(pair.GetMeterIndices(), (MeterIndices{4, 5, 20, 21}));
    EXPECT_EQ(pair.ViewId(), 1000);
    // Mode 1 is held before any report, which is why the formatter below starts on that mode's
    // scale of -9.0 to 9.0.
    EXPECT_EQ(pair.AnalogueInputMode_L(), 1);
    EXPECT_EQ(pair.PotFormatter_L()->Format(0), "-9.0");
    EXPECT_EQ(pair.PotFormatter_L()->Format(6), "9.0");
    EXPECT_EQ(ChannelPairVm::s_potFormatter[2]->Format(0), "10.0");
    EXPECT_EQ(ChannelPairVm::s_potFormatter[3]->Format(17), "61.0");
    ChannelPairVm first(page, 0, {});
    EXPECT_EQ(first.Label_LR(), "1-2");
}

TEST_F(PairFixture, ModesAndGainsFollowTheDeviceWithinTheirRange)
{
    TestSupport::PropertyLog log(pair);
    pair.UpdateAnalogueInputMode(1, 0); // Reserved: ignored
    EXPECT_TRUE(log.names.empty());

    pair.UpdateAnalogueInputMode(1, 2);
    EXPECT_EQ(pair.AnalogueInputMode_R(), 2);
    // The formatter depends on the mode, so one report raises both names, the mode first. The gain
    // stays 0 and raises nothing.
    EXPECT_EQ(log.names, (std::vector<std::string>{"AnalogueInputMode_R", "PotFormatter_R"}));
    pair.UpdateGainIndex(1, 30);
    EXPECT_EQ(pair.GainIndex_R(), 17);

    pair.UpdateGainIndex(0, 9); // Line: capped at 6
    EXPECT_EQ(pair.GainIndex_L(), 6);

    // 12 is within mode 2's limit of 17 and is held as it is. The mode change that follows must
    // apply the new limit to the gain already held, without waiting for another gain report.
    pair.UpdateGainIndex(1, 12);
    pair.UpdateAnalogueInputMode(1, 1); // Mic at 12 switched to Line shows 6
    EXPECT_EQ(pair.GainIndex_R(), 6);
    EXPECT_EQ(pair.PotFormatter_R()->Format(6), "9.0");
    EXPECT_TRUE(page.sender.sent.empty()) << "a report never sends a command";
}

TEST_F(PairFixture, PairViewFollowsSelectionAndPairing)
{
    // The view id is 1000, plus 1 when the pair is stereo, plus 2 when input 1 is selected: 1001
    // here, then 1003, then 1002 once stereo is off.
    pair.UpdateChannelPairing(1);
    EXPECT_EQ(pair.ViewId(), 1001);
    pair.UpdateSelectedInput(1);
    EXPECT_EQ(pair.ViewId(), 1003);
    pair.SetIsStereo(false);
    EXPECT_EQ(pair.ViewId(), 1002);
    // The setter above has already changed the held value, so this call finds no difference and
    // sends nothing.
    pair.SetIsStereo(false);
    EXPECT_EQ(page.sender.sent, (std::vector<std::string>{"pairing 2 0"}));
    pair.UpdateSelectedInput(0);
    EXPECT_EQ(pair.ViewId(), 1000);
}

TEST_F(PairFixture, UserChangesAreSentOnce)
{
    pair.SetAnalogueInputMode_L(1); // held already
    pair.SetAnalogueInputMode_L(3);
    EXPECT_EQ(pair.AnalogueInputMode_L(), 3);
    pair.SetInputChoice(2);
    pair.SetInputChoice(2);
    // The first argument is the side within the pair, so side 1 of pair 2 is sent as channel 2 * 2
    // + 1 = 5. Choice and pairing commands carry the pair number 2 instead.
    pair.SendGainIndex(1, 8);
    EXPECT_EQ(pair.GainIndex_R(), 0) << "shown when the device reports it";
    EXPECT_EQ(page.sender.sent, (std::vector<std::string>{"mode 4 3", "choice 2 2", "gain 5 8"}));

    pair.UpdateInputChoice(3); // ignored
    EXPECT_EQ(pair.InputChoice(), 2);
    pair.UpdateInputChoice(1);
    EXPECT_EQ(pair.InputChoice(), 1);
    pair.UpdateAes3Lock(1);
    EXPECT_TRUE(pair.IsAes3Locked());
    EXPECT_EQ(page.sender.sent.size(), 3u);
}

TEST_F(PairFixture, SettingsOpenAndCloseByTheNavigateCommand)
{
    pair.CmdNavigate().Execute(std::int32_t{3});
    EXPECT_EQ(pair.SettingsViewId(), 4);
    pair.CmdNavigate().Execute(std::int32_t{3});
    EXPECT_EQ(pair.SettingsViewId(), 0);
    pair.CmdNavigate().Execute(std::int32_t{3});
    // A string is not taken for a number: had it counted as 3, it would have closed the panel. The
    // 5 that follows is ignored too, so panel 3 stays open as view 4.
    pair.CmdNavigate().Execute(std::string("3"));
    pair.CmdNavigate().Execute(std::int32_t{5});
    EXPECT_EQ(pair.SettingsViewId(), 4);
    pair.CmdNavigate().Execute(std::int32_t{0});
    EXPECT_EQ(pair.SettingsViewId(), 0);
}

} // namespace
