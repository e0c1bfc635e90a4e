// The group control page over its real view models, with fake controllers (a stand-in panel),
// fake bare devices as slaves and a manual clock: the master area, the rows, the status and the
// update button, the poll, and leaving the page.
#include "../GroupFixture.h"
#include "support/Grab.h"
#include "support/ManualClock.h"
#include "support/RecordingMainFrame.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/StackPanel.h"
#include "vt/controls/Theme.h"
#include "vt/groupcontrol/views/DeviceRow.h"
#include "vt/groupcontrol/views/DeviceSelector.h"
#include "vt/groupcontrol/views/MainPage.h"
#include "vt/groupcontrol/views/MasterDevice.h"
#include "vt/groupcontrol/views/ViewFactory.h"
#include "vt/lib/IUpdateable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace
{

using GroupTest::cTarnA;
using Vt::Device::Models::ConnectionState;
using Vt::Device::Models::DeviceEvents;
using Vt::GroupControl::Views::DeviceRow;
using Vt::GroupControl::Views::DeviceSelector;
using Vt::GroupControl::Views::MainPage;
using Vt::GroupControl::Views::MasterDevice;

// What a master's panel stands for here: its name, and the ticks it was updated on.
class StandInPanel final : public QLabel, public Vt::Lib::IUpdateable
{
public:
    // The counter is held by reference and belongs to PanelViews, so the count runs on when one
    // panel is replaced by the next. It must outlive the panel.
    explicit StandInPanel(int& updates) : QLabel(QStringLiteral("Master's panel")), m_updates(updates)
    {
        setObjectName(QStringLiteral("standInPanel"));
        setMinimumSize(600, 300);
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Box);
    }
    void Update() override { ++m_updates; }

private:
    int& m_updates;
};

// Supplies the master's panel. The using declaration is needed because overriding one CreateView
// would otherwise hide the base class's other overloads. The panels made here share one update
// counter.
class PanelViews final : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t, Vt::Lib::INotifyPropertyChanged*) override
    {
        return new StandInPanel(updates);
    }
    int updates = 0;
};

class GroupControlPageTest : public GroupTest::GroupFixture
{
protected:
    // Sets the tick count the clock starts from, so that a derived fixture can begin close to the
    // 32-bit wrap.
    explicit GroupControlPageTest(std::uint32_t start = 1'000'000) : clock(start) {}

    void SetUp() override
    {
        GroupFixture::SetUp();
        DeviceSelectorVm::ForgetForTesting();
        factory.panelViews = &panelViews;
        Found(0xA1, "FOH Master");
        Found(0xA2, "Booth 1");
        Found(0xA3, "Booth 2");
        Found(0xA4, "Booth 3");
        Found(0xA5, "Booth 4");
        Found(0xA6, "Booth 5");
        Found(0xA7, "Booth 6");
        // This device is found but is of another product. With cTarnA chosen it gets no row, so
        // the page counts 7 devices although 8 were found.
        Found(0xB1, "Other product", GroupTest::cTarnB);
        // As the composer builds it, keeping the view models at hand.
        vms = std::make_shared<Vt::GroupControl::ViewModels::Impl::ViewModelFactory>(factory, discovery,
                                                                                     products);
        auto views = std::make_shared<Vt::GroupControl::Views::ViewFactory>(
            vms, frame, Vt::DevicesControl::PageClock{&clock, clock.TickSource()});
        page.reset(
            views->CreateView(static_cast<std::int32_t>(Vt::GroupControl::ViewModels::ViewType::MainPage)));
        // A failed assertion here makes gtest skip the test body but still run TearDown. It has to
        // come before the first use of Selector(), which dereferences Page() without a check.
        ASSERT_NE(Page(), nullptr);
        page->setPalette(Vt::Controls::Theme::Application().Palette());
        page->resize(1280, 720);
        page->show();
        ASSERT_NE(Selector(), nullptr);
        // Picks the product by its data, so the order of the list does not matter. The tests need
        // this selection, since the rows they click belong to cTarnA devices.
        Selector()->ProductList()->setCurrentIndex(
            Selector()->ProductList()->findData(QVariant::fromValue(cTarnA)));
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the widgets go before the view models they show, and those
        // before the base fixture takes down what they were built on.
        page.reset();
        vms.reset();
        GroupFixture::TearDown();
    }

    MainPage* Page() const { return dynamic_cast<MainPage*>(page.get()); }
    // Like MasterDevice below, this gives null when the view is of another type, but it needs
    // Page() itself to be non-null.
    DeviceSelector* Selector() const { return dynamic_cast<DeviceSelector*>(Page()->PaneView()); }
    MasterDevice* Master() const { return dynamic_cast<MasterDevice*>(Page()->MasterView()); }
    DeviceRow* RowOf(std::uint64_t danteId) const { return Selector()->RowOf(danteId); }

    // Sends a mouse click to the widget, so it takes the same path as a user's click, then lets
    // queued events run so the caller can check the result at once. The assertion leaves this
    // helper but not the calling test.
    void Click(QAbstractButton* button)
    {
        ASSERT_NE(button, nullptr);
        // A check box or radio button can be wider than its indicator and label, and a click in
        // the empty part does nothing. These are therefore hit 8 pixels from the left, and other
        // buttons in the middle.
        const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          indicator ? QPoint(8, button->height() / 2) : button->rect().center());
        QCoreApplication::processEvents();
    }

    Platform::ManualClock clock;
    PanelViews panelViews;
    TestSupport::RecordingMainFrame frame{Vt::Common::AppPageType::GroupControl};
    // Declared after the clock, panel factory and frame that it uses, so it would be destroyed
    // before them even if TearDown had not reset it.
    std::unique_ptr<QWidget> page;
};

TEST_F(GroupControlPageTest, TheEmptyMasterTextMakesWayForTheMastersPanelAndComesBack)
{
    auto* text = qobject_cast<QLabel*>(Master()->Content());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(),
              QStringLiteral("Select a device to use as the settings master, then\nselect the devices "
                             "that should be updated from it."));
    EXPECT_EQ(Selector()->CountText()->text(), QStringLiteral("7 devices"));
    EXPECT_EQ(RowOf(0xB1), nullptr);
    // The text contains a line break, so a label lower than two lines would cut it off.
    EXPECT_GE(text->height(), 2 * text->fontMetrics().lineSpacing());
    TestSupport::GrabAt(*page, 1.0, QStringLiteral("GroupControlEmpty"));
    TestSupport::GrabAt(*page, 2.0, QStringLiteral("GroupControlEmpty"));

    Click(RowOf(0xA1)->MasterButton());
    EXPECT_NE(dynamic_cast<StandInPanel*>(Master()->Content()), nullptr);
    EXPECT_TRUE(RowOf(0xA1)->MasterButton()->isChecked());
    // The master cannot be updated from itself, so its slave box is disabled while it holds that
    // role. Line by line below, the bold name marks the master's row alone among the two checked.
    EXPECT_FALSE(RowOf(0xA1)->SlaveBox()->isEnabled());
    EXPECT_TRUE(RowOf(0xA1)->NameText()->font().bold());
    EXPECT_FALSE(RowOf(0xA2)->NameText()->font().bold());

    // The master's own button again changes nothing.
    Click(RowOf(0xA1)->MasterButton());
    EXPECT_TRUE(RowOf(0xA1)->MasterButton()->isChecked());
    EXPECT_NE(dynamic_cast<StandInPanel*>(Master()->Content()), nullptr);

    // Choosing another master moves the role: A1 loses its tick and can be a slave again, while a
    // panel stays in the master area.
    Click(RowOf(0xA2)->MasterButton());
    EXPECT_FALSE(RowOf(0xA1)->MasterButton()->isChecked());
    EXPECT_TRUE(RowOf(0xA1)->SlaveBox()->isEnabled());
    EXPECT_NE(dynamic_cast<StandInPanel*>(Master()->Content()), nullptr);

    // Deselects the master through its descriptor and not through the page, so the page has to
    // follow a change it did not start. The reference cast throws if the descriptor is not the
    // fake one.
    dynamic_cast<TestSupport::FakeDeviceDescriptor&>(*Manager().MasterController()->DeviceDescriptor())
        .Deselect();
    // StandInPanel is itself a QLabel, so this check would pass for the panel too. The next one
    // shows that the panel has gone.
    EXPECT_NE(qobject_cast<QLabel*>(Master()->Content()), nullptr);
    EXPECT_EQ(dynamic_cast<StandInPanel*>(Master()->Content()), nullptr);
}

TEST_F(GroupControlPageTest, TheUpdateButtonNeedsAMasterAndASlaveAndTheStatusCounts)
{
    QPushButton* update = Selector()->UpdateButton();
    EXPECT_FALSE(update->isEnabled());
    EXPECT_EQ(Selector()->StatusText()->text(), QStringLiteral("0 selected"));
    // A slave without a master is counted in the status but is not enough to enable the button.
    Click(RowOf(0xA2)->SlaveBox());
    EXPECT_FALSE(update->isEnabled());
    EXPECT_EQ(Selector()->StatusText()->text(), QStringLiteral("1 selected"));
    Click(RowOf(0xA1)->MasterButton());
    EXPECT_TRUE(update->isEnabled());

    Click(RowOf(0xA3)->SlaveBox());
    Click(update);
    EXPECT_TRUE(update->isEnabled()); // it stays enabled while the run goes on
    // One run ends well and one fails. Both slaves stay selected and the success alone is counted,
    // which gives 2 selected and 1 updated.
    DeviceOf(0xA2).EndApply(true);
    DeviceOf(0xA3).EndApply(false);
    EXPECT_EQ(Selector()->StatusText()->text(), QStringLiteral("2 selected, 1 updated"));
    EXPECT_TRUE(RowOf(0xA2)->UpdateIcon()->isVisible());

    // A slave ticked as master first stops being a slave.
    Click(RowOf(0xA2)->MasterButton());
    EXPECT_FALSE(RowOf(0xA2)->SlaveBox()->isChecked());
    EXPECT_FALSE(RowOf(0xA2)->SlaveBox()->isEnabled());
    // A2 was the slave that had been updated. With it gone, A3 remains, whose run failed, so the
    // status drops the updated part and does not say 0 updated.
    EXPECT_EQ(Selector()->StatusText()->text(), QStringLiteral("1 selected"));

    Click(Selector()->CloseAllButton());
    EXPECT_FALSE(update->isEnabled());
    Click(Selector()->OpenAllButton());
    // Seven devices are listed and six get selected: A2 is still the master after the slaves were
    // closed, and it is left out.
    EXPECT_EQ(Selector()->StatusText()->text(), QStringLiteral("6 selected"));
}

TEST_F(GroupControlPageTest, TheRowsShowEachStateAndThePageIsGrabbed)
{
    Click(RowOf(0xA1)->MasterButton());
    for (std::uint64_t id = 0xA2; id <= 0xA7; ++id)
        Click(RowOf(id)->SlaveBox());
    Click(Selector()->UpdateButton());
    DeviceOf(0xA2).EndApply(true);
    // A3 is the one failure among the six slaves, hence the 5 updated expected below and the
    // warning sign in its row.
    DeviceOf(0xA3).EndApply(false);
    DeviceOf(0xA4).EndApply(true);
    DeviceOf(0xA5).EndApply(true);
    DeviceOf(0xA6).EndApply(true);
    DeviceOf(0xA7).EndApply(true);
    // A2 and A7 are not in this table and keep the connection state the fixture gave them.
    const std::pair<std::uint64_t, ConnectionState> states[] = {
        {0xA3, ConnectionState::Connected},
        {0xA4, ConnectionState::Locked},
        {0xA5, ConnectionState::BadPassword},
        {0xA6, ConnectionState::Disconnected},
    };
    for (const auto& [id, state] : states)
    {
        // The state is set before the event is raised, so that whoever handles the event reads the
        // new value.
        DeviceOf(id).connectionState = state;
        DeviceOf(id).Raise(DeviceEvents::Connection);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Selector()->StatusText()->text(), QStringLiteral("6 selected, 5 updated"));
    EXPECT_EQ(RowOf(0xA2)->StateIcon()->text(), QString::fromUtf8("\u25CF"));
    EXPECT_EQ(RowOf(0xA4)->StateIcon()->text(), QString::fromUtf8("\u2298"));
    EXPECT_EQ(RowOf(0xA3)->UpdateIcon()->text(), QString::fromUtf8("\u26A0"));
    // The master's row shows neither icon, even though its device is in use.
    EXPECT_FALSE(RowOf(0xA1)->StateIcon()->isVisible());
    EXPECT_FALSE(RowOf(0xA1)->UpdateIcon()->isVisible());
    // Every glyph is in the font the rows draw with.
    const QFontMetrics metrics(RowOf(0xA2)->StateIcon()->font());
    // Taking at(0) is enough because each of these characters is a single UTF-16 unit. A glyph the
    // font lacks would be drawn from another font or as a box.
    for (const char* glyph : {"\u2715", "\u2026", "\u2731", "\u2298", "\u25CF", "\u26A0", "\u2714"})
        EXPECT_TRUE(metrics.inFont(QString::fromUtf8(glyph).at(0)))
            << std::hex << static_cast<int>(QString::fromUtf8(glyph).at(0).unicode());

    TestSupport::GrabAt(*page, 1.0, QStringLiteral("GroupControlPage"));
    // The page was sized 1280 by 720 in SetUp, so a grab at scale 2 has twice that in each
    // direction.
    EXPECT_EQ(TestSupport::GrabAt(*page, 2.0, QStringLiteral("GroupControlPage")).size(), QSize(2560, 1440));
}

TEST_F(GroupControlPageTest, ThePagePollsOnItsFirstTickThenAboutOnceASecondAndUpdatesThePanelOnEveryTick)
{
    Click(RowOf(0xA1)->MasterButton());
    Click(RowOf(0xA2)->SlaveBox());
    // Drops what was recorded during set-up and the two clicks, so that the comparison below sees
    // the poll alone.
    discovery.calls.clear();
    clock.Advance(100);
    ASSERT_EQ(discovery.calls, (std::vector<std::string>{"refresh 1000100"}));
    // The slave is polled with the same tick value as the discovery refresh: the start of 1000000
    // plus 100.
    EXPECT_EQ(DeviceOf(0xA2).polls, std::vector<std::uint32_t>{1'000'100});
    // The clock now stands 3000 ms after the start. That is 30 ticks of 100 ms with one panel
    // update each, but three refreshes, as a fourth would be due three seconds after 1000100, past
    // the end at 1003000.
    clock.Advance(2900);
    EXPECT_EQ(discovery.calls.size(), 3u);
    EXPECT_EQ(panelViews.updates, 30);
}

// Starts the clock at 0xFFFFFC00, which is 1024 ms below 2 to the power of 32, so the count wraps
// early in the second second of the test.
struct WrappingPageTest : GroupControlPageTest
{
    WrappingPageTest() : GroupControlPageTest(0xFFFF'FC00u) {}
};

TEST_F(WrappingPageTest, ATickCountThatWrapsPast2To32StillPolls)
{
    clock.Advance(6000);
    std::size_t refreshes = 0;
    // The list is not cleared in this test, so calls other than refreshes are left out by their
    // prefix.
    for (const std::string& call : discovery.calls)
        refreshes += call.rfind("refresh ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(refreshes, 6u);
    // The last one came after the wrap.
    const std::string last = discovery.calls.back();
    // The number after the space is the tick of the refresh. After the wrap it is a few thousand,
    // whereas a tick from before the wrap would be above four billion.
    EXPECT_LT(std::stoul(last.substr(last.find(' ') + 1)), 0x1'0000ul);
}

TEST_F(GroupControlPageTest, LeavingThroughThePagesButtonClosesEveryDeviceFirstAndMinimisingDoesNot)
{
    Click(RowOf(0xA1)->MasterButton());
    Click(RowOf(0xA2)->SlaveBox());
    EXPECT_TRUE(Page()->IsRunning());
    // What the window system sends when the window is minimised.
    QHideEvent minimised;
    // The flag is what tells a hide by the window system from a hide by the program. Below, the
    // call goes through QObject because event() is public there and protected in QWidget; being
    // virtual, it still reaches the page.
    QSpontaneKeyEvent::setSpontaneous(&minimised);
    // Handed over directly: sendEvent would clear the flag.
    static_cast<QObject*>(page.get())->event(&minimised);
    EXPECT_TRUE(Page()->IsRunning());
    EXPECT_TRUE(Manager().IsMasterOpen());

    Click(Page()->DevicesButton());
    // The button asks the frame for view 0 once. The checks that follow show that leaving also
    // ends the polling and closes both the master and the slave.
    EXPECT_EQ(frame.targets, std::vector<std::int32_t>{0});
    EXPECT_FALSE(Page()->IsRunning());
    EXPECT_FALSE(Manager().IsMasterOpen());
    EXPECT_EQ(Manager().NumSelectedSlaves(), 0u);
    EXPECT_FALSE(DeviceOf(0xA2).running);
    // Deactivation is the last call discovery receives, so no refresh comes after it.
    EXPECT_EQ(discovery.calls.back(), "deactivate");
}

} // namespace
