// The Orvik's operation page over real view models on the simulated Orvik: the main meter's
// source picked in its selector reaches the device and the page meters what the device's monitor
// report names (one bar or two), an index beyond the meters changes nothing while the page ticks,
// a voice's microphone panel is kept for the device, and the page's pictures.
#include "OrvikPanelFixture.h"
#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/orvik/views/operation/ControlCluster.h"
#include "devices/orvik/views/operation/Function.h"
#include "devices/orvik/views/operation/MeterSelector.h"
#include "devices/orvik/views/operation/Voice.h"
#include "devices/solvanecommon/views/mixer/SelectorList.h"
#include "devices/solvanecommon/views/operation/GainBox.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/Contrast.h"
#include "vt/controls/EditableTextBlock.h"
#include "vt/controls/LedBar.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace OrvikViewTests
{
namespace
{

using Devices::Orvik::Views::Operation::Function;
using Devices::Orvik::Views::Operation::MeterSelector;

// Each test sets levels or the main meter in the simulated firmware, opens the page and then ticks
// it by hand through Update. A change in the firmware reaches the view models once its report's
// generation is bumped and a status follows.
class OrvikOperationPageTest : public OrvikPanelFixture
{
protected:
    ~OrvikOperationPageTest() override { m_page.reset(); }

    // The operation page as the panel makes it, shown.
    Function& OpenPage()
    {
        m_view = View(Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::OperatingFunction));
        auto* page = dynamic_cast<Function*>(m_view.get());
        EXPECT_NE(page, nullptr);
        // The page has no parent, so it is sized and shown here as its own window. Without that,
        // the isVisible checks would fail whatever the page had decided and mouse clicks would
        // have no laid-out target.
        m_view->resize(m_view->sizeHint());
        m_view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        return *page;
    }
    // Null when the page has no selector open, which the tests rely on after closing it.
    MeterSelector* Selector(Function& page) { return dynamic_cast<MeterSelector*>(page.MeterSelectorView()); }
    // The device's meters at these levels (0 to 255) from the next status on; the others silent.
    void Levels(const std::vector<std::pair<std::size_t, std::uint8_t>>& levels)
    {
        Firmware(
            [&](OrvikFirmware& f)
            {
                // The firmware holds levels inverted: 255 is silence and level 90 is stored as 255
                // - 90 = 165. Filling first drops what an earlier call set, so a later call for
                // meter 41 alone also silences meter 40.
                f.meters.fill(255);
                for (const auto& [meter, level] : levels)
                    f.meters[meter] = static_cast<std::uint8_t>(255 - level);
            });
    }
    // Ticks of the page timer, with a status before each, until the bar shows that level.
    bool ShowsLevel(Function& page, const Vt::Controls::LedBar& bar, std::uint32_t level)
    {
        // The condition ticks the page each time it is evaluated, and is tried before the first
        // status too. A bar already at that level therefore passes at once; to prove that metering
        // still runs, ask for a level the bar does not show yet.
        return StatusUntil(
            [&]
            {
                page.Update();
                return bar.Value() == level;
            });
    }
    void MainMeter(std::uint8_t index)
    {
        Firmware([&](OrvikFirmware& f) { f.mainMeter = index; });
        // The bump marks the monitor report as changed but sends nothing. The caller has to follow
        // with StatusUntil or SyncReport before the page can know the new index.
        m_sim->BumpGeneration(61);
    }
    void ClickRow(MeterSelector& selector, const QString& name)
    {
        auto& list = selector.List();
        const auto found = list.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // visualItemRect is in viewport coordinates, so a row scrolled out of sight would put the
        // click outside the viewport. The click goes to the viewport because that is the widget
        // receiving a list's mouse events.
        list.scrollToItem(found[0]);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found[0]).center());
    }

    // Owns the page that OpenPage returns by reference, so resetting it ends that reference. As a
    // member of this class it is destroyed before the base fixture releases the view factory.
    std::unique_ptr<QWidget> m_view;
    std::unique_ptr<QWidget> m_page;
};

TEST_F(OrvikOperationPageTest, APickedSourceReachesTheDeviceAndTheMeterFollowsItsMonitorReport)
{
    OpenPanel();
    // All four levels differ, so a bar following the wrong meter cannot match by chance.
    Levels({{0, 90}, {12, 150}, {40, 200}, {41, 170}});
    Function& page = OpenPage();
    EXPECT_TRUE(ShowsLevel(page, page.LedBarR(), 90)) << "the device meters microphone input A";
    EXPECT_EQ(page.SourceNameText().text(), QStringLiteral("Mic input A"));
    EXPECT_FALSE(page.LedBarL().isVisible());

    QTest::mouseClick(&page.MeterSelectorButton(), Qt::LeftButton);
    MeterSelector* selector = Selector(page);
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->List().currentRow(), 0);
    // Counted before the click, so that the command the click sends is the next one to answer.
    std::size_t seen = m_sim->CountReceived(TestSupport::SimulatedDevice::OpSetControl);
    ClickRow(*selector, QStringLiteral("AES3 input 1"));
    ASSERT_TRUE(AnswerNextCommand(seen));
    // The second byte is the picked meter's index: 12 for AES3 input 1.
    EXPECT_EQ(m_sim->Received(TestSupport::SimulatedDevice::OpSetControl).back().payload,
              (TestSupport::Bytes{34, 12, 0, 0}));
    EXPECT_EQ(page.SourceNameText().text(), QStringLiteral("AES3 input 1")) << "the pick shows at once";
    EXPECT_TRUE(selector->List().currentItem()->font().bold());
    EXPECT_TRUE(ShowsLevel(page, page.LedBarR(), 150));

    // The device meters Dante outputs 11 and 12, a pair, by its own monitor report.
    Firmware([](OrvikFirmware& f) { f.busPairs = 1u << 5; });
    // Pairing travels in report 60 and the main meter in report 61, so both generations have to
    // move. Bit n joins channels 2n and 2n + 1 counted from zero: bit 5 joins 10 and 11, metered
    // at 40 and 41.
    m_sim->BumpGeneration(60);
    MainMeter(40);
    // A Dante pair is named after the device's name of its first channel.
    const QString pairName = QString::fromStdString(m_sim->ChannelName(false, 10));
    ASSERT_TRUE(StatusUntil([&] { return page.SourceNameText().text() == pairName; }))
        << page.SourceNameText().text().toStdString();
    EXPECT_TRUE(page.LedBarL().isVisible());
    EXPECT_TRUE(ShowsLevel(page, page.LedBarL(), 200));
    EXPECT_EQ(page.LedBarR().Value(), 170u);
    // The selector has stayed open since the first click, so it must follow the device's report by
    // itself.
    EXPECT_EQ(selector->KindSelector().SelectedItem().toInt(), 1) << "Dante";
    EXPECT_EQ(selector->DirectionSelector().SelectedItem().toInt(), 1) << "outputs";
    EXPECT_EQ(selector->List().currentItem()->text(), pairName);

    // The pair's second channel alone: mono, on the right bar.
    Levels({{41, 230}});
    // Bit 5 is still set, so the pair remains joined; index 41 names its second channel and must
    // still give one bar.
    MainMeter(41);
    ASSERT_TRUE(StatusUntil([&] { return !page.LedBarL().isVisible(); }));
    EXPECT_TRUE(ShowsLevel(page, page.LedBarR(), 230));
    EXPECT_EQ(m_sim->CountReceived(TestSupport::SimulatedDevice::OpSetControl), seen)
        << "what the device reported is never sent back";

    QTest::mouseClick(&selector->CloseButton(), Qt::LeftButton);
    // The closed selector may still be waiting for deletion, so the queue is run before the page
    // is asked for it.
    TestSupport::RunDeferredDeletes();
    EXPECT_EQ(page.MeterSelectorView(), nullptr);
}

TEST_F(OrvikOperationPageTest, AMainMeterIndexBeyondTheMetersChangesNothingWhileThePageTicks)
{
    OpenPanel();
    Levels({{93, 120}});
    // 93 is the highest valid index. Dante input 32 is channel 31 from zero, which puts the first
    // Dante input at meter 93 - 31 = 62.
    MainMeter(93);
    ASSERT_TRUE(SyncReport(61));
    Function& page = OpenPage();
    EXPECT_TRUE(ShowsLevel(page, page.LedBarR(), 120));
    MainMeter(200);
    // Waiting for the report matters: otherwise the checks below could pass simply because index
    // 200 had not arrived yet.
    ASSERT_TRUE(SyncReport(61));
    Levels({{93, 180}});
    EXPECT_TRUE(ShowsLevel(page, page.LedBarR(), 180)) << "still metering Dante input 32";
    EXPECT_EQ(page.SourceNameText().text(), QString::fromStdString(m_sim->ChannelName(true, 31)));
}

TEST_F(OrvikOperationPageTest, AVoicesMicPanelIsKeptForTheDeviceAndItsControlsSend)
{
    OpenPanel();
    {
        // The block ends the references into the page before m_view is reset below.
        Function& page = OpenPage();
        auto& voice = *page.Voices()[1];
        EXPECT_FALSE(voice.IsMicPanelOpen());
        QTest::mouseClick(&voice.ShowButton(), Qt::LeftButton);
        EXPECT_TRUE(voice.IsMicPanelOpen());
        EXPECT_TRUE(voice.Input()->isVisible());
        EXPECT_EQ(voice.Label().text(), QStringLiteral("Input B"));
        std::size_t seen = m_sim->CountReceived(TestSupport::SimulatedDevice::OpSetControl);
        voice.Options().click();
        ASSERT_TRUE(AnswerNextCommand(seen));
        EXPECT_EQ(m_sim->Received(TestSupport::SimulatedDevice::OpSetControl).back().payload,
                  (TestSupport::Bytes{28, 1, 1, 0}));
        auto& cluster = *voice.Clusters()[7];
        EXPECT_EQ(cluster.Caption().toString(), QStringLiteral("B8"));
        // Raising the signal takes the place of typing into the label; the test covers the path
        // from there to the device and back.
        emit cluster.Label().OnTextEntered(QStringLiteral("Producer"));
        ASSERT_TRUE(AnswerNextCommand(seen));
        ASSERT_TRUE(StatusUntil([&] { return cluster.Label().Text() == QStringLiteral("Producer"); }))
            << "the device's label report replaces the text";
    }
    // The first page is destroyed before the second is made, so the open panel can't be carried
    // over by a surviving widget. Voice 0 staying closed shows that the state is kept per voice.
    m_view.reset();
    TestSupport::RunDeferredDeletes();
    Function& again = OpenPage();
    EXPECT_FALSE(again.Voices()[0]->IsMicPanelOpen());
    EXPECT_TRUE(again.Voices()[1]->IsMicPanelOpen()) << "kept in the device's settings";
}

// On the dark theme the "Meter Source" icons stand out from the list, and the highlighted row's
// from the highlight.
TEST_F(OrvikOperationPageTest, TheSourceIconsStandOutFromTheListAndTheHighlightedRow)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    OpenPanel();
    Function& page = OpenPage();
    QTest::mouseClick(&page.MeterSelectorButton(), Qt::LeftButton);
    MeterSelector* selector = Selector(page);
    ASSERT_NE(selector, nullptr);
    QListWidget& list = selector->List();
    // With row 0 current, a second row is needed for both the selected and the normal icon to be
    // tested.
    ASSERT_GT(list.count(), 1);
    ASSERT_EQ(list.currentRow(), 0);
    const QColor base = list.palette().color(QPalette::Base);
    const QColor highlight = list.palette().color(QPalette::Highlight);
    for (int row = 0; row < list.count(); ++row)
    {
        const QIcon icon = list.item(row)->icon();
        const bool current = row == list.currentRow();
        for (const qreal scale : {1.0, 2.0})
        {
            const QImage shown =
                icon.pixmap(list.iconSize(), scale, current ? QIcon::Selected : QIcon::Normal).toImage();
            EXPECT_GE(Vt::Controls::Testing::StrongestContrast(shown, current ? highlight : base), 3.0)
                << list.item(row)->text().toStdString() << " at " << scale;
        }
    }
}

TEST_F(OrvikOperationPageTest, Pictures)
{
    OpenPanel();
    Levels({{0, 200}, {1, 150}, {2, 90}, {12, 180}});
    Function& page = OpenPage();
    QTest::mouseClick(&page.Voices()[0]->ShowButton(), Qt::LeftButton);
    // Waiting for the level keeps the picture from catching the meter before its first reading.
    ASSERT_TRUE(StatusUntil(
        [&]
        {
            page.Update();
            return page.LedBarR().Value() == 200;
        }));
    // The opened microphone panel changes the size hint, so the window is fitted again before the
    // clipping check; the selector needs the same below.
    m_view->resize(m_view->sizeHint());
    TestSupport::Grab(*m_view, QStringLiteral("orvik-operation"));
    TestSupport::ExpectNothingClipped(*m_view);
    QTest::mouseClick(&page.MeterSelectorButton(), Qt::LeftButton);
    ASSERT_NE(Selector(page), nullptr);
    m_view->resize(m_view->sizeHint());
    TestSupport::Grab(*m_view, QStringLiteral("orvik-operation-selector"));
    TestSupport::ExpectNothingClipped(*m_view);
}

} // namespace
} // namespace OrvikViewTests
