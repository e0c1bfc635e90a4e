// The three operation pages over a real device model: LED bits to strips, event codes to
// property names, the settings toggles, the sends of each gesture, and Brennic following the
// alive state.
#include "CompactTestSupport.h"
#include "devices/brennic/viewmodels/operation/impl/FunctionVm.h"
#include "devices/compactunits/models/impl/DeviceSettings.h"
#include "devices/compactunits/viewmodels/impl/DisplayOptionsVm.h"
#include "devices/ostrel/viewmodels/operation/impl/FunctionVm.h"
#include "devices/vennic/viewmodels/operation/impl/FunctionVm.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace CompactTests;
using namespace TestSupport;
using Names = std::vector<std::string>;
using Vt::Device::Types::ButtonModeEx;

// The order of the members matters. The unit is built first, and its constructor installs the
// manual UI queue; the navigator and options follow, and the view model comes last because it
// takes all three. Destruction runs the other way, so the view model goes before anything it was
// given.
template <typename TPage> struct Page
{
    explicit Page(const Model& model) : unit(model) {}

    Unit unit;
    RecordingNavigator navigator;
    Devices::CompactUnits::ViewModels::Impl::DisplayOptionsVm options{
        std::make_shared<Devices::CompactUnits::Models::Impl::DeviceSettings>(
            std::make_shared<MemoryStorage>(), true, std::make_shared<PlainProtector>())};
    TPage vm{unit.device, navigator, options};
};

// The names raised on each of a set of view models.
struct Logs
{
    // The logs keep the order of the sources, and Take answers in that order. Create this after
    // the page, so that it is destroyed before the view models it listens to.
    explicit Logs(const std::vector<const Vt::Lib::INotifyPropertyChanged*>& sources)
    {
        for (const auto* source : sources)
            logs.push_back(std::make_unique<PropertyLog>(*source));
    }
    std::vector<Names> Take()
    {
        // Each log is emptied as it is read, so a result covers only the names raised since the
        // previous call. A source that raised nothing still has its own empty entry.
        std::vector<Names> names;
        for (auto& log : logs)
            names.push_back(std::exchange(log->names, {}));
        return names;
    }
    // Held by pointer, so a log keeps its address when the vector grows.
    std::vector<std::unique_ptr<PropertyLog>> logs;
};

using VennicPage = Page<Devices::Vennic::ViewModels::Operation::Impl::FunctionVm>;

TEST(VennicOperationVmTest, LabelsMetersAndLeds)
{
    VennicPage page(cVennic);
    auto& vm = page.vm;
    EXPECT_EQ(vm.TxChannels()[2]->Label(), "TB 2");
    EXPECT_EQ(vm.GetRxChannel(4).Label(), "Master");
    EXPECT_EQ(vm.GetRxChannel(7).Label(), "IS");
    EXPECT_EQ(vm.GetRxChannel(0).MeterIndex(), 8);
    EXPECT_EQ(vm.GetRxChannel(4).MeterIndex(), 2);
    EXPECT_EQ(vm.GetRxChannel(5).MeterIndex(), 13);
    EXPECT_EQ(vm.PotParams().PotFormatter()->Format(64), "50 %");

    vm.OnViewLoaded();
    // 0x05 has bits 0 and 2 set, one bit per button in the order of TxChannels.
    page.unit.Status(StatusBlock().Leds(0x05).bytes);
    std::vector<bool> lit;
    for (const auto& button : vm.TxChannels())
        lit.push_back(button->IsLedLit());
    EXPECT_EQ(lit, (std::vector<bool>{true, false, true, false})) << "PGM and TB 2";
}

TEST(VennicOperationVmTest, ShowingThePageReRaisesTheModesOnly)
{
    VennicPage page(cVennic);
    // Attached before the page is shown, to catch what showing it raises. Volume and Pan are
    // absent here, unlike on the Ostrel and Brennic pages, which raise volumes again as well.
    Logs logs({page.vm.TxChannels()[0].get(), &page.vm.GetRxChannel(0)});
    page.vm.OnViewLoaded();
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"ButtonModeIndex", "MutesPgm"}, {"IsPotLimited"}}));
}

TEST(VennicOperationVmTest, GesturesAreSentAndComeBackAsChanges)
{
    VennicPage page(cVennic);
    page.vm.OnViewLoaded();
    // Drops whatever was sent and recorded up to here, so the comparisons below hold the gestures
    // alone. The logs are made after showing the page for the same reason.
    page.unit.Clear();
    Logs logs({&page.vm.GetRxChannel(0), &page.vm.GetRxChannel(7), page.vm.TxChannels()[3].get()});

    page.vm.GetRxChannel(4).OnVolumeChanged(0, 100);
    EXPECT_EQ(page.unit.Sent(), (std::vector<Bytes>{{8, 100, 4, 0}}));
    // The change event carries no pot number, so moving pot 4 raises Volume on pots 0 and 7 too,
    // though their values are the same as before. The button has no volume and stays silent.
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"Volume"}, {"Volume"}, {}})) << "on all eight pots";
    EXPECT_EQ(page.vm.GetRxChannel(4).Volume(), 100);

    page.vm.GetRxChannel(1).SetIsPotLimited(true);
    page.vm.GetRxChannel(1).SetIsPotLimited(true);
    EXPECT_EQ(page.unit.Sent(), (std::vector<Bytes>{{13, 1, 1, 0}}))
        << "the second time the mode is 1 already";

    page.vm.TxChannels()[3]->SetMutesPgm(true);
    page.vm.TxChannels()[3]->SetButtonModeIndex(ButtonModeEx::AlwaysOff);
    // The 7 turns up nowhere in the command {10, 1, 3, 0}: the 1 is the press and the 3 is the
    // button.
    page.vm.TxChannels()[3]->OnButtonPress(7, true);
    page.vm.GetRxChannel(6).OnPanChanged(0, -3);
    // Commands 11 and 12 put the button before the value, 10 and 9 the value before the button or
    // pot. The pan of -3 travels as its two's complement byte, 0xFD.
    EXPECT_EQ(page.unit.Sent(),
              (std::vector<Bytes>{{12, 3, 1, 0}, {11, 3, 5, 0}, {10, 1, 3, 0}, {9, 0xFD, 6, 0}}));
    // IsPotLimited appears once although it was set twice, since the second call changed nothing.
    // The button press raises no name.
    EXPECT_EQ(logs.Take(),
              (std::vector<Names>{
                  {"IsPotLimited", "Pan"}, {"IsPotLimited", "Pan"}, {"MutesPgm", "ButtonModeIndex"}}));
    EXPECT_TRUE(page.vm.TxChannels()[3]->MutesPgm());
    EXPECT_EQ(page.vm.TxChannels()[3]->ButtonModeIndex(), ButtonModeEx::AlwaysOff);
    EXPECT_EQ(page.vm.GetRxChannel(6).Pan(), -3);

    page.vm.ToggleSettings();
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"ShowSettings"}, {"ShowSettings"}, {"ShowSettings"}}));
    EXPECT_TRUE(page.vm.GetRxChannel(0).ShowSettings());

    page.vm.OnViewUnloaded();
    // The volume of pot 0 goes from 0 to 9, a real change that a shown page would raise as Volume.
    page.unit.Report(4, 1, UiReport24().Volume(0, 9).bytes);
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{}, {}, {}})) << "a hidden page hears nothing";
}

using OstrelPage = Page<Devices::Ostrel::ViewModels::Operation::Impl::FunctionVm>;

TEST(OstrelOperationVmTest, StripsLabelsMetersAndTheirOwnSettings)
{
    OstrelPage page(cOstrel);
    auto& vm = page.vm;
    ASSERT_EQ(vm.TxChannelVms().size(), 2u);
    ASSERT_EQ(vm.RxChannelVms().size(), 2u);
    EXPECT_EQ(vm.TxChannelVms()[0]->Label(), "PGM");
    EXPECT_EQ(vm.TxChannelVms()[1]->MeterIndex(), 2) << "the TB strip's meter";
    // Each strip's label names the other strip, the one its solo mode mutes.
    EXPECT_EQ(vm.TxChannelVms()[0]->SoloModeLabel(), "Mute TB");
    EXPECT_EQ(vm.TxChannelVms()[1]->SoloModeLabel(), "Mute PGM");
    EXPECT_EQ(vm.RxChannelVms()[1]->Label(), "FB");
    EXPECT_EQ(vm.RxChannelVms()[0]->MeterIndex(), 8);
    EXPECT_EQ(vm.SidetoneVm().Label(), "Sidetone");
    EXPECT_EQ(vm.SidetoneVm().MeterIndex(), 16) << "the microphone meter";

    PropertyLog pageLog(vm);
    PropertyLog stripLog(*vm.RxChannelVms()[0]);
    vm.ToggleSettings();
    EXPECT_EQ(pageLog.Count("ShowSettings"), 1u);
    EXPECT_TRUE(vm.ShowSettings());
    EXPECT_TRUE(stripLog.names.empty()) << "the strips keep their own flags";
    // Opens this strip alone; the page's own flag was already set above and did not open it.
    vm.RxChannelVms()[0]->ToggleSettings();
    EXPECT_TRUE(vm.RxChannelVms()[0]->IsSettingsOpen());
    EXPECT_FALSE(vm.RxChannelVms()[1]->IsSettingsOpen());
}

TEST(OstrelOperationVmTest, CodesReachTheirStripsAndGesturesAreSent)
{
    OstrelPage page(cOstrel);
    auto& vm = page.vm;
    // Attached before OnViewLoaded, so the first Take is the full set of names that showing the
    // page raises.
    Logs logs({vm.TxChannelVms()[0].get(), vm.RxChannelVms()[0].get(), vm.RxChannelVms()[1].get(),
               &vm.SidetoneVm()});
    vm.OnViewLoaded();
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"ButtonModeIndex", "IsSoloMode"},
                                               {"IsPotLimited", "Volume"},
                                               {"IsPotLimited", "Volume"},
                                               {"IsPotLimited", "Volume", "Pan"}}));
    page.unit.Clear();

    vm.TxChannelVms()[0]->SetIsSoloMode(true);
    EXPECT_EQ(page.unit.Sent(), (std::vector<Bytes>{{12, 0, 1, 0}}));
    EXPECT_TRUE(vm.TxChannelVms()[0]->IsSoloMode());
    vm.SidetoneVm().OnPanChanged(0, -2);
    // The sidetone pan goes out with index 3, while the sidetone volume further down uses index 2.
    // The value -2 is sent as 0xFE.
    EXPECT_EQ(page.unit.Sent(), (std::vector<Bytes>{{9, 0xFE, 3, 0}}));
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"IsSoloMode"}, {}, {}, {"Pan"}}))
        << "Pan on the sidetone only";

    // A pot mode report that changes only the sidetone pot.
    page.unit.Report(4, 1, UiReport8().PotModes(0x10).bytes);
    // The payload is a whole report with its other bytes at zero, so it also clears the solo link
    // and the pan of -2 set above; hence IsSoloMode and Pan. The receive strips raise IsPotLimited
    // because the event does not say which pot changed.
    EXPECT_EQ(logs.Take(), (std::vector<Names>{
                               {"IsSoloMode"}, {"IsPotLimited"}, {"IsPotLimited"}, {"IsPotLimited", "Pan"}}));
    EXPECT_TRUE(vm.SidetoneVm().IsPotLimited());
    EXPECT_FALSE(vm.RxChannelVms()[0]->IsPotLimited());

    vm.RxChannelVms()[1]->OnVolumeChanged(0, 64);
    vm.SidetoneVm().OnVolumeChanged(0, 90);
    vm.TxChannelVms()[1]->OnButtonPress(0, false);
    vm.TxChannelVms()[1]->SetButtonModeIndex(ButtonModeEx::Latching);
    // The 0 in the third command is a release of button 1. In the fourth, 1 is the button and 2
    // the latching mode.
    EXPECT_EQ(page.unit.Sent(),
              (std::vector<Bytes>{{8, 64, 1, 0}, {8, 90, 2, 0}, {10, 0, 1, 0}, {11, 1, 2, 0}}));

    page.unit.Status(StatusBlock().Leds(0x02).bytes);
    EXPECT_FALSE(vm.TxChannelVms()[0]->IsLedLit());
    EXPECT_TRUE(vm.TxChannelVms()[1]->IsLedLit());
}

using BrennicPage = Page<Devices::Brennic::ViewModels::Operation::Impl::FunctionVm>;

TEST(BrennicOperationVmTest, TheLedWordLightsEachChannelsThreeLeds)
{
    BrennicPage page(cBrennic);
    auto& vm = page.vm;
    EXPECT_EQ(vm.ChannelVms()[3]->Label(), "CH 4");
    vm.OnViewLoaded();
    PropertyLog log(*vm.ChannelVms()[1]);
    // The word needs both bytes, as a width of 1 would cut off bit 9. In 0x0203, bits 0 and 1 are
    // the button LEDs of the first two channels, and bit 9 is 8 + 1, the call LED of the second.
    page.unit.Status(StatusBlock().Leds(0x0203, 2).bytes);
    EXPECT_TRUE(vm.ChannelVms()[0]->IsButtonLedLit());
    EXPECT_TRUE(vm.ChannelVms()[1]->IsButtonLedLit());
    EXPECT_TRUE(vm.ChannelVms()[1]->IsCallLedLit());
    EXPECT_FALSE(vm.ChannelVms()[0]->IsCallLedLit());
    for (const auto& channel : vm.ChannelVms())
        EXPECT_FALSE(channel->IsPresenceLedLit());
    // Only LEDs that changed are raised, so the presence LED, dark before and after, is missing.
    EXPECT_EQ(log.names, (Names{"IsButtonLedLit", "IsCallLedLit"}));

    // Bit 0 is the first channel's button, bit 5 is 4 + 1, the second's presence, and bit 8 the
    // first's call. The word replaces the whole state, so the second channel's button LED goes
    // out.
    page.unit.Status(StatusBlock().Leds(0x0121, 2).bytes);
    EXPECT_TRUE(vm.ChannelVms()[0]->IsButtonLedLit());
    EXPECT_TRUE(vm.ChannelVms()[0]->IsCallLedLit());
    EXPECT_TRUE(vm.ChannelVms()[1]->IsPresenceLedLit());
    EXPECT_FALSE(vm.ChannelVms()[1]->IsButtonLedLit());
}

TEST(BrennicOperationVmTest, CodesReachTheChannelsAndTheHeadphoneMaster)
{
    BrennicPage page(cBrennic);
    auto& vm = page.vm;
    Logs logs({vm.ChannelVms()[2].get(), &vm.HpMasterVm()});
    vm.OnViewLoaded();
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"Volume", "Pan", "ButtonMode", "IsPotLimited"},
                                               {"HpVolume", "SidetoneVolume", "ChimeVolume", "HpPan",
                                                "SidetonePan", "ChimePan", "IsSidetonePotLimited",
                                                "IsChimePotLimited", "IsHpPotLimited"}}));
    page.unit.Clear();

    vm.HpMasterVm().OnChimePanChanged(0, 4);
    EXPECT_EQ(page.unit.Sent(), (std::vector<Bytes>{{13, 4, 6, 0}}));
    // One pan event serves every pot, so a change to the chime alone raises Pan on a channel and
    // all three pans on the headphone master.
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"Pan"}, {"HpPan", "SidetonePan", "ChimePan"}}));
    EXPECT_EQ(vm.HpMasterVm().ChimePan(), 4);

    // The pan of 4 on pot 6 repeats what the model already holds. Left out, it would fall back to
    // 0 and raise the pan names, and the check would no longer be about byte 20 alone.
    page.unit.Report(4, 1, UiReport24().Pan(6, 4).Byte20(7).bytes);
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{}, {}})) << "the dim amount shows nowhere on this page";

    vm.ChannelVms()[2]->OnVolumeChanged(0, 33);
    vm.ChannelVms()[2]->SetButtonMode(ButtonModeEx::Cough);
    vm.HpMasterVm().SetIsHpPotLimited(true);
    vm.HpMasterVm().OnSidetoneVolumeChanged(0, 12);
    vm.ChannelVms()[0]->OnButtonPress(0, true);
    // Pots 0 to 3 are the channels, 4 the headphones, 5 the sidetone and 6 the chime. Command
    // numbers differ between models: 12 is a volume here, but the PGM mute on Vennic and the solo
    // mode on Ostrel.
    EXPECT_EQ(
        page.unit.Sent(),
        (std::vector<Bytes>{{12, 33, 2, 0}, {15, 2, 3, 0}, {16, 4, 1, 0}, {12, 12, 5, 0}, {14, 1, 0, 0}}));
    EXPECT_TRUE(vm.HpMasterVm().IsHpPotLimited());
    EXPECT_EQ(vm.HpMasterVm().SidetoneVolume(), 12);
}

TEST(BrennicOperationVmTest, TheChannelsFollowTheAliveStateAndTheSettingsToggle)
{
    BrennicPage page(cBrennic);
    auto& vm = page.vm;
    Logs logs({vm.ChannelVms()[0].get(), vm.ChannelVms()[3].get(), &vm.HpMasterVm()});
    // The page is not shown in this test: the alive state and the settings toggle are passed on to
    // the channels and the headphone master without OnViewLoaded.
    vm.SetIsAlive(false);
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"IsAlive"}, {"IsAlive"}, {"IsAlive"}}));
    EXPECT_FALSE(vm.ChannelVms()[0]->IsAlive());
    EXPECT_FALSE(vm.HpMasterVm().IsAlive());
    vm.ToggleSettings();
    EXPECT_EQ(logs.Take(), (std::vector<Names>{{"ShowSettings"}, {"ShowSettings"}, {"ShowSettings"}}));
    EXPECT_TRUE(vm.HpMasterVm().ShowSettings());
}

} // namespace
