// The family's button modes, button links, DC inputs and DC outputs view models over the
// Solvane's device model: the commands they send, the selections, the labels while a page is
// loaded and the alive state of the voices.
#include "SolvaneTestSupport.h"
#include "devices/solvanecommon/viewmodels/buttonlinks/impl/FunctionVm.h"
#include "devices/solvanecommon/viewmodels/buttonmodes/impl/FunctionVm.h"
#include "devices/solvanecommon/viewmodels/dcinputs/impl/FunctionVm.h"
#include "devices/solvanecommon/viewmodels/dcoutputs/impl/FunctionVm.h"
#include "support/RecordingNavigator.h"
#include "support/SentCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace SolvaneTests;
using TestSupport::TakeCommands;
namespace Types = Vt::Device::Types;
namespace Common = Devices::SolvaneCommon;

// Every label "L<k>", cluster 17 (voice 1, control 8) named as given.
Bytes Labels(const std::string& label17)
{
    // Builds a labels report: each text follows its length byte, with nothing between the labels.
    Bytes labels;
    for (int k = 0; k < 27; ++k)
    {
        // Numbered texts make a label that lands on the wrong cluster visible. Clusters count nine
        // to a voice, so 17 = 9 * 1 + 8.
        const std::string text = k == 17 ? label17 : "L" + std::to_string(k);
        labels.push_back(static_cast<std::uint8_t>(text.size()));
        labels.insert(labels.end(), text.begin(), text.end());
    }
    return labels;
}

// Each test builds its page as a local over these members, so the page is gone before the device
// and the navigator are destroyed.
struct PageTest : testing::Test
{
    const Common::DeviceParams& Params() { return d.device.DeviceParams(); }
    Common::Models::ICommandSender& Sender() { return d.device.CommandSender(); }
    Common::Models::ILabelsState& LabelsState() { return d.State().LabelsState(); }

    Recorder d;
    TestSupport::RecordingNavigator navigator;
};

// The property names a view model raised.
struct Raised
{
    // The callback holds a pointer to this object, so it must not be moved once it is made.
    explicit Raised(const Vt::Lib::INotifyPropertyChanged& vm)
        : sub(vm.PropertyChanged().Subscribe([this](std::string_view n) { names.emplace_back(n); }))
    {
    }
    // Stands before the subscription so that it outlives it.
    std::vector<std::string> names;
    Vt::Lib::Subscription sub;
};

using ButtonModesPage = Common::ViewModels::ButtonModes::Impl::FunctionVm;

TEST_F(PageTest, ButtonModesSendTheUsersChangesOnceAndShowTheDevicesSilently)
{
    ButtonModesPage page(Params(), Sender(), LabelsState(), navigator);
    EXPECT_EQ(page.Caption(), "Pot Ranges and Button Modes");
    ASSERT_EQ(page.VoiceVms().size(), 3u);
    auto& voiceB = *page.VoiceVms()[1];
    EXPECT_EQ(voiceB.Label(), "Commentator B");
    EXPECT_EQ(page.VoiceVms()[2]->ControlClusterVms()[8]->Id(), "C9");
    EXPECT_EQ(page.VoiceVms()[0]->ControlClusterVms()[0]->Id(), "A1");

    auto& cluster = *voiceB.ControlClusterVms()[2];
    Raised raised(cluster);
    cluster.SetButtonMode(Types::ButtonMode::Cough);
    cluster.SetButtonMode(Types::ButtonMode::Cough);
    cluster.SetPotRange(Types::RangeType::Extended);
    // Three calls give two commands, because the repeated mode is not sent. The second byte is the
    // cluster, 9 * 1 + 2 = 11, and the third is the value, 3 for Cough and 2 for Extended.
    EXPECT_EQ(TakeCommands(*d.hub), (std::vector<Bytes>{{11, 11, 3, 0}, {12, 11, 2, 0}}));
    EXPECT_TRUE(raised.names.empty()) << "the control shows the user's value already";

    // The device's report of the same value announces nothing and sends nothing; a new one is
    // announced.
    auto& voices = dynamic_cast<Common::ViewModels::ButtonModes::Impl::VoiceVm&>(voiceB);
    voices.UpdateButtonMode(2, Types::ButtonMode::Cough);
    EXPECT_TRUE(raised.names.empty());
    voices.UpdateButtonMode(2, Types::ButtonMode::Latching);
    EXPECT_EQ(raised.names, (std::vector<std::string>{"ButtonMode"}));
    // Latching came from the device and not from the user, yet it counts as the current value, so
    // setting it again has no effect.
    cluster.SetButtonMode(Types::ButtonMode::Latching);
    EXPECT_TRUE(TakeCommands(*d.hub).empty()) << "a binding writing the shown value back";

    auto& voiceC = dynamic_cast<Common::ViewModels::ButtonModes::Impl::VoiceVm&>(*page.VoiceVms()[2]);
    Raised voiceRaised(voiceC);
    voiceC.SetPanLocked(true);
    // Stands for the device confirming the lock the user has just set. The value is shown already,
    // so neither call raises a name.
    voiceC.StorePanLock(Types::LockState::Locked);
    EXPECT_TRUE(voiceC.PanLocked());
    EXPECT_TRUE(voiceRaised.names.empty());
    page.SendRestoreDefaultModes();
    page.SendRestoreDefaultRanges();
    // The lock command carries the voice number 2. The two restore commands differ only in their
    // fifth byte, 32 for the modes and 8 for the ranges.
    EXPECT_EQ(TakeCommands(*d.hub),
              (std::vector<Bytes>{{30, 2, 1, 0}, {0x80, 0, 0, 0, 32, 0, 0, 0}, {0x80, 0, 0, 0, 8, 0, 0, 0}}));
}

TEST_F(PageTest, APagesLabelsAndAliveStateFollowTheDeviceWhileItIsLoaded)
{
    ButtonModesPage page(Params(), Sender(), LabelsState(), navigator);
    // This report arrives before the page is loaded, so the label can reach the page later only if
    // loading asks for the labels again.
    d.Report(4, 1, Labels("Producer"));
    d.Take();
    const auto& cluster = *page.VoiceVms()[1]->ControlClusterVms()[8];
    EXPECT_EQ(cluster.Label(), "") << "not loaded yet";
    page.OnViewLoaded();
    EXPECT_EQ(cluster.Label(), "Producer") << "every label reported again at load";
    // Voice 1, control 7 is cluster 9 + 7 = 16.
    EXPECT_EQ(page.VoiceVms()[1]->ControlClusterVms()[7]->Label(), "L16");
    d.Report(4, 2, Labels("Director"));
    d.Take();
    EXPECT_EQ(cluster.Label(), "Director");
    page.OnViewUnloaded();
    d.Report(4, 3, Labels("Floor"));
    d.Take();
    EXPECT_EQ(cluster.Label(), "Director") << "an unloaded page follows nothing";

    // Every voice announces the alive state, changed or not.
    std::vector<std::unique_ptr<Raised>> raised;
    // Kept behind pointers because each callback holds the address of its recorder, and a growing
    // vector would move the objects.
    for (auto* voice : page.VoiceVms())
        raised.push_back(std::make_unique<Raised>(*voice));
    // Called after the page has been unloaded: the alive state still reaches the voices.
    page.SetIsAlive(false);
    for (std::size_t v = 0; v < raised.size(); ++v)
    {
        EXPECT_EQ(raised[v]->names, (std::vector<std::string>{"IsAlive"})) << v;
        EXPECT_FALSE(page.VoiceVms()[v]->IsAlive());
    }
}

class LinksPage final : public Common::ViewModels::ButtonLinks::Impl::FunctionVm
{
public:
    // Passes its arguments on to the view model under test, so the page is built like the plain
    // one.
    template <typename... Args> explicit LinksPage(Args&&... args) : FunctionVm(std::forward<Args>(args)...)
    {
    }
    std::vector<std::uint32_t> masters;

protected:
    // Records the master each time the page reports a change, which lets the test check the number
    // of notices as well as their order.
    void OnMasterButtonChanged(std::uint32_t buttonNum) override { masters.push_back(buttonNum); }
};

TEST_F(PageTest, TappingButtonsCyclesTheMasterAndLinksGoOutForIt)
{
    using Common::ViewModels::ButtonLinks::ButtonRole;
    LinksPage page(Params(), Sender(), LabelsState(), navigator);
    EXPECT_EQ(page.Caption(), "Button Relations");
    // Writes the roles of the 27 clusters as one string, voice by voice: 1 is the master, 2 a
    // slave and 0 stands for no selection. Cluster k is the character at k.
    const auto roles = [&]
    {
        std::string r;
        for (auto* voice : page.VoiceVms())
            for (auto* cluster : voice->ControlClusterVms())
                r += static_cast<char>('0' + static_cast<int>(cluster->Role()));
        return r;
    };
    auto& a5 = *page.VoiceVms()[0]->ControlClusterVms()[4];
    auto& b2 = *page.VoiceVms()[1]->ControlClusterVms()[1];
    auto& c9 = *page.VoiceVms()[2]->ControlClusterVms()[8];

    b2.SetLinkType(Types::ButtonLinkEx::Off);
    EXPECT_TRUE(TakeCommands(*d.hub).empty()) << "no master";

    a5.OnMasterTapped();
    // Button A5 is cluster 4, so four slaves stand before it and 27 - 5 = 22 after it.
    EXPECT_EQ(roles(), std::string(4, '2') + "1" + std::string(22, '2'));
    // Tapping another button moves the master directly, without a state in between where nothing
    // is selected.
    c9.OnMasterTapped();
    EXPECT_EQ(a5.Role(), ButtonRole::Slave);
    EXPECT_EQ(c9.Role(), ButtonRole::Master);
    // Tapping the master itself ends the selection, and the roles go back to 0 for all 27
    // clusters.
    c9.OnMasterTapped();
    EXPECT_EQ(roles(), std::string(27, '0'));
    c9.OnMasterTapped();
    EXPECT_EQ(c9.Role(), ButtonRole::Master);
    // One notice for each of the four taps, with 0xFFFFFFFF for no master.
    EXPECT_EQ(page.masters, (std::vector<std::uint32_t>{4, 26, 0xFFFFFFFFu, 26}));
    EXPECT_TRUE(TakeCommands(*d.hub).empty()) << "a tap only selects";

    a5.OnMasterTapped();
    // With A5 as master each change goes out as {13, master 4, cluster 10, type}. Off is sent
    // once, as the second call repeats it, and the device's own report of Off sends nothing.
    b2.SetLinkType(Types::ButtonLinkEx::Reset);
    b2.SetLinkType(Types::ButtonLinkEx::Off);
    b2.SetLinkType(Types::ButtonLinkEx::Off);
    auto& voiceB = dynamic_cast<Common::ViewModels::ButtonLinks::Impl::VoiceVm&>(*page.VoiceVms()[1]);
    voiceB.UpdateLink(1, Types::ButtonLinkEx::Off);
    page.SendRestoreDefaults();
    EXPECT_EQ(TakeCommands(*d.hub),
              (std::vector<Bytes>{{13, 4, 10, 4}, {13, 4, 10, 3}, {0x80, 0, 0, 0, 64, 0, 0, 0}}));
    voiceB.UpdateHasLinks(1, true);
    EXPECT_TRUE(b2.HasLinks());
}

class DcInputsPage final : public Common::ViewModels::DcInputs::Impl::FunctionVm
{
public:
    template <typename... Args>
    explicit DcInputsPage(Args&&... args) : FunctionVm(std::forward<Args>(args)...)
    {
    }
    using FunctionVm::Input;
    // Holds the pins reported through the override below, in the order of the changes.
    std::vector<std::uint32_t> pins;

protected:
    void OnMasterInputChanged(std::uint32_t input) override { pins.push_back(input); }
};

TEST_F(PageTest, ADcInputPinIsSelectedOnlyAsAnInputAndItsOperationsNeedIt)
{
    using Common::Models::DcInputOperation;
    DcInputsPage page(Params(), Sender(), LabelsState(), navigator);
    EXPECT_EQ(page.Caption(), "DC Inputs");
    std::vector<std::string> labels;
    for (auto* pin : page.InputVms())
        labels.push_back(pin->Label());
    EXPECT_EQ(labels,
              (std::vector<std::string>{"I/O 1 (pin 1)", "I/O 2 (pin 2)", "I/O 3 (pin 6)", "I/O 4 (pin 7)"}));
    auto& cluster = *page.VoiceVms()[1]->ControlClusterVms()[4];
    // The clusters stay disabled until an input pin is selected.
    EXPECT_FALSE(cluster.IsEnabled());

    cluster.SetOperation(DcInputOperation::Follow);
    EXPECT_TRUE(TakeCommands(*d.hub).empty()) << "no pin selected";

    page.InputVms()[2]->OnTapped();
    // A second tap on the selected pin neither clears the selection nor reports it again, unlike
    // the master button on the links page.
    page.InputVms()[2]->OnTapped();
    EXPECT_EQ(page.pins, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(page.MasterInputNum(), 2u);
    for (std::uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(page.InputVms()[i]->IsSelected(), i == 2) << i;
    EXPECT_TRUE(cluster.IsEnabled());

    // The selection can also be set directly, and the next command is then sent for pin 3.
    page.SetMasterInputNum(3);
    cluster.SetOperation(DcInputOperation::Follow);
    // An operation waits for the device, while a button mode shows the user's value at once.
    EXPECT_EQ(cluster.Operation(), DcInputOperation::None) << "shown once the device reports it";
    auto& voiceB = dynamic_cast<Common::ViewModels::DcInputs::Impl::VoiceVm&>(*page.VoiceVms()[1]);
    voiceB.UpdateOperation(4, DcInputOperation::Follow);
    // After the device has reported Follow, setting it again sends nothing, so the list below has
    // only one command for it.
    cluster.SetOperation(DcInputOperation::Follow);
    page.InputVms()[0]->SetMode(Types::ButtonMode::AlwaysOff);
    page.Input(0).StoreMode(Types::ButtonMode::AlwaysOff);
    // The pin's mode is sent a second time even though the same value has just been stored, so
    // {14, 0, 5, 0} stands twice in the list.
    page.InputVms()[0]->SetMode(Types::ButtonMode::AlwaysOff);
    page.SendRestoreDefaults();
    EXPECT_EQ(
        TakeCommands(*d.hub),
        (std::vector<Bytes>{{15, 3, 13, 2}, {14, 0, 5, 0}, {14, 0, 5, 0}, {0x80, 0, 0, 0, 0, 1, 0, 0}}));

    // An output cannot be selected; any pin turning into one clears the selection.
    page.Input(1).StoreIsOutput(true);
    EXPECT_EQ(page.MasterInputNum(), 0xFFFFFFFFu);
    page.InputVms()[3]->OnTapped();
    // Tapping pin 1, now an output, leaves pin 3 selected.
    page.InputVms()[1]->OnTapped();
    EXPECT_EQ(page.MasterInputNum(), 3u);
    page.Input(1).StoreIsOutput(true);
    EXPECT_EQ(page.MasterInputNum(), 3u) << "no change, no clearing";
    // Pin 0 changes for the first time, so the selection goes, and with it the enabled clusters
    // and the mark on pin 3.
    page.Input(0).StoreIsOutput(true);
    EXPECT_EQ(page.MasterInputNum(), 0xFFFFFFFFu);
    EXPECT_FALSE(cluster.IsEnabled());
    EXPECT_FALSE(page.InputVms()[3]->IsSelected());
    EXPECT_EQ(page.pins.back(), 0xFFFFFFFFu);
}

class DcOutputsPage final : public Common::ViewModels::DcOutputs::Impl::FunctionVm
{
public:
    template <typename... Args>
    explicit DcOutputsPage(Args&&... args) : FunctionVm(std::forward<Args>(args)...)
    {
    }
    using FunctionVm::Output;
    // Pin numbers are signed on this page, while the inputs page uses unsigned ones.
    std::vector<std::int32_t> pins;

protected:
    void OnMasterOutputChanged(std::int32_t output) override { pins.push_back(output); }
};

TEST_F(PageTest, DcOutputSwitchesAreEnabledOnlyForASelectedOutput)
{
    DcOutputsPage page(Params(), Sender(), LabelsState(), navigator);
    EXPECT_EQ(page.Caption(), "DC Outputs");
    EXPECT_EQ(page.DcOutputVms()[2]->Label(), "I/O 3 (pin 6)");
    auto& cluster = *page.VoiceVms()[1]->ControlClusterVms()[4];

    // Without a selected pin there is nothing to connect to, so no command is made.
    cluster.SetIsConnected(true);
    EXPECT_TRUE(TakeCommands(*d.hub).empty()) << "no pin selected";

    // An input may be selected; its switches stay disabled until the device reports an output.
    page.DcOutputVms()[1]->OnTapped();
    // The second tap keeps the selection and is not reported, as on the inputs page.
    page.DcOutputVms()[1]->OnTapped();
    EXPECT_EQ(page.pins, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(page.DcOutputVms()[1]->IsSelected());
    EXPECT_FALSE(cluster.IsEnabled());
    page.Output(1).StoreIsOutput(true);
    // The test calls this after storing the direction, and the switches are enabled once the
    // selected pin is known as an output.
    page.UpdateVoicesEnable();
    EXPECT_TRUE(cluster.IsEnabled());

    // Pin 2 has not been reported as an output, so moving the selection to it disables the
    // switches again.
    page.SetMasterOutputNum(2);
    EXPECT_FALSE(cluster.IsEnabled());
    // The command goes out although the switch is disabled: it is the first in the list below,
    // {16, 2, 13, 1}, for pin 2 and cluster 9 * 1 + 4 = 13.
    cluster.SetIsConnected(true);
    EXPECT_FALSE(cluster.IsConnected()) << "shown once the device reports it";
    dynamic_cast<Common::ViewModels::DcOutputs::Impl::VoiceVm&>(*page.VoiceVms()[1]).UpdateSource(4, true);
    EXPECT_TRUE(cluster.IsConnected());
    // The device has reported the connection by now, so setting it again adds no command.
    cluster.SetIsConnected(true);

    // The direction is shown at once.
    Raised raised(*page.DcOutputVms()[3]);
    page.DcOutputVms()[3]->SetIsOutput(true);
    EXPECT_TRUE(page.DcOutputVms()[3]->IsOutput());
    EXPECT_EQ(raised.names, (std::vector<std::string>{"IsOutput"}));
    // The repeated direction is not sent. Only the change to output and the change back appear in
    // the list, as {17, 3, 1, 0} and {17, 3, 0, 0}.
    page.DcOutputVms()[3]->SetIsOutput(true);
    page.DcOutputVms()[3]->SetIsOutput(false);
    // This command names source 29, past the cluster numbers 0 to 26, so it does not belong to a
    // switch of any voice.
    page.SendSource(2, true);
    page.SendRestoreDefaults();
    EXPECT_EQ(
        TakeCommands(*d.hub),
        (std::vector<Bytes>{
            {16, 2, 13, 1}, {17, 3, 1, 0}, {17, 3, 0, 0}, {16, 2, 29, 1}, {0x80, 0, 0, 0, 0, 1, 0, 0}}));
}

} // namespace
