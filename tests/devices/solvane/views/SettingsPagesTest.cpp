// The Solvane's settings pages over real view models: what a user's click sends, what the
// device's reports show, the restore flyouts, and the pages offered by the configuration box.
#include "SolvanePanelFixture.h"
#include "devices/solvane/viewmodels/ViewType.h"
#include "devices/solvane/views/ConfigBox.h"
#include "devices/solvane/views/alerter/ChimeSettings.h"
#include "devices/solvane/views/alerter/ControlCluster.h"
#include "devices/solvane/views/alerter/Function.h"
#include "devices/solvane/views/alerter/Voice.h"
#include "devices/solvane/views/buttonlinks/Function.h"
#include "devices/solvane/views/buttonlinks/Voice.h"
#include "devices/solvane/views/buttonmodes/Function.h"
#include "devices/solvane/views/buttonmodes/Voice.h"
#include "devices/solvane/views/dcinputs/ControlCluster.h"
#include "devices/solvane/views/dcinputs/Function.h"
#include "devices/solvane/views/dcinputs/Input.h"
#include "devices/solvane/views/dcinputs/Voice.h"
#include "devices/solvane/views/dcoutputs/ControlCluster.h"
#include "devices/solvane/views/dcoutputs/Function.h"
#include "devices/solvane/views/dcoutputs/Output.h"
#include "devices/solvane/views/dcoutputs/Voice.h"
#include "devices/solvanecommon/views/buttonlinks/ControlCluster.h"
#include "devices/solvanecommon/views/buttonmodes/ControlCluster.h"
#include "devices/solvanecommon/views/settings/PinColumn.h"
#include "support/Grab.h"
#include "vt/controls/Contrast.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/OnOffIndicator.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/Flyout.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace SolvaneViewTests
{
namespace
{

using Devices::Solvane::ViewModels::ViewType;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;
namespace Views = Devices::Solvane::Views;

constexpr std::int32_t Id(ViewType type)
{
    return static_cast<std::int32_t>(type);
}

// The user picks entry index of a list, as a click in its pop-up does.
void Pick(QComboBox& list, int index)
{
    // Changing the index in code does not emit activated, which QComboBox keeps for the user, so
    // it is emitted by hand. It is emitted even when the entry is the one already shown, which
    // lets the tests check that a repeated choice sends nothing.
    list.setCurrentIndex(index);
    emit list.activated(index);
}

// The restore-defaults command with its parts mask.
Bytes RestoreCommand(std::uint32_t parts)
{
    // The mask goes low byte first after four leading bytes. For 2048 the shifts give 0, 8, 0, 0.
    return {0x80,
            0,
            0,
            0,
            static_cast<std::uint8_t>(parts),
            static_cast<std::uint8_t>(parts >> 8),
            static_cast<std::uint8_t>(parts >> 16),
            static_cast<std::uint8_t>(parts >> 24)};
}

// Each test opens its page as a local variable, so the page is gone before the panel that holds
// its view models. Clicks are compared with Sent, which empties itself when read.
class SolvaneSettingsPagesTest : public TestSupport::UiThreadFixture
{
protected:
    void Run()
    {
        // Reports are handled first, then the views they replaced are deleted, then Qt's remaining
        // events run. A report shows on the page after this call, not before.
        m_dispatcher->RunAll();
        RunDeferredDeletes();
        QTest::qWait(0);
    }
    // The page of that id, made by the panel's view factory and shown.
    template <typename TPage> std::unique_ptr<TPage> Open(ViewType type)
    {
        // A view of another type casts to null. The check below is not a fatal one because a
        // function that returns a value cannot use ASSERT, so the caller has to test the result
        // itself.
        std::unique_ptr<TPage> page(dynamic_cast<TPage*>(m_panel.views->CreateView(Id(type))));
        EXPECT_NE(page, nullptr);
        if (!page)
            return page;
        page->resize(1400, 900);
        page->show();
        Run();
        // Drops what opening the page has sent, so the first comparison in a test starts from
        // nothing.
        m_panel.Sent();
        return page;
    }

    SolvanePanel m_panel;
};

TEST_F(SolvaneSettingsPagesTest, TheConfigurationBoxOffersEveryPageOfTheSolvane)
{
    // This id belongs to the framework's own view types and so goes through ToViewId, while the
    // Solvane's pages go through Id.
    std::unique_ptr<QWidget> config(m_panel.views->CreateView(ToViewId(FrameworkViewType::Configuration)));
    auto* box = dynamic_cast<Vt::Device::Views::ConfigBox*>(config.get());
    ASSERT_NE(box, nullptr);
    QStringList labels;
    for (QRadioButton* radio : box->Group().Radios())
        labels << radio->text();
    // The box may offer more than these pages; the test asks that the four named ones are among
    // them.
    for (const char* page :
         {"Operation", "Pot Ranges and Button Modes", "Audio Settings", "Dante Channel Names"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(page)))
            << page << ": " << labels.join(", ").toStdString();
}

TEST_F(SolvaneSettingsPagesTest, ButtonModesSendTheUsersChoicesAndShowTheDevicesValues)
{
    auto page = Open<Views::ButtonModes::Function>(ViewType::ButtonModesFunction);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Devices::SolvaneCommon::ViewModels::ButtonModes::IFunctionVm>(
                  m_panel.controlVm->Function()),
              nullptr)
        << "the page is the device's current function";
    // Voices A, B and C have nine clusters each, and commands number the buttons straight through
    // from zero: B3 is 9 + 2 = 11 and C1 is 18.
    ASSERT_EQ(page->Voices().size(), 3u);
    auto& b3 = *page->Voices()[1]->Clusters()[2];
    auto& c1 = *page->Voices()[2]->Clusters()[0];
    EXPECT_EQ(b3.Button().text(), QStringLiteral("B3"));
    ASSERT_EQ(c1.ModeList().count(), 6);
    EXPECT_EQ(c1.ModeList().currentIndex(), 0) << "the forced report fills every list";

    QTest::mouseClick(&b3.RangeSwitch(), Qt::LeftButton);
    // The third byte is the switch's new state, so the second click sends the same button with 0.
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{12, 11, 1, 0}}));
    QTest::mouseClick(&b3.RangeSwitch(), Qt::LeftButton);
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{12, 11, 0, 0}}));
    Pick(c1.ModeList(), 5);
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{11, 18, 5, 0}}));
    Pick(c1.ModeList(), 5);
    // The list was set to entry 5 by the choice before, so the repeat is recognised from the
    // page's own state without waiting for the device.
    EXPECT_TRUE(m_panel.Sent().empty()) << "the mode shown already";

    // The device's pan lock for the third voice turns its switch on and sends nothing.
    auto& lock = page->Voices()[2]->PanLockSwitch();
    StatusBlock status(false);
    status.Input(2, {0x00, 0x04, 0x00}); // flags bit 2: pan lock
    m_panel.Status(status);
    Run();
    EXPECT_TRUE(lock.isChecked());
    EXPECT_FALSE(page->Voices()[1]->PanLockSwitch().isChecked());
    EXPECT_TRUE(m_panel.Sent().empty());

    // A mode report: C1 (field 18) latching.
    Bytes modes(12, 0);
    // The fields are three bits wide with ten to a 32-bit word, so the 27 buttons fill three
    // words, or 12 bytes. Field 18 is the ninth of word 1, at bit 8 x 3 = 24, which is the lowest
    // bit of byte 7.
    modes[7] = 0x02; // field 18: word 1, bits 24 to 26
    m_panel.Report(7, modes);
    Run();
    EXPECT_EQ(c1.ModeList().currentIndex(), 2);
    EXPECT_TRUE(m_panel.Sent().empty());
}

// The colours a lamp shows: lit, fill and ring as the theme's keys.
void ExpectLamp(const Vt::Controls::MultimodeButton& lamp, const char* fill, const char* ring)
{
    // Expects the lamp to be lit in all cases, even when its fill is black. A lamp that is off has
    // to be checked through LedState instead.
    const auto& theme = Vt::Controls::Theme::Application();
    EXPECT_TRUE(lamp.LedState());
    EXPECT_EQ(lamp.LedBrush().color(), theme.Color(QString::fromLatin1(fill))) << fill;
    EXPECT_EQ(lamp.LedStrokeBrush().color(), theme.Color(QString::fromLatin1(ring))) << ring;
}

// A click on a cluster or pin where it shows a picture (not a control).
void Tap(QWidget& frame, QWidget& at)
{
    // The child's geometry is in its parent's coordinates, so the widget given as the place must
    // be a direct child of the frame. The click goes to the frame itself.
    QTest::mouseClick(&frame, Qt::LeftButton, {}, at.geometry().center());
}

TEST_F(SolvaneSettingsPagesTest, ButtonLinksSelectAMasterAndSendASlavesLink)
{
    auto page = Open<Views::ButtonLinks::Function>(ViewType::ButtonLinksFunction);
    ASSERT_NE(page, nullptr);
    auto& a1 = *page->Voices()[0]->Clusters()[0];
    auto& b1 = *page->Voices()[1]->Clusters()[0];
    EXPECT_EQ(a1.HintText().text(), QStringLiteral("Click to select"));
    EXPECT_FALSE(b1.LinkList().isVisibleTo(page.get()));

    // Tapping a button with no master chosen makes it the master. The others then swap their hint
    // for a list of links to it.
    Tap(a1, a1.Pot());
    EXPECT_EQ(a1.HintText().text(), QStringLiteral("Controlling button"));
    ExpectLamp(a1.Button(), "brushWhite", "brushFuchsia");
    EXPECT_TRUE(b1.LinkList().isVisibleTo(page.get()));
    EXPECT_FALSE(b1.HintText().isVisibleTo(page.get()));
    // Choosing the master may send something of its own, which is dropped so that the next
    // comparison holds the link alone.
    m_panel.Sent();
    Pick(b1.LinkList(), 1);
    // Master A1 is button 0, slave B1 is button 9, and 1 is the list entry picked.
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{13, 0, 9, 1}}));
    ExpectLamp(b1.Button(), "brushYellow", "brushBlack");
    Pick(b1.LinkList(), 1);
    EXPECT_TRUE(m_panel.Sent().empty()) << "the link shown already";

    // A record for another master changes nothing.
    auto vm = std::dynamic_pointer_cast<Devices::Solvane::ViewModels::ButtonLinks::Impl::FunctionVm>(
        m_panel.controlVm->Function());
    ASSERT_NE(vm, nullptr);
    // The report is given straight to the view model, so its effect is there at once without Run.
    // Its first two numbers are the master's voice and cluster, here A2, while A1 is the master
    // chosen on the page.
    vm->OnButtonLinkReport({0, 1, 1, 0, Vt::Device::Types::ButtonLink::Off});
    EXPECT_EQ(b1.LinkList().currentIndex(), 1);
    // The same record for master A1 is taken over: Off is entry 3 of the list, and the lamp is
    // then lit in black.
    vm->OnButtonLinkReport({0, 0, 1, 0, Vt::Device::Types::ButtonLink::Off});
    EXPECT_EQ(b1.LinkList().currentIndex(), 3);
    ExpectLamp(b1.Button(), "brushBlack", "brushBlack");

    // A second tap on the master gives it up. The device state must forget it as well, or later
    // reports would still be matched against it.
    Tap(a1, a1.Pot());
    EXPECT_EQ(b1.HintText().text(), QStringLiteral("Click to select"));
    EXPECT_FALSE(b1.Button().LedState());
    EXPECT_EQ(m_panel.device->DeviceState().ButtonLinksState().MasterButtonIndex(),
              Devices::Solvane::Models::IButtonLinksState::cNoMaster);
}

TEST_F(SolvaneSettingsPagesTest, DcInputsChooseAPinThenEachButtonsOperation)
{
    auto page = Open<Views::DcInputs::Function>(ViewType::DcInputsFunction);
    ASSERT_NE(page, nullptr);
    // The third cluster of voice A, so button 2 in the commands below.
    auto& cluster = *page->Voices()[0]->Clusters()[2];
    EXPECT_FALSE(cluster.OperationList().isEnabled()) << "no pin selected";
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_STREQ(page->Inputs().WireBrush(i), "brushLightGray");

    auto& pin = *page->Pins()[1];
    Tap(pin, pin.Lamp());
    // The wire, the lamp and the operation lists all follow the selected pin, since an operation
    // belongs to a pin and a button together.
    EXPECT_STREQ(page->Inputs().WireBrush(1), "brushAccent");
    // The selected wire stands out from the page, as the others do.
    const auto& theme = Vt::Controls::Theme::Application();
    // Wire 0 is unselected and wire 1 selected, so both colours are measured against both
    // backgrounds.
    for (const char* ground : {"brushPanel", "brushWindow"})
        for (const std::size_t wire : {std::size_t{0}, std::size_t{1}})
            EXPECT_GE(Vt::Controls::Testing::Contrast(
                          theme.Color(QString::fromLatin1(page->Inputs().WireBrush(wire))),
                          theme.Color(QString::fromLatin1(ground))),
                      3.0)
                << wire << " on " << ground;
    for (const qreal scale : {1.0, 2.0})
        TestSupport::GrabAt(*page, scale, QStringLiteral("solvane-dcinputs-pin2"));
    ExpectLamp(pin.Lamp(), "brushWhite", "brushFuchsia");
    EXPECT_TRUE(cluster.OperationList().isEnabled());
    m_panel.Sent();
    Pick(cluster.OperationList(), 5);
    // Pin 1, button 2, operation 5, all counted from zero. The pin's mode below names the pin and
    // the mode alone.
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{15, 1, 2, 5}}));
    Pick(pin.ModeList(), 2);
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{14, 1, 2, 0}}));

    auto vm = std::dynamic_pointer_cast<Devices::Solvane::ViewModels::DcInputs::Impl::FunctionVm>(
        m_panel.controlVm->Function());
    ASSERT_NE(vm, nullptr);
    using Operation = Devices::SolvaneCommon::Models::DcInputOperation;
    // The report names the pin, then the voice and the cluster. It matches the selected pin and
    // shows at once, as it does not pass through the dispatcher.
    vm->OnOperationReport({1, 0, 2, Operation::On});
    ExpectLamp(cluster.Button(), "brushYellow", "brushYellow");
    vm->OnOperationReport({0, 0, 2, Operation::Off});
    EXPECT_EQ(cluster.OperationList().currentIndex(), 5) << "another pin's operation";
    // An operation or a mode that names nothing shows no selection and sends nothing.
    vm->OnOperationReport({1, 0, 2, static_cast<Operation>(7)});
    // An index of -1 is QComboBox's empty selection. The last valid entry must not stay, as it
    // would show an operation that the device has not reported.
    EXPECT_EQ(cluster.OperationList().currentIndex(), -1);
    EXPECT_FALSE(cluster.Button().LedState());
    using Info = Devices::Solvane::Models::DcPinInfoReportArgs;
    vm->OnInfoReport({Info::Opcode::Mode, 1, 6});
    EXPECT_EQ(pin.ModeList().currentIndex(), -1);
    EXPECT_TRUE(m_panel.Sent().empty());

    // A pin that turns into an output clears the selection.
    vm->OnInfoReport({Info::Opcode::Direction, 1, 1});
    // Direction 1 is an output. The pin loses its selection as well as its mode list, so the
    // operation lists have no pin to refer to and are disabled.
    EXPECT_TRUE(pin.OutputText().isVisibleTo(page.get()));
    EXPECT_STREQ(page->Inputs().WireBrush(1), "brushLightGray");
    EXPECT_FALSE(cluster.OperationList().isEnabled());
    Tap(pin, pin.Lamp());
    EXPECT_FALSE(cluster.OperationList().isEnabled()) << "an output pin is not an input's to select";
}

TEST_F(SolvaneSettingsPagesTest, DcOutputsSwitchADirectionAndConnectAButton)
{
    auto page = Open<Views::DcOutputs::Function>(ViewType::DcOutputsFunction);
    ASSERT_NE(page, nullptr);
    auto& pin = *page->Pins()[2];
    auto& cluster = *page->Voices()[1]->Clusters()[0];
    EXPECT_FALSE(cluster.ConnectSwitch().isEnabled());
    // The pin can be selected while it is still an input, but its connections stay disabled until
    // it is an output.
    Tap(pin, pin.LabelText());
    EXPECT_STREQ(page->Outputs().WireBrush(2), "brushAccent");
    EXPECT_FALSE(cluster.ConnectSwitch().isEnabled()) << "an input pin";
    m_panel.Sent();
    QTest::mouseClick(&pin.DirectionSwitch(), Qt::LeftButton);
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{17, 2, 1, 0}}));

    auto vm = std::dynamic_pointer_cast<Devices::Solvane::ViewModels::DcOutputs::Impl::FunctionVm>(
        m_panel.controlVm->Function());
    ASSERT_NE(vm, nullptr);
    using Info = Devices::Solvane::Models::DcPinInfoReportArgs;
    // Plays the device's answer to the command sent above. With the pin still selected, the
    // switches become usable without another tap.
    vm->OnInfoReport({Info::Opcode::Direction, 2, 1});
    EXPECT_TRUE(cluster.ConnectSwitch().isEnabled());
    EXPECT_TRUE(pin.Lamp().LedState());
    EXPECT_TRUE(pin.SourcesIndicator().isVisibleTo(page.get()));
    QTest::mouseClick(&cluster.ConnectSwitch(), Qt::LeftButton);
    // Pin 2, button B1 as 9, and 1 for connected.
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{16, 2, 9, 1}}));
    // Neither of these two reports may touch B2: 28 is beyond the last button, 26, and the next
    // one names button 10 but on pin 1. The report for pin 2 and button 10 that follows does
    // connect it.
    vm->OnSourceReport({2, 28, true});
    vm->OnSourceReport({1, 10, true});
    EXPECT_FALSE(page->Voices()[1]->Clusters()[1]->ConnectSwitch().isChecked());
    vm->OnSourceReport({2, 10, true});
    EXPECT_TRUE(page->Voices()[1]->Clusters()[1]->ConnectSwitch().isChecked());
}

TEST_F(SolvaneSettingsPagesTest, AlerterChannelsSendTheUsersChoiceAndIgnoreValuesBeyondTheChannels)
{
    auto page = Open<Views::Alerter::Function>(ViewType::AlerterFunction);
    ASSERT_NE(page, nullptr);
    auto& cluster = *page->Voices()[1]->Clusters()[0];
    // One entry for no assignment and 32 channels, so the list index is the channel number counted
    // from one.
    ASSERT_EQ(cluster.Senders().count(), 33);
    EXPECT_EQ(cluster.Senders().itemText(0), QStringLiteral("Not assigned"));
    // An entry is the channel number followed by its name, which is empty here.
    EXPECT_EQ(cluster.Senders().itemText(5), QStringLiteral("5: "));
    EXPECT_EQ(cluster.Receivers().currentIndex(), 0) << "the state's zero image";

    Pick(cluster.Senders(), 5);
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{25, 9, 5, 0}}));
    Pick(cluster.Senders(), 5);
    EXPECT_TRUE(m_panel.Sent().empty());
    // C9 is the last button, 18 + 8 = 26, which checks the numbering at its upper end.
    auto& last = *page->Voices()[2]->Clusters()[8];
    Pick(last.Receivers(), 3);
    // Going back to entry 0 is a choice like the others and is sent, since it takes the assignment
    // away.
    Pick(last.Receivers(), 0);
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{26, 26, 3, 0}, {26, 26, 0, 0}}));

    // The device's receiver of voice 0, cluster 0: 3, then 33, which names no channel.
    Bytes alerter(60, 0);
    // Byte 28 holds the receiver of button A1 and byte 57 the chime of the second voice, which is
    // read back from its pot at the end of the test.
    alerter[28] = 3;
    alerter[57] = 9;
    m_panel.Report(12, alerter);
    Run();
    auto& first = *page->Voices()[0]->Clusters()[0];
    EXPECT_EQ(first.Receivers().currentIndex(), 3);
    alerter[28] = 33;
    m_panel.Report(12, alerter);
    Run();
    // The list has entries 0 to 32, so 33 has none to show. It is ignored and the earlier
    // selection stays.
    EXPECT_EQ(first.Receivers().currentIndex(), 3);
    EXPECT_TRUE(m_panel.Sent().empty());

    // A renamed receive channel changes its one entry and sends nothing.
    auto vm = std::dynamic_pointer_cast<Devices::Solvane::ViewModels::Alerter::Impl::FunctionVm>(
        m_panel.controlVm->Function());
    ASSERT_NE(vm, nullptr);
    vm->OnInputNameReport(40); // beyond the page's channels
    // Channels are counted from zero in this call, so 2 is entry 3 of the list. Renaming an entry
    // must not move the selection, which would look like a user's choice.
    vm->OnInputNameReport(2);
    EXPECT_EQ(first.Receivers().itemText(3), QStringLiteral("3: "));
    EXPECT_EQ(first.Receivers().currentIndex(), 3);
    EXPECT_TRUE(m_panel.Sent().empty());

    // The chime of voice 1: its pot shows the index, a turn sends it.
    auto& chime = page->Voices()[1]->Chime().Pot();
    EXPECT_EQ(chime.Value(), 9);
    // Raises the pot's change event in place of a drag with the mouse. The command carries voice 1
    // and the new value 19.
    chime.OnValueChanged.Raise(0, 19);
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{{27, 1, 19, 0}}));
}

// Every page's restore: opening clears the box, the confirmation sends only when ticked, with
// the page's parts.
TEST_F(SolvaneSettingsPagesTest, EveryRestoreFlyout)
{
    // Pairs a page with the parts mask its restore must send. The pages of the DC inputs and the
    // DC outputs share one mask.
    struct Row
    {
        ViewType page;
        std::uint32_t parts;
    };
    for (const Row row : {Row{ViewType::ButtonLinksFunction, 64}, Row{ViewType::DcInputsFunction, 256},
                          Row{ViewType::DcOutputsFunction, 256}, Row{ViewType::AlerterFunction, 2048}})
    {
        // The page is opened through the base class that these pages share, so one loop can test
        // all four.
        auto page = Open<Devices::SolvaneCommon::Views::Settings::SettingsPage>(row.page);
        ASSERT_NE(page, nullptr);
        auto* flyout = page->RestoreFlyout();
        ASSERT_NE(flyout, nullptr);
        // Ticked while the flyout is closed, so that a clear box afterwards can come from the
        // opening alone.
        flyout->CheckBox()->setChecked(true);
        QTest::mouseClick(flyout->RestoreButton(), Qt::LeftButton);
        EXPECT_FALSE(flyout->CheckBox()->isChecked()) << "opening clears the box";
        EXPECT_FALSE(flyout->Button()->isEnabled());
        // A disabled button ignores click(), so without a tick nothing may be sent.
        flyout->Button()->click();
        EXPECT_TRUE(m_panel.Sent().empty());
        flyout->CheckBox()->setChecked(true);
        flyout->Button()->click();
        EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{RestoreCommand(row.parts)})) << row.parts;
        EXPECT_FALSE(flyout->IsOpen());
    }

    // The button modes page stands apart from the loop because its flyout has two boxes and sends
    // a command for each ticked part.
    auto modes = Open<Views::ButtonModes::Function>(ViewType::ButtonModesFunction);
    ASSERT_NE(modes, nullptr);
    modes->CheckBoxModes().setChecked(true);
    QTest::mouseClick(&modes->RestoreButton(), Qt::LeftButton);
    EXPECT_FALSE(modes->CheckBoxModes().isChecked());
    EXPECT_FALSE(modes->ConfirmButton().isEnabled());
    modes->CheckBoxRanges().setChecked(true);
    modes->CheckBoxModes().setChecked(true);
    modes->ConfirmButton().click();
    // Both boxes were ticked, and the parts go out as two commands in a fixed order instead of one
    // command with a combined mask of 40.
    EXPECT_EQ(m_panel.Sent(), (std::vector<Bytes>{RestoreCommand(8), RestoreCommand(32)}));
    EXPECT_FALSE(modes->RestoreFlyout().IsOpen());
}

} // namespace
} // namespace SolvaneViewTests
