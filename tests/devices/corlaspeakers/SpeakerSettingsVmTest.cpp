// The speaker settings page: every code of the speaker state to its property names, each
// property over the local copy and its local-first sender, the minimum-solo list of the
// speaker's firmware, the hidden password and the temperature text.
#include "SpeakerTestSupport.h"
#include "devices/corlaspeakers/viewmodels/speakersettings/impl/FunctionVm.h"
#include "support/PropertyLog.h"
#include "support/RecordingNavigator.h"

#include <gtest/gtest.h>

namespace
{

using namespace CorlaTests;
using namespace TestSupport;
using Vm = Devices::CorlaSpeakers::ViewModels::SpeakerSettings::Impl::FunctionVm;
using Strings = std::vector<std::string>;
using Code = Models::SpeakerStateReportType;

struct Page
{
    // The default version selects the newer firmware, which matters for the minimum-solo list;
    // tests of the older one pass 0x2600.
    explicit Page(const SpeakerModel& model, std::uint32_t dfuVersion = 0x2700)
        : speaker(model, dfuVersion), vm(speaker.device, navigator)
    {
    }

    // Members are built in this order and destroyed in reverse. The view model takes the speaker's
    // device and the navigator in its constructor, so it must stay last.
    Speaker speaker;
    RecordingNavigator navigator;
    Vm vm;
};

TEST(CorlaSpeakerSettingsVmTest, EveryCodeChangesItsPropertyNames)
{
    // One row for each code the page is expected to pass on. Most codes name one property;
    // Priorities names three, because a single code covers all three priority slots.
    const std::vector<std::pair<Code, Strings>> cases{
        {Code::Brightness, {"Brightness"}},
        {Code::DarkMode, {"DarkModeEnable"}},
        {Code::EqType, {"EqTypeIndex"}},
        {Code::LfCut, {"LfCutEnable"}},
        {Code::PhaseInvert, {"PhaseInvertEnable"}},
        {Code::Lineup, {"LineupIndex"}},
        {Code::MenuEnable, {"MenuEnable"}},
        {Code::MeterMode, {"MeterModeIndex"}},
        {Code::MinSolo, {"MinSoloIndex"}},
        {Code::MixSelectionEnable, {"FrontButtonEnable"}},
        {Code::Password, {"PasswordValue"}},
        {Code::PasswordEnable, {"PasswordEnable"}},
        {Code::PotEnable, {"FrontPotEnable"}},
        {Code::PowerSave, {"PowerSaveIndex"}},
        {Code::Priorities, {"PriorityIndex1", "PriorityIndex2", "PriorityIndex3"}},
        {Code::SoloDim, {"SoloDimIndex"}},
        {Code::SpeakerGroup, {"SpeakerGroupIndex"}},
        {Code::SoloMuteable, {"SoloMuteable"}},
        {Code::SoloMuted, {"SoloMuted"}},
    };
    Page page(Devices::CorlaB::DeviceDefs::Model);
    page.vm.OnViewLoaded();
    // The log starts after the view is loaded, so it holds only what ForceUpdate raises and
    // nothing from the loading itself.
    PropertyLog log(page.vm);
    page.speaker.State().SpeakerState().ForceUpdate();
    Strings expected;
    // ForceUpdate's order: as the table, with SoloDim third and PhaseInvert left out.
    for (const Code code :
         {Code::Brightness, Code::DarkMode, Code::SoloDim, Code::EqType, Code::LfCut, Code::Lineup,
          Code::MenuEnable, Code::MeterMode, Code::MinSolo, Code::MixSelectionEnable, Code::Password,
          Code::PasswordEnable, Code::PotEnable, Code::PowerSave, Code::Priorities, Code::SpeakerGroup,
          Code::SoloMuteable, Code::SoloMuted})
    {
        // The result is used without a check for end, so a code added to the loop above also needs
        // a row in the table.
        const auto it =
            std::find_if(cases.begin(), cases.end(), [&](const auto& c) { return c.first == code; });
        expected.insert(expected.end(), it->second.begin(), it->second.end());
    }
    // Compares order and repeats as well as names: 18 codes give 20 names, since Priorities adds
    // three.
    EXPECT_EQ(log.names, expected);

    // Each by a change of its own, from the user or the speaker.
    log.names.clear();
    // PhaseInvert is the one row ForceUpdate does not reach, so its name is checked through the
    // setter, which notifies at once without waiting for a report.
    page.vm.SetPhaseInvertEnable(true);
    EXPECT_EQ(log.names, Strings{"PhaseInvertEnable"});
    // Unloading ends the notifications; the same ForceUpdate that gave 20 names above must now
    // give none.
    page.vm.OnViewUnloaded();
    log.names.clear();
    page.speaker.State().SpeakerState().ForceUpdate();
    EXPECT_TRUE(log.names.empty()) << "a hidden page hears nothing";
}

TEST(CorlaSpeakerSettingsVmTest, EachPropertyReadsTheLocalCopyAndSendsItsChange)
{
    for (const auto& model : cModels)
    {
        Page page(model.model);
        auto& vm = page.vm;
        auto& speaker = page.speaker;
        vm.OnViewLoaded();
        // The properties count priorities from 1 and the command counts slots from 0:
        // PriorityIndex3 set to 4 is sent as {10, 2, 4, 0}, slot 2 with channel 4.
        vm.SetPriorityIndex1(1);
        vm.SetPriorityIndex3(4);
        vm.SetMinSoloIndex(2);
        vm.SetSoloDimIndex(5);
        vm.SetMenuEnable(true);
        vm.SetPasswordEnable(true);
        vm.OnBrightnessChanged(75);
        vm.SetDarkModeEnable(true);
        vm.SetFrontButtonEnable(true);
        vm.SetFrontPotEnable(true);
        vm.SetMeterModeIndex(1);
        vm.SetLineupIndex(2);
        vm.SetEqTypeIndex(3);
        vm.SetLfCutEnable(true);
        vm.SetPhaseInvertEnable(true);
        vm.SetPowerSaveIndex(6);
        vm.SetSpeakerGroupIndex(4);
        vm.SetPasswordValue("1234");
        vm.SetEqTypeIndex(-1); // nothing selected
        // The 19 calls above give 17 commands, in call order: the password text and the EQ index
        // -1 send nothing. Most commands carry their value in byte 1; priorities and EQ type put
        // the slot there and the value in byte 2, so EQ type 3 is {18, 0, 3, 0}.
        EXPECT_EQ(speaker.TakeCommands(), (std::vector<Bytes>{{10, 0, 1, 0},
                                                              {10, 2, 4, 0},
                                                              {12, 2, 0, 0},
                                                              {11, 5, 0, 0},
                                                              {22, 1, 0, 0},
                                                              {23, 1, 0, 0},
                                                              {28, 75, 0, 0},
                                                              {25, 1, 0, 0},
                                                              {21, 1, 0, 0},
                                                              {20, 1, 0, 0},
                                                              {27, 1, 0, 0},
                                                              {13, 2, 0, 0},
                                                              {18, 0, 3, 0},
                                                              {19, 1, 0, 0},
                                                              {32, 1, 0, 0},
                                                              {26, 6, 0, 0},
                                                              {29, 4, 0, 0}}))
            << model.name;
        // No report has arrived since the setters ran, so these values come from the local copy
        // that each sender changes first. PriorityIndex2 was not set and stays 0.
        EXPECT_EQ(vm.PriorityIndex1(), 1);
        EXPECT_EQ(vm.PriorityIndex2(), 0);
        EXPECT_EQ(vm.PriorityIndex3(), 4);
        EXPECT_EQ(vm.MinSoloIndex(), 2);
        EXPECT_EQ(vm.SoloDimIndex(), 5);
        EXPECT_TRUE(vm.MenuEnable());
        EXPECT_TRUE(vm.PasswordEnable());
        EXPECT_EQ(vm.Brightness(), 75);
        EXPECT_TRUE(vm.DarkModeEnable());
        EXPECT_TRUE(vm.FrontButtonEnable());
        EXPECT_TRUE(vm.FrontPotEnable());
        EXPECT_EQ(vm.MeterModeIndex(), 1);
        EXPECT_EQ(vm.LineupIndex(), 2);
        // Still 3, because the later -1 was ignored and did not clear the selection.
        EXPECT_EQ(vm.EqTypeIndex(), 3);
        EXPECT_TRUE(vm.LfCutEnable());
        EXPECT_TRUE(vm.PhaseInvertEnable());
        EXPECT_EQ(vm.PowerSaveIndex(), 6);
        EXPECT_EQ(vm.SpeakerGroupIndex(), 4);
        // The getter gives a fixed text and not the "1234" just set; a report that changes the
        // password byte does not alter it either.
        EXPECT_EQ(vm.PasswordValue(), "UDU");

        // "None" sends group 0; the factory reset is the restore-defaults command.
        vm.SetSpeakerGroupIndex(0);
        vm.FactoryReset();
        // The earlier TakeCommands emptied the list, so only these two remain. The reset has eight
        // bytes where the settings commands have four.
        EXPECT_EQ(speaker.TakeCommands(), (std::vector<Bytes>{{29, 0, 0, 0}, {0x80, 0, 0, 0, 4, 0, 0, 0}}));

        EXPECT_EQ(vm.HasSoloMute(), model.isCorlaB);
        vm.SetSoloMuted(true);
        // Only a CorlaB takes the change. On a Corla the setter leaves the property false, so the
        // page can call it for both models.
        EXPECT_EQ(vm.SoloMuted(), model.isCorlaB);
        EXPECT_EQ(vm.Lineups().size(), 3u);
        // "None" has to be the first entry, as index 0 is what sends group 0.
        EXPECT_EQ(vm.SpeakerGroups().front(), "None");
        EXPECT_EQ(vm.ChannelNames().size(), 5u);
        EXPECT_EQ(vm.PowerSaves().back(), "60 min");
        vm.OnViewUnloaded();
    }
}

TEST(CorlaSpeakerSettingsVmTest, APriorityOrPasswordReportNotifiesWithoutShowingThePassword)
{
    Page page(Devices::Corla::DeviceDefs::Model);
    page.vm.OnViewLoaded();
    PropertyLog log(page.vm);
    // Each priority takes three bits, so 2 << 3 puts channel 2 in the second slot and leaves the
    // first and third at 0. All three names are raised although only one slot changed.
    page.speaker.Report(1, ReportBytes().Priorities(2 << 3).bytes);
    EXPECT_EQ(log.names, (Strings{"PriorityIndex1", "PriorityIndex2", "PriorityIndex3", "MinSoloIndex"}));
    EXPECT_EQ(page.vm.PriorityIndex2(), 2);
    log.names.clear();
    // The priorities repeat and raise nothing; only the password byte differs. MinSoloIndex is
    // raised again even though this test does not change it between the two reports.
    page.speaker.Report(2, ReportBytes().Priorities(2 << 3).At(20, 0x99).bytes);
    EXPECT_EQ(log.names, (Strings{"MinSoloIndex", "PasswordValue"}));
    EXPECT_EQ(page.vm.PasswordValue(), "UDU");
    page.vm.OnViewUnloaded();
}

TEST(CorlaSpeakerSettingsVmTest, TheMinimumSoloListIsTheSpeakersFirmwares)
{
    // The list is ready once the page is built, without loading the view. The Corla's older
    // firmware offers 8 steps from -24 dB, its newer one 11 from -6 dB.
    EXPECT_EQ(Page(Devices::Corla::DeviceDefs::Model, 0x2600).vm.MinSolos().size(), 8u);
    EXPECT_EQ(Page(Devices::Corla::DeviceDefs::Model, 0x2600).vm.MinSolos().front(), "-24 dB");
    EXPECT_EQ(Page(Devices::Corla::DeviceDefs::Model, 0x2700).vm.MinSolos().size(), 11u);
    EXPECT_EQ(Page(Devices::Corla::DeviceDefs::Model, 0x2700).vm.MinSolos().front(), "-6 dB");
    // The version alone does not decide: a CorlaB with the same 0x2700 has 8 entries, not 11.
    EXPECT_EQ(Page(Devices::CorlaB::DeviceDefs::Model, 0x2700).vm.MinSolos().size(), 8u);
}

TEST(CorlaSpeakerSettingsVmTest, TheTemperatureIsTheStatussWithoutPrefix)
{
    Page page(Devices::CorlaB::DeviceDefs::Model);
    EXPECT_EQ(page.vm.Caption(), "Speaker Settings");
    page.vm.OnViewLoaded();
    PropertyLog log(page.vm);
    page.speaker.Status(StatusBytes().Temperature(50));
    EXPECT_EQ(log.names, Strings{"Temperature"});
    // The degree sign is the two UTF-8 bytes C2 B0. The literal is split before the C because a
    // hex escape takes every hex digit that follows, and C would become part of it. Both readings
    // here fit half a degree per step with 44 added: 50 / 2 + 44 = 69.
    EXPECT_EQ(page.vm.Temperature(), "69.0\xC2\xB0"
                                     "C");
    // A signed byte: 0xB0 is -80, 4 degrees.
    page.speaker.Status(StatusBytes().Temperature(0xB0));
    // -80 / 2 + 44 = 4. Read as unsigned, the byte would be 176 and the text 132 degrees, so this
    // value shows that the sign is kept.
    EXPECT_EQ(page.vm.Temperature(), "4.0\xC2\xB0"
                                     "C");
    page.vm.OnViewUnloaded();
}

} // namespace
