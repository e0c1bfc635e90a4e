// The input units' panel views over a real control view model and device model: what the view
// factory makes, the channel strips as the display options shape them, both directions of the
// strip's bindings, the page's meters, and the dashboard and options boxes.
#include "InputPanelFixture.h"
#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarncommon/views/OptionsBox.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "devices/tarninputs/views/operation/Channel.h"
#include "devices/tarninputs/views/operation/Function.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/Shape.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/products/ProductIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace InputUnitTests
{
namespace
{

using Devices::TarnCommon::ViewModels::DisplayOptions;
using Devices::TarnInputs::Views::Operation::Channel;
using Devices::TarnInputs::Views::Operation::Function;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Device::Views::ViewUtils;
using Vt::Products::ProductIds;

using TarnBPanel = InputPanel<InputUnitTests::TarnBDevice>;

// View id for one channel strip. Unlike the ids made with ToViewId from a ViewType, it is a plain
// number, and the view model given along with it decides which channel the strip stands for.
constexpr std::int32_t cChannelView = 1000;

// Takes ownership of the view and deletes it on return, so a view made just to learn its type does
// not leak. A null view gives an empty string, which the tests use to check that the factory made
// nothing.
std::string ClassOf(QWidget* view)
{
    std::unique_ptr<QWidget> owned(view);
    return owned ? owned->metaObject()->className() : "";
}

QColor LedColour(const Vt::Controls::Shape* led)
{
    return led->Fill().color();
}

// The expected colours come from ViewUtils by brush name instead of fixed RGB values, so the LED
// checks keep working when the palette changes.
QColor Ok()
{
    return ViewUtils::BoolToBrush(true, "brushLedOk:brushLedFault").color();
}

QColor Fault()
{
    return ViewUtils::BoolToBrush(false, "brushLedOk:brushLedFault").color();
}

// The views are created and dropped one after the other on the same factory, so the test also
// shows what stays behind once a view is gone: the function view model and its channels.
TEST(InputViewFactoryTest, MakesTheModulesViewsAndHandsTheRestToTheFramework)
{
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock());
    auto& factory = *panel.views;
    auto* panelVm = &panel.controlVm->ControlPanelVm();
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(ViewType::Dashboard), panelVm)),
              "Devices::TarnCommon::Views::DashboardBox");
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(ViewType::Options), panelVm)),
              "Devices::TarnCommon::Views::OptionsBox");
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(ViewType::Configuration), panelVm)),
              "Vt::Device::Views::ConfigBox");

    // Has to run before the operating view is made. Creating that view is what hands the factory's
    // function view model to the control view model, and the link is still there after ClassOf has
    // deleted the view.
    EXPECT_EQ(panel.controlVm->Function(), nullptr);
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(ViewType::OperatingFunction))),
              "Devices::TarnInputs::Views::Operation::Function");
    EXPECT_EQ(panel.controlVm->Function(), factory.FunctionVm());
    EXPECT_EQ(factory.FunctionVm()->DeviceName(), "Stage Left");

    auto* channelVm = factory.FunctionVm()->ChannelViewModels()[2].get();
    EXPECT_EQ(ClassOf(factory.CreateView(cChannelView, channelVm)),
              "Devices::TarnInputs::Views::Operation::Channel");
    // The strip id together with a view model that is no channel gives no view at all, instead of
    // a strip bound to the wrong type.
    EXPECT_EQ(ClassOf(factory.CreateView(cChannelView, panelVm)), "");
    EXPECT_EQ(ClassOf(factory.CreateView(ToViewId(ViewType::DevicePanel))), "Vt::Device::Views::DevicePanel");
    EXPECT_TRUE(panel.controlVm->ControlPanelVm().HasOptions());
}

// A strip takes its layout from the display options while it is constructed. The options are
// therefore changed between the blocks, and each block builds a strip of its own over the same
// view models.
TEST(InputChannelViewTest, DisplayOptionsShapeTheStrip)
{
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock());
    auto& functionVm = *panel.views->FunctionVm();
    auto& channelVm = *functionVm.ChannelViewModels()[0];
    auto& options = panel.controlVm->DeviceOptionsVm();

    // Gives the row and column of a part in the grid of the strip's inner panel. A part that is
    // not in that grid has index -1, for which Qt leaves the outputs untouched, so the result is
    // (-1, -1) and matches no expected cell.
    const auto cell = [](Channel& strip, QWidget* part)
    {
        int index = 0;
        index = strip.findChild<QWidget*>(QStringLiteral("panel"))->layout()->indexOf(part);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        static_cast<QGridLayout*>(strip.findChild<QWidget*>(QStringLiteral("panel"))->layout())
            ->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return std::make_pair(row, column);
    };

    {
        Channel strip(functionVm, channelVm); // a new device: no names, wide, controls and meter
        EXPECT_EQ(strip.ChannelName(), nullptr);
        ASSERT_NE(strip.Controls(), nullptr);
        ASSERT_NE(strip.Meters(), nullptr);
        EXPECT_EQ(cell(strip, strip.Controls()), std::make_pair(0, 0));
        EXPECT_EQ(cell(strip, strip.Meters()), std::make_pair(0, 1));
    }
    // Result() waits until the setter's task has finished, so the strip built next already sees
    // the new value.
    options.SetDisplayChannelNames(true).Result();
    options.SetDisplayNarrowChannels(true).Result();
    {
        Channel strip(functionVm, channelVm);
        ASSERT_NE(strip.ChannelName(), nullptr);
        // The name label is a child of the outer frame, not of the panel whose grid the lambda
        // reads, so its place is checked through its parent.
        EXPECT_EQ(strip.ChannelName()->parentWidget()->objectName(), "frame");
        EXPECT_EQ(cell(strip, strip.Controls()), std::make_pair(1, 1)); // below the meter
    }
    options.SetDisplayControls(false).Result();
    options.SetDisplayInputMeters(false).Result();
    {
        Channel strip(functionVm, channelVm);
        EXPECT_EQ(strip.Controls(), nullptr);
        EXPECT_EQ(strip.Meters(), nullptr);
        // The levels arrive for the whole unit, one per channel, whether or not the strip has a
        // meter. A strip without one has to accept the call and leave it at that.
        strip.UpdateMeters(std::vector<std::uint8_t>{255, 255, 255, 255}); // no meter: nothing to do
    }
    RunDeferredDeletes();
}

// Follows one strip in both directions: a status moves the controls, while a user's change goes
// out as a command and waits for the next status. The expectations build on each other, so the
// order of the steps matters.
TEST(InputChannelViewTest, StripFollowsTheDeviceAndSendsTheUsersChanges)
{
    // The modes are packed two bits per channel, channel 1 in the lowest pair: 0x02 is Mic for
    // channel 1, and 0x01 further down is Line. These are device values, not combo box positions,
    // where Line is 0 and Mic is 1.
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock().SetModes(0x02).SetGain(0, 12)); // channel 1: Mic at 12
    panel.controlVm->DeviceOptionsVm().SetDisplayChannelNames(true).Result();
    std::unique_ptr<QWidget> page(panel.views->CreateView(ToViewId(ViewType::OperatingFunction)));
    page->resize(900, 400);
    page->show(); // loaded: attached to the device, a full report asked for
    // Names come in channel order. The second one looks like rich text on purpose, to check that
    // the label shows the tags as typed.
    panel.ReportNames({"Vox", "<b>Gtr</b>", "Keys", "Bass"});
    panel.Status();

    auto& function = static_cast<Function&>(*page);
    ASSERT_EQ(function.Strips().size(), 4u);
    Channel& strip = *function.Strips()[0];
    auto& controls = *strip.Controls();
    EXPECT_EQ(strip.Caption().toString(), "1");
    EXPECT_EQ(strip.ChannelName()->text(), "Vox");
    QCoreApplication::processEvents();
    EXPECT_EQ(function.Strips()[1]->ChannelName()->ShownText(), "<b>Gtr</b>") << "a name is no markup";
    EXPECT_EQ(controls.InputMode(), 1); // Mic
    EXPECT_EQ(controls.Combo().currentText(), "Mic");
    EXPECT_EQ(controls.Pot().Value(), 12);
    // Mic has the indexes 0 to 17. Line ends at 6, which is how the later steps tell which mode
    // the knob is working in.
    EXPECT_EQ(controls.PotFormatter()->MaxIndex(), 17);

    // The device changes the gain: the knob follows.
    panel.block.SetGain(0, 14);
    panel.Status();
    EXPECT_EQ(controls.Pot().Value(), 14);

    // The user turns the knob: the command goes out; the knob stays where the device says.
    controls.OnValueChanged.Raise(0, 9);
    // Four bytes make one gain command: the code 5, the zero-based channel, the gain index and a
    // zero. Sent() also empties the record, so the next check sees just what came after this one.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{5, 0, 9, 0}}));

    // The user picks Line: one command; the knob's range changes when the device confirms.
    controls.Combo().setCurrentIndex(0);
    // Combo position 0 is Line, which goes out as device mode 1 under command code 6. Sending the
    // position itself would put a 0 in the third byte.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{6, 0, 1, 0}}));
    // The block still says Mic at this point, so the range has to stay at 17. The strip does not
    // run ahead of the device.
    EXPECT_EQ(controls.PotFormatter()->MaxIndex(), 17);
    panel.block.SetModes(0x01);
    panel.Status();
    // Taking over the confirmed mode moves the combo box and cuts the knob from code. Neither may
    // count as a user's change, or a status would be answered with a command and the two sides
    // could keep triggering each other.
    EXPECT_TRUE(panel.Sent().empty());
    EXPECT_EQ(controls.PotFormatter()->MaxIndex(), 6);
    EXPECT_EQ(controls.Pot().Value(), 6); // 14 cut to the line range

    // The alive state colours the caption.
    const QColor alive = strip.CaptionBrush().color();
    // With the descriptor's address emptied the unit counts as gone, but not at once: the loop
    // polls five times, at 0, 1000 and so on up to 4000, before the caption is compared.
    panel.descriptor->m_unicastEp0 = Vt::Common::Endpoint();
    for (int i = 0; i < 5; ++i)
        panel.controlVm->OnPoll(static_cast<std::uint32_t>(1000 * i));
    EXPECT_NE(strip.CaptionBrush().color(), alive);
}

// Update() stands in for the page timer. It takes the peaks gathered since the last capture and
// clears them, so each check depends on which calls came before it.
TEST(InputFunctionViewTest, MetersFollowThePageTimerWhileShown)
{
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock());
    std::unique_ptr<QWidget> page(panel.views->CreateView(ToViewId(ViewType::OperatingFunction)));
    auto& function = static_cast<Function&>(*page);
    panel.block.SetMeter(0, 0).SetMeter(3, 55);
    panel.Status();
    // If this call captured the peaks, the first Update() after show() would find nothing left and
    // the levels checked below would be missing.
    function.Update(); // not shown: the peaks stay for the page
    EXPECT_FALSE(function.IsReady());

    page->show();
    function.Update();
    // The device counts down from full level, so the meter shows 255 minus the reported value: 0
    // becomes 255 and 55 becomes 200. Channel 2 keeps the block's own value and reads 0.
    EXPECT_EQ(function.Strips()[0]->Meters()->ValueL(), 255u);
    EXPECT_EQ(function.Strips()[1]->Meters()->ValueL(), 0u);
    EXPECT_EQ(function.Strips()[3]->Meters()->ValueL(), 200u);

    // A strip that goes gets no tick (a sanitised run reports the use otherwise); the others do.
    delete function.Strips()[1];
    panel.block.SetMeter(3, 0);
    panel.Status();
    function.Update();
    // The list closes up after the deletion, so channel 4 now sits at index 2. Its reported 0 has
    // to arrive there as 255; levels dealt out by list position would give it channel 3's.
    ASSERT_EQ(function.Strips().size(), 3u);
    EXPECT_EQ(function.Strips()[2]->Meters()->ValueL(), 255u);

    // Turning the input meters off rebuilds every strip without one.
    Channel* before = function.Strips()[0];
    panel.controlVm->DeviceOptionsVm().SetDisplayInputMeters(false).Result();
    // The rebuild starts from the channel view models, not from the strips that were left, so the
    // deleted channel 2 is back.
    ASSERT_EQ(function.Strips().size(), 4u);
    EXPECT_NE(function.Strips()[0], before);
    EXPECT_EQ(function.Strips()[0]->Meters(), nullptr);
    panel.Status();
    function.Update(); // captures (and clears) even with no meter shown
    // Channel 1 still reports 0, full level, so a peak of 255 would be waiting here if Update()
    // had skipped the capture. It would then show up as an old peak once the meters return.
    EXPECT_EQ(panel.device->DeviceState().CaptureMeters()[0], 0u);

    page->hide();
    EXPECT_FALSE(function.IsReady());
    panel.controlVm->DeviceOptionsVm().SetDisplayInputMeters(true).Result();
    EXPECT_EQ(function.Strips()[0]->Meters(), nullptr); // hidden pages do not follow the options
    RunDeferredDeletes();
}

// A status that repeats the last one announces nothing, so a page shown later would miss the
// current values. Showing a page therefore forces the next status to be announced in full, even
// when the block is the same.
TEST(InputFunctionViewTest, EveryShowingAsksForAFullReport)
{
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock().SetModes(0x55));
    std::unique_ptr<QWidget> first(panel.views->CreateView(ToViewId(ViewType::OperatingFunction)));
    first->show();
    panel.Status();
    auto& channel = *panel.views->FunctionVm()->ChannelViewModels()[1];
    std::vector<std::string> changes;
    // Subscribed after the first status, so the changes from the first showing are not recorded.
    // The names are copied because a string_view does not own its text.
    auto subscription =
        channel.PropertyChanged().Subscribe([&](std::string_view n) { changes.emplace_back(n); });
    panel.Status();
    EXPECT_TRUE(changes.empty());
    first->hide();

    std::unique_ptr<QWidget> second(panel.views->CreateView(ToViewId(ViewType::OperatingFunction)));
    second->show();
    panel.Status();
    EXPECT_EQ(changes, (std::vector<std::string>{"PotFormatter"})); // forced: every mode again
}

TEST(DashboardBoxTest, LedsShowTheUnitReportAndTheSwitchTheMasterChannel)
{
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock());
    auto* panelVm = &panel.controlVm->ControlPanelVm();
    std::unique_ptr<QWidget> view(panel.views->CreateView(ToViewId(ViewType::Dashboard), panelVm));
    auto& box = static_cast<Devices::TarnCommon::Views::DashboardBox&>(*view);
    view->show();
    EXPECT_FALSE(box.MasterSwitch().isChecked());
    EXPECT_EQ(LedColour(box.LinkLed(0)), Fault());

    // One link, the other supply and one PoE input are set, so an LED wired to the wrong bit or
    // the wrong index shows the wrong colour.
    panel.ReportUnit(Raw::UnitReport::Link0 | Raw::UnitReport::Psu1 | Raw::UnitReport::Poe0);
    EXPECT_EQ(LedColour(box.LinkLed(0)), Ok());
    EXPECT_EQ(LedColour(box.LinkLed(1)), Fault());
    EXPECT_EQ(LedColour(box.PoeLed(0)), Ok());
    EXPECT_EQ(LedColour(box.PoeLed(1)), Fault());
    EXPECT_EQ(LedColour(box.PsuLed(0)), Fault());
    EXPECT_EQ(LedColour(box.PsuLed(1)), Ok());

    panel.ReportUnit(Raw::UnitReport::Link0 | Raw::UnitReport::Link1 | Raw::UnitReport::Psu1 |
                     Raw::UnitReport::Poe0);
    EXPECT_EQ(LedColour(box.LinkLed(0)), Ok());
    EXPECT_EQ(LedColour(box.LinkLed(1)), Ok());

    QTest::mouseClick(&box.MasterSwitch(), Qt::LeftButton);
    EXPECT_TRUE(panel.controlVm->IsMasterCh1());
    // The switch is a setting of the control view model, not of the device. It takes effect with
    // the next change on channel 1.
    EXPECT_TRUE(panel.Sent().empty());
    panel.views->FunctionVm()->ChannelViewModels()[0]->SendGainIndex(3);
    // One packet carries four gain commands of four bytes, for the channels 0 to 3, each with
    // index 3. Four separate packets would fail the comparison.
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{{5, 0, 3, 0, 5, 1, 3, 0, 5, 2, 3, 0, 5, 3, 3, 0}}));

    // Away and back: the new box reads the switch from the model; a hidden box follows nothing.
    view->hide();
    panel.ReportUnit(0);
    // The report with no flags would have turned this LED to the fault colour if the hidden box
    // were still listening. The box opened next does show it.
    EXPECT_EQ(LedColour(box.LinkLed(0)), Ok());
    std::unique_ptr<QWidget> again(panel.views->CreateView(ToViewId(ViewType::Dashboard), panelVm));
    again->show();
    auto& second = static_cast<Devices::TarnCommon::Views::DashboardBox&>(*again);
    EXPECT_TRUE(second.MasterSwitch().isChecked());
    EXPECT_EQ(LedColour(second.LinkLed(0)), Fault());
    QTest::mouseClick(&second.MasterSwitch(), Qt::LeftButton);
    EXPECT_FALSE(panel.controlVm->IsMasterCh1());
}

TEST(OptionsBoxTest, ClicksStoreTheOptionsTheModelOffers)
{
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock());
    auto* panelVm = &panel.controlVm->ControlPanelVm();
    std::unique_ptr<QWidget> view(panel.views->CreateView(ToViewId(ViewType::Options), panelVm));
    auto& box = static_cast<Devices::TarnCommon::Views::OptionsBox&>(*view);
    view->show();
    ASSERT_NE(box.CheckBox(DisplayOptions::ChannelNames), nullptr);
    EXPECT_EQ(box.CheckBox(DisplayOptions::OutputMeters), nullptr); // the input units have none
    EXPECT_FALSE(box.CheckBox(DisplayOptions::ChannelNames)->isChecked());
    EXPECT_FALSE(box.CheckBox(DisplayOptions::Narrow)->isChecked());
    EXPECT_TRUE(box.CheckBox(DisplayOptions::Controls)->isChecked());
    EXPECT_TRUE(box.CheckBox(DisplayOptions::InputMeters)->isChecked());

    QCheckBox& names = *box.CheckBox(DisplayOptions::ChannelNames);
    QTest::mouseClick(&names, Qt::LeftButton);
    // The click changes the option at once, but its box stays locked until the completion comes
    // through the event loop. Checking after processEvents() would miss the locked state.
    EXPECT_FALSE(names.isEnabled()); // until the store has completed, through the event loop
    EXPECT_TRUE(box.CheckBox(DisplayOptions::Narrow)->isEnabled());
    EXPECT_TRUE(panel.controlVm->DeviceOptionsVm().DisplayChannelNames());
    EXPECT_EQ(panel.storage->stores, 1);
    EXPECT_EQ(panel.storage->Tail(), (Bytes{0, 1, 1, 1, 1}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(names.isEnabled());

    QTest::mouseClick(box.CheckBox(DisplayOptions::Controls), Qt::LeftButton);
    EXPECT_FALSE(panel.controlVm->DeviceOptionsVm().DisplayControls());
    QCoreApplication::processEvents();

    // The first box is still open. The second has seen no click, so what it shows can come from
    // nowhere but the options view model.
    std::unique_ptr<QWidget> again(panel.views->CreateView(ToViewId(ViewType::Options), panelVm));
    again->show();
    auto& second = static_cast<Devices::TarnCommon::Views::OptionsBox&>(*again);
    EXPECT_TRUE(second.CheckBox(DisplayOptions::ChannelNames)->isChecked());
    EXPECT_FALSE(second.CheckBox(DisplayOptions::Controls)->isChecked());
}

TEST(OptionsBoxTest, ShownBoxesFollowAChangeMadeElsewhere)
{
    using Vm = Devices::TarnCommon::ViewModels::IDisplayOptionsVm;
    TarnBPanel panel(ProductIds::TarnB, TarnBBlock());
    auto* panelVm = &panel.controlVm->ControlPanelVm();
    std::unique_ptr<QWidget> view(panel.views->CreateView(ToViewId(ViewType::Options), panelVm));
    view->show();
    auto& box = static_cast<Devices::TarnCommon::Views::OptionsBox&>(*view);
    Vm& vm = panel.controlVm->DeviceOptionsVm();

    struct Case
    {
        DisplayOptions option;
        Vt::Lib::Task<> (Vm::*set)(bool);
        bool value;
    };
    // Each row moves its option away from the value it has at that moment: names and narrow start
    // off, controls and meters start on, and the last row turns the names off again. A box that
    // did not follow would fail in its row.
    const Case cases[] = {
        {DisplayOptions::ChannelNames, &Vm::SetDisplayChannelNames, true},
        {DisplayOptions::Narrow, &Vm::SetDisplayNarrowChannels, true},
        {DisplayOptions::Controls, &Vm::SetDisplayControls, false},
        {DisplayOptions::InputMeters, &Vm::SetDisplayInputMeters, false},
        {DisplayOptions::ChannelNames, &Vm::SetDisplayChannelNames, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.option));
        (vm.*c.set)(c.value).Result();
        EXPECT_EQ(box.CheckBox(c.option)->isChecked(), c.value);
    }

    // A click on one box is seen by another box open on the same device.
    std::unique_ptr<QWidget> other(panel.views->CreateView(ToViewId(ViewType::Options), panelVm));
    other->show();
    // The table left the controls off, so this click turns them on, and the other box has to
    // change from unchecked to checked.
    QTest::mouseClick(box.CheckBox(DisplayOptions::Controls), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(static_cast<Devices::TarnCommon::Views::OptionsBox&>(*other)
                    .CheckBox(DisplayOptions::Controls)
                    ->isChecked());
}

} // namespace
} // namespace InputUnitTests
