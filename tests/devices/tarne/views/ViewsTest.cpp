// The TarnE's views over a real control view model and device model: the channel's parts and
// meters by display option, its labels by selected input and lock, the pair settings panel and
// its way in and out, a display-option change that rebuilds the strips, the audio settings box,
// the dashboard's transmitter clock LED and the options offered.
#include "TarnEPanel.h"
#include "devices/tarncommon/views/DashboardBox.h"
#include "devices/tarncommon/views/OptionsBox.h"
#include "devices/tarne/viewmodels/ViewType.h"
#include "devices/tarne/views/AudioSettingsBox.h"
#include "devices/tarne/views/operation/Channel.h"
#include "devices/tarne/views/operation/ChannelPair.h"
#include "devices/tarne/views/operation/ChannelPairSettings.h"
#include "devices/tarne/views/operation/Function.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Shape.h"
#include "vt/controls/meters/DualBarMeter.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TarnETests
{
namespace
{

using Devices::TarnE::Views::AudioSettingsBox;
using Devices::TarnE::Views::Operation::Channel;
using Devices::TarnE::Views::Operation::ChannelPair;
using Devices::TarnE::Views::Operation::Function;
using Flags = Devices::TarnCommon::ViewModels::DisplayOptions;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Device::Views::ViewUtils;

// The same key stands on both sides of the colon, so the colour does not depend on which side true
// selects.
QColor Brush(const char* key)
{
    return ViewUtils::BoolToBrush(true, std::string(key) + ":" + key).color();
}

// Lets the layouts take the widgets' new sizes (each level posts its request to the next).
void Settle()
{
    // Five rounds bound how deep a nesting of layouts this can settle. A deeper one may need more
    // before widths can be compared.
    for (int i = 0; i < 5; ++i)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QColor Fill(const Vt::Controls::Shape& shape)
{
    return shape.Fill().color();
}

class TarnEViewsTest : public ::testing::Test
{
protected:
    // The operation page, shown.
    Function& ShowPage()
    {
        // m_window owns the page, and the returned reference points at that same widget, so it
        // ends when m_window is reset.
        m_window.reset(panel.views->CreateView(ToViewId(ViewType::OperatingFunction)));
        m_window->resize(1400, 420);
        m_window->show();
        auto* page = qobject_cast<Function*>(m_window.get());
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Each setter's result is taken before the next option is set. The event and delete passes
    // then finish the rebuilding of the strips, so strips and channels must be looked up again
    // after this call.
    void SetOptions(bool names, bool in, bool out)
    {
        auto& options = panel.controlVm->DeviceOptionsVm();
        options.SetDisplayChannelNames(names).Result();
        options.SetDisplayInputMeters(in).Result();
        options.SetDisplayOutputMeters(out).Result();
        QCoreApplication::processEvents();
        RunDeferredDeletes();
    }
    // The channel number counts from 0 and two channels share a strip: channel 5 is strip 5 / 2 =
    // 2, side 5 % 2 = 1.
    Channel& ChannelOf(Function& page, std::size_t c) { return *page.Strips().at(c / 2)->ChannelView(c % 2); }

    // Declared before m_window, so it is destroyed after it: the widgets go first, while the view
    // models they show still exist.
    TarnEPanel panel;
    std::unique_ptr<QWidget> m_window;
};

TEST_F(TarnEViewsTest, AChannelHasThePartsItsOptionsAsk)
{
    struct Row
    {
        bool names, in, out;
    };
    // No option, each option alone, then all three. The page is shown once before the loop, so
    // each row changes the options of a page already on screen.
    const Row rows[] = {
        {false, false, false}, {true, false, false}, {false, true, false},
        {false, false, true},  {true, true, true},
    };
    Function& page = ShowPage();
    for (const Row& row : rows)
    {
        // The trace gives the row as digits: "010" is the one with only the input meters.
        SCOPED_TRACE(std::to_string(row.names) + std::to_string(row.in) + std::to_string(row.out));
        SetOptions(row.names, row.in, row.out);
        ASSERT_EQ(page.Strips().size(), 8u);
        // Fetched inside the loop because the option change may have replaced the strips. Channel
        // 3 is the second side of strip 1, and its caption counts from 1, hence "4".
        Channel& channel = ChannelOf(page, 3);
        EXPECT_EQ(channel.ChannelNameI() != nullptr, row.names);
        EXPECT_EQ(channel.ChannelNameO() != nullptr, row.names);
        // One meter widget serves both groups, so either option is enough to create it. With
        // neither on, it is null and its groups must not be asked for.
        EXPECT_EQ(channel.Meters() != nullptr, row.in || row.out);
        EXPECT_EQ(channel.LabelI() != nullptr, row.in);
        EXPECT_EQ(channel.LabelO() != nullptr, row.out);
        EXPECT_TRUE(channel.SettingsButton().isVisible());
        EXPECT_EQ(channel.Caption().toString(), "4");
        if (channel.Meters())
        {
            EXPECT_EQ(channel.Meters()->HasGroupA(), row.in);
            EXPECT_EQ(channel.Meters()->HasGroupB(), row.out);
        }
    }
}

TEST_F(TarnEViewsTest, TheInputGroupShowsTheInputMeterAndTheOutputGroupTheOutputMeter)
{
    SetOptions(false, true, true);
    Function& page = ShowPage();
    // Meter 5 is channel 5's output, meter 21 its input (level = 255 - raw).
    panel.Status(StatusPayload().Meter(5, 155).Meter(21, 55));
    // The meter values are read only after this update of the page. Meter 21 is 16 + 5: raw 55
    // gives 255 - 55 = 200 for group A, and raw 155 on meter 5 gives 100 for group B.
    page.Update();
    auto* meters = ChannelOf(page, 5).Meters();
    ASSERT_NE(meters, nullptr);
    EXPECT_EQ(meters->ValueL(), 200u) << "group A, switched by the input meters option";
    EXPECT_EQ(meters->ValueLB(), 100u) << "group B, switched by the output meters option";
    // Channel 4 is the other side of the same strip: its zero shows that channel 5's reading did
    // not spill over.
    EXPECT_EQ(ChannelOf(page, 4).Meters()->ValueL(), 0u);
    // Not shown: no capture.
    m_window->hide();
    // Raw 0 would read as level 255, so a value still at 200 proves that the hidden page ignored
    // this status.
    panel.Status(StatusPayload().Meter(21, 0));
    page.Update();
    EXPECT_EQ(meters->ValueL(), 200u);
}

TEST_F(TarnEViewsTest, TheInputLabelTellsTheSelectedInputAndItsLock)
{
    struct Row
    {
        std::uint8_t selections;
        std::uint32_t flags;
        const char* text;
        const char* brush;
    };
    // Bit 2 matters only while AES3 is selected: Line In keeps the normal brush either way, and
    // AES3 In has the fault brush until the bit is set.
    const Row rows[] = {
        {0x00, 0, "Line In", "brushTextNormal"},
        {0x00, 1u << 2, "Line In", "brushTextNormal"},
        {0x01, 0, "AES3 In", "brushTextFault"},
        {0x01, 1u << 2, "AES3 In", "brushTextNormal"},
    };
    SetOptions(false, true, true);
    Function& page = ShowPage();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text + std::to_string(row.flags));
        // Every row sends both its flags and its selection, so nothing carries over: the third row
        // clears the bit the second one set.
        panel.Status(StatusPayload().Flags(row.flags));
        panel.Report(SettingsReport().Selections(row.selections));
        // Channels 0 and 1 are one pair, so a single selection and a single lock bit must show on
        // both labels.
        for (std::size_t c : {0u, 1u})
        {
            QLabel* label = ChannelOf(page, c).LabelI();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), row.text);
            EXPECT_EQ(ViewUtils::Foreground(*label), Brush(row.brush));
        }
    }
    // The output label follows the transmitter.
    QLabel* out = ChannelOf(page, 9).LabelO();
    ASSERT_NE(out, nullptr);
    // The last row left only bit 2 set. The transmitter's lock is bit 10, still clear, so the
    // output label is at fault although the input is locked.
    EXPECT_EQ(ViewUtils::Foreground(*out), Brush("brushTextFault"));
    panel.Status(StatusPayload().Flags(1u << 10));
    EXPECT_EQ(ViewUtils::Foreground(*out), Brush("brushTextNormal"));
}

TEST_F(TarnEViewsTest, PairSettingsOpenFromAChannelAndSurviveAnOptionChange)
{
    Function& page = ShowPage();
    // Strip 2 holds channels 4 and 5, so channel 5's button opens the settings of the whole pair.
    ChannelPair* strip = page.Strips().at(2);
    EXPECT_EQ(strip->Settings(), nullptr);
    // The layouts must be at rest before the closed width is taken, or the later comparisons would
    // measure against a passing size.
    Settle();
    const int closedWidth = strip->width();
    QTest::mouseClick(&ChannelOf(page, 5).SettingsButton(), Qt::LeftButton);
    ASSERT_NE(strip->Settings(), nullptr);
    EXPECT_TRUE(strip->Settings()->isVisible());
    Settle();
    EXPECT_GT(strip->width(), closedWidth);
    // Closed, the strip gives its room back.
    QTest::mouseClick(&strip->Settings()->CloseButton(), Qt::LeftButton);
    // Deferred deletes run before the layouts settle, so a panel waiting for deletion cannot still
    // take up room when the width is compared.
    RunDeferredDeletes();
    Settle();
    EXPECT_EQ(strip->Settings(), nullptr);
    EXPECT_EQ(strip->width(), closedWidth);
    // The first channel is back at the left edge, so the closed panel leaves no gap before it.
    EXPECT_EQ(strip->ChannelView(0)->x(), 0);
    QTest::mouseClick(&ChannelOf(page, 5).SettingsButton(), Qt::LeftButton);

    // The panel: the reported choice, receive rate and lock; a choice of the user's is sent.
    panel.Status(StatusPayload().Flags(1u << 4)); // pair 2 locked
    // The choices hold two bits for a pair, so 1 << 4 is choice 1 for pair 2. Lock bits start at
    // bit 2 for pair 0, which makes pair 2's bit 4. Rate code 2 given for pair 2 shows as 48000
    // Hz.
    panel.Report(SettingsReport().Choices(1u << 4).RxSrate(2, 2));
    // Taken after the second opening, as the first panel is gone. The reference holds only until
    // SetOptions below rebuilds the strips.
    auto& settings = *strip->Settings();
    EXPECT_TRUE(settings.InputChoice().Radios().at(1)->isChecked()); // Line In
    EXPECT_EQ(settings.RateText().text(), "48000 Hz");
    EXPECT_EQ(settings.LockText().text(), "Locked");
    EXPECT_EQ(Fill(settings.LockLamp()), Brush("brushLedOk"));
    // Empties the list of commands, so that the next call returns what the click alone sent.
    panel.Sent();
    // The click lands near the left edge, at the indicator. The default is the centre of the
    // widget, which may lie outside the part of a wide radio button that takes clicks.
    QTest::mouseClick(settings.InputChoice().Radios().at(2), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    // A single command names the pair and the new choice, both 2 here.
    EXPECT_EQ(panel.Sent(), (std::vector<TestSupport::Bytes>{{5, 2, 2, 0}}));
    panel.Report(SettingsReport().Choices(1u << 4).RxSrate(2, 0));
    // Rate code 0 leaves the text empty; it is not shown as a number.
    EXPECT_EQ(settings.RateText().text(), "");

    // Every strip is made again; the open panel opens again in the new strip.
    SetOptions(true, true, false);
    ASSERT_EQ(page.Strips().size(), 8u);
    ChannelPair* again = page.Strips().at(2);
    EXPECT_NE(again, strip);
    ASSERT_NE(again->Settings(), nullptr);
    // Only the pair that was open opens again; its neighbour stays closed.
    EXPECT_EQ(page.Strips().at(1)->Settings(), nullptr);

    QTest::mouseClick(&again->Settings()->CloseButton(), Qt::LeftButton);
    RunDeferredDeletes();
    EXPECT_EQ(again->Settings(), nullptr);
    Settle();
    // The same closed width as at the start, although names and input meters are now shown: these
    // options do not widen a strip.
    EXPECT_EQ(again->width(), closedWidth);
}

TEST_F(TarnEViewsTest, TheAudioSettingsBoxShowsAndSendsTheTransmitterSettings)
{
    // Reported before the box exists, so the box has to read its first values from the device
    // state and cannot rely on a change event.
    panel.Report(SettingsReport().ClockSource(2).DacLevel(1).TxSrate(6));
    std::unique_ptr<QWidget> window(
        panel.views->CreateView(Devices::TarnE::ViewModels::ViewType::AudioSettings));
    auto* box = qobject_cast<AudioSettingsBox*>(window.get());
    ASSERT_NE(box, nullptr);
    window->show();
    EXPECT_EQ(box->ClockSourceSelector().currentText(), "AES3 Input");
    EXPECT_EQ(box->ClockSourceText().text(), "AES3 Input");
    EXPECT_EQ(box->DacLevelSelector().currentText(), "+20 dBU");
    EXPECT_EQ(box->SrateText().text(), "192000 Hz");
    EXPECT_EQ(box->LockText().text(), "Unlocked");
    EXPECT_EQ(box->ClockSourceSelector().count(), 3);
    // Drops anything sent while the box was built and shown, so the next check sees the user's
    // choice alone.
    panel.Sent();

    // The user's choices are sent; a report is not.
    box->DacLevelSelector().setCurrentIndex(2);
    // In Qt, setCurrentIndex does not emit activated, which stands for a choice made by the user,
    // so the test emits it by hand.
    emit box->DacLevelSelector().activated(2);
    EXPECT_EQ(panel.Sent(), (std::vector<TestSupport::Bytes>{{7, 2, 0, 0}}));
    panel.Report(SettingsReport().ClockSource(1).DacLevel(2).TxSrate(0));
    EXPECT_EQ(box->ClockSourceSelector().currentText(), "External WCK");
    EXPECT_EQ(box->SrateText().text(), "");
    // The report moved both selectors, and nothing was sent back: an echo here would return each
    // report to the device as a command.
    EXPECT_TRUE(panel.Sent().empty());
    box->ClockSourceSelector().setCurrentIndex(0);
    emit box->ClockSourceSelector().activated(0);
    EXPECT_EQ(panel.Sent(), (std::vector<TestSupport::Bytes>{{6, 0, 0, 0}})) << "Dante, chosen again";

    panel.Status(StatusPayload().Flags(1u << 10));
    EXPECT_EQ(box->LockText().text(), "Locked");
    EXPECT_EQ(Fill(box->LockLamp()), Brush("brushLedOk"));
    panel.Status(StatusPayload().Flags(0));
    EXPECT_EQ(box->LockText().text(), "Unlocked");
    EXPECT_EQ(Fill(box->LockLamp()), Brush("brushLedFault"));
}

TEST_F(TarnEViewsTest, DashboardAndOptionsBoxes)
{
    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::Dashboard)));
    auto* dashboard = qobject_cast<Devices::TarnCommon::Views::DashboardBox*>(window.get());
    ASSERT_NE(dashboard, nullptr);
    window->show();
    ASSERT_NE(dashboard->TxClockLed(), nullptr);
    // This product has no PoE LED on its dashboard, so the accessor gives null.
    EXPECT_EQ(dashboard->PoeLed(0), nullptr);
    EXPECT_EQ(Fill(*dashboard->TxClockLed()), Brush("brushLedFault"));
    panel.Status(StatusPayload().Flags(1u << 10));
    EXPECT_EQ(Fill(*dashboard->TxClockLed()), Brush("brushLedOk"));
    panel.Status(StatusPayload().Flags(0));
    EXPECT_EQ(Fill(*dashboard->TxClockLed()), Brush("brushLedFault"));
    // The LED sits between the master switch and the link LEDs.
    EXPECT_LT(dashboard->MasterSwitch().y(), dashboard->TxClockLed()->mapTo(dashboard, QPoint()).y());
    // Both positions are mapped to the dashboard's coordinates, since y() alone is relative to a
    // widget's own parent and would not compare across different parents.
    EXPECT_LT(dashboard->TxClockLed()->mapTo(dashboard, QPoint()).y(),
              dashboard->LinkLed(0)->mapTo(dashboard, QPoint()).y());

    std::unique_ptr<QWidget> optionsWindow(panel.views->CreateView(ToViewId(ViewType::Options)));
    auto* options = qobject_cast<Devices::TarnCommon::Views::OptionsBox*>(optionsWindow.get());
    ASSERT_NE(options, nullptr);
    optionsWindow->show();
    // Exactly three boxes: channel names, input meters and output meters. The flags without a box
    // give null below.
    EXPECT_EQ(options->findChildren<QCheckBox*>().size(), 3);
    EXPECT_EQ(options->CheckBox(Flags::Narrow), nullptr);
    EXPECT_EQ(options->CheckBox(Flags::Controls), nullptr);
    ASSERT_NE(options->CheckBox(Flags::OutputMeters), nullptr);
    // With a fresh settings record only defaults apply: output meters are on and channel names
    // off.
    EXPECT_TRUE(options->CheckBox(Flags::OutputMeters)->isChecked());
    EXPECT_FALSE(options->CheckBox(Flags::ChannelNames)->isChecked());
}

} // namespace
} // namespace TarnETests
