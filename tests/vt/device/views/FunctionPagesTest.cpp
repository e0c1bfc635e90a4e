// The audio settings and channel names pages over their real view models and a device whose
// reports are fed by hand: what the device reports reaches the widgets, what the user does
// reaches the device as commands.
#include "ViewTestSupport.h"
#include "vt/controls/LimitedTextBox.h"
#include "vt/controls/StackPanel.h"
#include "vt/device/viewmodels/audiosettings/impl/FunctionVm.h"
#include "vt/device/viewmodels/dantechannels/FunctionVm.h"
#include "vt/device/views/Flyout.h"
#include "vt/device/views/FunctionCaption.h"
#include "vt/device/views/audiosettings/Function.h"
#include "vt/device/views/channelnames/Channel.h"
#include "vt/device/views/channelnames/Direction.h"
#include "vt/device/views/channelnames/Function.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace DeviceViewTests
{
namespace
{

using Models::Protocol::Raw::UnitReport;
using Vt::Device::Types::AdcFilter;
using Vt::Device::Types::ClockSource;
using Vt::Device::Types::DacFilter;
using Vt::Device::Views::Flyout;
namespace AudioSettings = Vt::Device::Views::AudioSettings;
namespace ChannelNames = Vt::Device::Views::ChannelNames;
using Strings = std::vector<std::string>;

// Searches the whole tree below the parent by object name and gives null when there is no such
// child of type T. The tests lean on that null to tell a widget that was not made from one that is
// merely hidden.
template <typename T = QWidget> T* Find(const QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

// Asked for a module's own audio view, it makes a label.
class OwnViewFactory final : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    // Records the request before answering, so a test can check both the id and the view model the
    // page passed. The object name is what lets the test find the label in the page's grid later.
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel) override
    {
        asked.emplace_back(viewId, viewModel);
        auto* view = new QLabel(QStringLiteral("own audio options"));
        view->setObjectName(QStringLiteral("ownView"));
        return view;
    }
    std::vector<std::pair<std::int32_t, Vt::Lib::INotifyPropertyChanged*>> asked;
};

// Opens and confirms a page's restore flyout; confirmed or not, tells what was sent.
void OpenFlyout(QWidget& page, Flyout& flyout)
{
    // Goes through the page's own button, so the wiring from button to flyout is tested too. A
    // failed ASSERT leaves only this helper; the calling test carries on.
    QTest::mouseClick(page.findChild<QToolButton*>(QStringLiteral("buttonRestore")), Qt::LeftButton);
    ASSERT_TRUE(flyout.IsOpen());
}

// The members are destroyed in reverse order, so the page goes first, then its view model and
// device, and last the factory and the control view model the page was built with.
class AudioSettingsPageTest : public ::testing::Test
{
protected:
    // Builds from the device upwards: the first report, then the view model, then the page over
    // it. An ownViewId of 0 stands for a module without its own audio view, and the factory is
    // then not asked for one.
    void Open(const DeviceChoices& choices, std::int32_t ownViewId = 0)
    {
        m_device = std::make_shared<FakeDevice>(choices);
        UnitReport unit;
        unit.sampleRate = 48000;
        // These numbers are the values the widgets start from: source 3 reads "Internal", adc 1
        // reads "Slow" and dac 2 reads "Short".
        unit.clockSource = 3;
        unit.clockSourceChoice = 3;
        unit.adc = 1;
        unit.dac = 2;
        m_device->ReportUnit(unit); // already known when the page opens
        m_vm = std::make_shared<Vt::Device::ViewModels::AudioSettings::Impl::FunctionVm>(
            m_device, m_control.panel, ownViewId);
        m_page = std::make_unique<AudioSettings::Function>(m_vm, m_control.panel, m_factory);
        m_page->resize(700, 400);
        m_page->show();
    }

    // Gives both filters and the clock source a list, so all three combos are made. The DAC list
    // skips some filters, so a row in the combo and the filter's number differ: "Super slow" is
    // row 2 but number 4.
    static DeviceChoices Full()
    {
        DeviceChoices choices;
        choices.adcFilters = {AdcFilter::Normal, AdcFilter::Slow, AdcFilter::Short};
        choices.dacFilters = {DacFilter::Normal, DacFilter::Short, DacFilter::SuperSlow};
        choices.clockSourceChoices = {ClockSource::Dante, ClockSource::Internal};
        return choices;
    }

    FakeControlVm m_control;
    OwnViewFactory m_factory;
    std::shared_ptr<FakeDevice> m_device;
    std::shared_ptr<Vt::Device::ViewModels::AudioSettings::Impl::FunctionVm> m_vm;
    std::unique_ptr<AudioSettings::Function> m_page;
};

TEST_F(AudioSettingsPageTest, AModelWithoutChoicesShowsOnlyRateClockAndLock)
{
    Open({});
    for (const char* gone :
         {"danteSrcLabel", "danteSrcCombo", "filteringLabel", "adcLabel", "adcCombo", "dacLabel", "dacCombo"})
        EXPECT_EQ(Find(*m_page, gone), nullptr) << gone;
    EXPECT_EQ(Find<QLabel>(*m_page, "sampleRate")->text(), "48000 Hz"); // at once, from the state
    // The clock still shows as text when there is no combo to choose it with.
    EXPECT_EQ(Find<QLabel>(*m_page, "clockSource")->text(), "Internal");
    EXPECT_EQ(Find<QLabel>(*m_page, "lockText")->text(), "Unlocked");
    EXPECT_TRUE(m_factory.asked.empty());
    EXPECT_EQ(m_page->Caption()->FunctionVm(), m_vm.get());
}

TEST_F(AudioSettingsPageTest, OnlyTheFilterListsTheModelHas)
{
    DeviceChoices choices;
    choices.dacFilters = {DacFilter::Normal, DacFilter::SuperSlow};
    Open(choices);
    // One filter list is enough for the filtering heading to appear; the ADC combo stays out
    // because its list is empty.
    EXPECT_NE(Find(*m_page, "filteringLabel"), nullptr);
    EXPECT_NE(Find(*m_page, "dacCombo"), nullptr);
    EXPECT_EQ(Find(*m_page, "adcCombo"), nullptr);
    EXPECT_EQ(Find(*m_page, "danteSrcCombo"), nullptr);
}

TEST_F(AudioSettingsPageTest, ReportsReachTheWidgetsAndSelectionsSendOneCommand)
{
    Open(Full());
    auto* dac = Find<QComboBox>(*m_page, "dacCombo");
    auto* clock = Find<QComboBox>(*m_page, "danteSrcCombo");
    ASSERT_NE(dac, nullptr);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(dac->count(), 3);
    EXPECT_EQ(dac->itemText(2), "Super slow");
    // The dac value 2 selects "Short", which sits in row 1, so the page must look the value up in
    // the list and not use it as a row.
    EXPECT_EQ(dac->currentText(), "Short");
    EXPECT_EQ(clock->currentText(), "Internal");
    EXPECT_EQ(Find<QComboBox>(*m_page, "adcCombo")->currentText(), "Slow");

    // The clock fields are left unset in this report, and the clock combo moves from "Internal" to
    // "Dante" with it.
    UnitReport unit;
    unit.sampleRate = 96000;
    unit.dac = 0;
    m_device->ReportUnit(unit);
    EXPECT_EQ(Find<QLabel>(*m_page, "sampleRate")->text(), "96000 Hz");
    EXPECT_EQ(dac->currentText(), "Normal");
    EXPECT_EQ(clock->currentText(), "Dante");
    EXPECT_TRUE(m_device->commands.sent.empty()); // what the device reports is not sent back

    // A key press reaches the combo as a user's choice. Setting the index from code would not do,
    // since Qt emits activated only for what the user does. The focus comes first because the key
    // is meant for the focused combo.
    dac->setFocus();
    QTest::keyClick(dac, Qt::Key_End); // the user picks the last filter
    EXPECT_EQ(dac->currentText(), "Super slow");
    // The command carries the filter's number 4, not its row 2.
    EXPECT_EQ(m_device->commands.sent, Strings{"dac 4"});
    unit.dac = 4;
    // The device now confirms what was picked. The combo already shows it, and the count of one
    // proves that the confirmation does not start another command.
    m_device->ReportUnit(unit);
    EXPECT_EQ(m_device->commands.sent.size(), 1u);
}

TEST_F(AudioSettingsPageTest, RestoreNeedsTheTickAndEveryOpeningClearsIt)
{
    Open(Full());
    Flyout& flyout = m_page->RestoreFlyout();
    OpenFlyout(*m_page, flyout);
    // Both pointers are used again after the second opening, so the flyout has to keep its widgets
    // and reset their state rather than build new ones.
    QCheckBox* tick = flyout.CheckBox();
    QPushButton* confirm = flyout.Button();
    EXPECT_FALSE(tick->isChecked());
    EXPECT_FALSE(confirm->isEnabled());
    tick->setChecked(true);
    EXPECT_TRUE(confirm->isEnabled());
    QTest::mouseClick(confirm, Qt::LeftButton);
    EXPECT_FALSE(flyout.IsOpen());
    // This page restores part 1; the channel names page sends 2 by the same kind of flyout.
    EXPECT_EQ(m_device->commands.sent, Strings{"restore 1"});

    OpenFlyout(*m_page, flyout);
    EXPECT_FALSE(tick->isChecked());
    EXPECT_FALSE(confirm->isEnabled());
    confirm->click(); // disabled: nothing
    EXPECT_EQ(m_device->commands.sent.size(), 1u);
    flyout.Hide();
}

TEST_F(AudioSettingsPageTest, TheModulesOwnViewTakesRowThreeAcrossTheGrid)
{
    Open(Full(), 1003);
    ASSERT_EQ(m_factory.asked.size(), 1u);
    // The page asks by id alone and passes no view model. The cast gives make_pair the pointer
    // type of the recorded pair; a bare nullptr would make a pair of another type.
    EXPECT_EQ(m_factory.asked[0],
              std::make_pair(1003, static_cast<Vt::Lib::INotifyPropertyChanged*>(nullptr)));
    QWidget* own = Find(*m_page, "ownView");
    ASSERT_NE(own, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(Find(*m_page, "panel")->layout());
    // Qt leaves these untouched when the widget is not an item of the grid, so the zeros make the
    // check for row 3 fail in that case.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(own), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(columnSpan, 5);
}

TEST_F(AudioSettingsPageTest, ThePageFollowsItsDeviceOnlyWhileShown)
{
    Open(Full());
    m_page->hide();
    UnitReport unit;
    unit.sampleRate = 44100;
    m_device->ReportUnit(unit);
    // The old rate is still in the view model itself, so it is the view model that stops following
    // while the page is hidden, not just the label. Showing the page reads the device's state
    // again.
    EXPECT_EQ(m_vm->ActualSampleRate(), "48000 Hz");
    m_page->show();
    EXPECT_EQ(Find<QLabel>(*m_page, "sampleRate")->text(), "44100 Hz");
}

class ChannelNamesPageTest : public ::testing::Test
{
protected:
    // Only the receive names are reported before the page exists, so the inputs test loading and
    // the outputs can test later updates. With numTx at 0 there are no output rows.
    void Open(std::uint32_t numTx = 2)
    {
        DeviceChoices choices;
        choices.numRx = 4;
        choices.numTx = numTx;
        m_device = std::make_shared<FakeDevice>(choices);
        m_device->ReportNames(true, {"Vox", "Gtr", "Keys L", "Keys R"});
        m_vm = std::make_shared<Vt::Device::ViewModels::DanteChannels::FunctionVm>(m_device, m_control.panel);
        m_vm->SetDeviceName("Stage Left");
        m_page = std::make_unique<ChannelNames::Function>(m_vm, m_control.panel);
        m_page->resize(700, 500);
        m_page->show();
        m_page->activateWindow();
        // Focus moves only within an active window, and the edit test ends its edits by moving the
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    }

    // Direction 0 holds the inputs and 1 the outputs. A child that is not a Channel becomes a null
    // entry instead of being skipped, so it would still upset the row counts.
    std::vector<ChannelNames::Channel*> Rows(std::size_t direction) const
    {
        std::vector<ChannelNames::Channel*> rows;
        for (QWidget* child : m_page->DirectionView(direction).Panel().Children())
            rows.push_back(qobject_cast<ChannelNames::Channel*>(child));
        return rows;
    }

    FakeControlVm m_control;
    std::shared_ptr<FakeDevice> m_device;
    std::shared_ptr<Vt::Device::ViewModels::DanteChannels::FunctionVm> m_vm;
    std::unique_ptr<ChannelNames::Function> m_page;
};

TEST_F(ChannelNamesPageTest, CaptionAndRowsCountFromOne)
{
    Open();
    EXPECT_EQ(Find<QLabel>(*m_page, "caption")->text(), "Dante Channel Names");
    EXPECT_EQ(Find<QLabel>(*m_page, "deviceName")->text(), "Stage Left");
    // The row pointers are taken once and read again after the later report, so that report must
    // change the rows in place.
    const auto inputs = Rows(0);
    const auto outputs = Rows(1);
    ASSERT_EQ(inputs.size(), 4u);
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(inputs[0]->Label().text(), "DIN 1:");
    EXPECT_EQ(inputs[3]->Label().text(), "DIN 4:");
    EXPECT_EQ(outputs[1]->Label().text(), "DOUT 2:");
    EXPECT_EQ(Find<QLabel>(m_page->DirectionView(0), "title")->text(), "Inputs");
    EXPECT_EQ(inputs[2]->TextBox().text(), "Keys L"); // the names the state held on loading

    // Later reports update the rows.
    m_device->ReportNames(false, {"Mix L", "Mix R"});
    EXPECT_EQ(outputs[0]->TextBox().text(), "Mix L");
    EXPECT_EQ(outputs[1]->TextBox().text(), "Mix R");
}

TEST_F(ChannelNamesPageTest, ADeviceWithoutTransmitChannelsHidesTheOutputs)
{
    Open(0);
    EXPECT_FALSE(m_page->DirectionView(1).isVisible());
    EXPECT_TRUE(m_page->DirectionView(0).isVisible());
    EXPECT_TRUE(Rows(1).empty());
}

TEST_F(ChannelNamesPageTest, AnEditedNameIsSentOnceWhenTheEditEnds)
{
    Open();
    const auto inputs = Rows(0);
    Vt::Controls::LimitedTextBox& box = inputs[1]->TextBox();
    // The limit counts encoded bytes, not characters, so a name of 16 characters can be refused
    // while one of 31 fits.
    EXPECT_EQ(box.MaxLengthBytes(), 31);
    EXPECT_EQ(box.TextEncoding(), Vt::Controls::TextEncoding::Utf8);
    EXPECT_TRUE(box.Accepts(QString(31, QLatin1Char('a'))));
    EXPECT_FALSE(box.Accepts(QString(32, QLatin1Char('a'))));
    EXPECT_FALSE(box.Accepts(QString(16, QChar(0x00e9)))); // 32 bytes of UTF-8

    box.setFocus(Qt::TabFocusReason);
    // Selecting everything makes the typing replace the reported name "Gtr" instead of adding to
    // it.
    box.selectAll();
    QTest::keyClicks(&box, "Bass");
    // Moving the focus to another row ends the edit. Four keys give one command, and the row
    // labelled "DIN 2" is sent as index 1, counted from zero.
    inputs[2]->TextBox().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(m_device->commands.sent, Strings{"name 0 1 Bass"});

    // The same text again sends nothing.
    box.setFocus(Qt::TabFocusReason);
    inputs[2]->TextBox().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(m_device->commands.sent.size(), 1u);
}

TEST_F(ChannelNamesPageTest, RestoreSendsTheChannelNamesPartOnly)
{
    Open();
    Flyout& flyout = m_page->RestoreFlyout();
    OpenFlyout(*m_page, flyout);
    EXPECT_FALSE(flyout.Button()->isEnabled());
    flyout.CheckBox()->setChecked(true);
    QTest::mouseClick(flyout.Button(), Qt::LeftButton);
    EXPECT_EQ(m_device->commands.sent, Strings{"restore 2"});
    EXPECT_FALSE(flyout.IsOpen());
    // The second opening follows a confirmed restore, so the tick set before must not carry over.
    OpenFlyout(*m_page, flyout);
    EXPECT_FALSE(flyout.CheckBox()->isChecked());
    flyout.Hide();
}

} // namespace
} // namespace DeviceViewTests
