// The main frame over its view model: the page follows the page type, the log pane opens and
// closes once per change with the same lines, and the title shows the version.
#include "app/views/MainFrame.h"
#include "app/core/viewmodels/impl/MainFrameVm.h"
#include "app/views/AppTitleBar.h"
#include "app/views/LogViewer.h"
#include "app/views/ShellResources.h"
#include "app/views/ViewFactory.h"
#include "platform/AppVersion.h"
#include "support/MemorySettings.h"
#include "support/StubProductManager.h"
#include "vt/common/viewmodels/impl/LogViewerVm.h"
#include "vt/controls/Theme.h"

#include "support/Grab.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{

using ToberController::ViewModels::Impl::MainFrameVm;
using ToberController::Views::LogViewer;
using ToberController::Views::MainFrame;
using Vt::Common::AppPageType;

// Holds the view models by value and hands out references to them, so a test that drives
// m_mainFrameVm or m_log acts on the very objects the frame is bound to. The three getters that
// throw turn an unexpected request into a test failure instead of a null reference.
class StubViewModelFactory : public ToberController::ViewModels::IViewModelFactory
{
public:
    ToberController::ViewModels::Impl::MainFrameVm& MainFrameVm() const override { return m_mainFrameVm; }
    Vt::Lib::ILogViewerVm& LogViewerVm() const override { return m_log; }
    Vt::Products::IProductManager& ProductManager() const override { return m_products; }
    // The frame's pages are the test's own: these are never asked for.
    Vt::Device::Models::IPresetManager& PresetManager() const override
    {
        throw std::logic_error("no presets");
    }
    Vt::Discovery::ViewModels::IDiscoveryVm& DiscoveryVm() const override
    {
        throw std::logic_error("no discovery");
    }
    Vt::Device::Controllers::IDeviceFactory& ControllerFactory() const override
    {
        throw std::logic_error("no devices");
    }
    const Vt::DevicesControl::PageClock& Clock() const override { return m_clock; }
    const Vt::Device::Controllers::ModuleContext& ModuleContext() const override { return m_context; }
    Vt::Device::Controllers::ModuleContext m_context;
    Vt::DevicesControl::PageClock m_clock;

    // These three are mutable because the factory's getters are const yet return non-const
    // references to them.
    mutable ToberController::ViewModels::Impl::MainFrameVm m_mainFrameVm;
    mutable Vt::Common::ViewModels::Impl::LogViewerVm m_log{2000, [] { return 0u; }};
    mutable TestSupport::StubProductManager m_products;
};

// Pages are labels naming their page type, counted as they are built.
class PageFactory : public ToberController::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    using ViewFactory::ViewFactory;
    // Declaring this override would hide the base's other CreateView overloads, hence the using
    // declaration above. The label is returned without a parent: whoever puts it into a widget
    // tree owns it.
    QWidget* CreateView(std::int32_t viewType, Vt::Lib::INotifyPropertyChanged*) override
    {
        // Comparing this count before and after a step tells a rebuilt page from a reused one,
        // which the object name alone can't do when the page type is the same.
        ++built;
        auto* page = new QLabel(QStringLiteral("page %1").arg(viewType));
        page->setObjectName(QStringLiteral("page%1").arg(viewType));
        return page;
    }
    int built = 0;
};

// Members are initialised in declaration order, and setter is constructed from the other two, so
// it has to stay last.
struct SettingsHolder
{
    std::shared_ptr<Platform::MemorySettings> container = std::make_shared<Platform::MemorySettings>();
    Vt::Lib::AppSettings::ChangedEvent changed;
    Vt::Lib::AppSettings::ISetter setter{container, changed};
};

// The member order matters: the view factory needs the view models and the settings, and the frame
// comes from the view factory. Destruction runs the other way, so the frame goes while everything
// it was built on still exists.
class MainFrameTest : public ::testing::Test
{
protected:
    MainFrameTest()
    {
        // The members, the frame among them, are already constructed when this body runs. The
        // palette is therefore handed to the frame explicitly after the shell's resources have
        // joined the application-wide theme.
        ToberController::Views::ShellResources::AddTo(Vt::Controls::Theme::Application());
        frame->setPalette(Vt::Controls::Theme::Application().Palette());
    }

    void Navigate(AppPageType where)
    {
        // Callers read the page straight after this returns, so the result of the navigation is
        // taken here and not dropped.
        vmFactory.m_mainFrameVm.NavigateTo(static_cast<std::int32_t>(where)).Result();
    }

    SettingsHolder settingsHolder;
    StubViewModelFactory vmFactory;
    PageFactory factory{vmFactory, settingsHolder.setter};
    std::unique_ptr<MainFrame> frame{factory.CreateMainFrame()};
};

TEST_F(MainFrameTest, ThePageIsBuiltWhenTheFrameIsLoadedAndAnewOnEveryNavigation)
{
    EXPECT_EQ(factory.built, 0);
    frame->Load();
    // The second Load must change nothing: the count below is 1, not 2.
    frame->Load();
    ASSERT_EQ(factory.built, 1);
    EXPECT_EQ(frame->Page()->objectName(), QStringLiteral("page0"));

    QPointer<QWidget> first = frame->Page();
    Navigate(AppPageType::GroupControl);
    EXPECT_EQ(factory.built, 2);
    EXPECT_EQ(frame->Page()->objectName(), QStringLiteral("page1"));
    // The new page takes the old one's slot at index 0, which keeps it above a log pane, whose
    // place is index 1.
    EXPECT_EQ(frame->Grid()->indexOf(frame->Page()), 0);
    EXPECT_EQ(frame->Grid()->indexOf(first), -1);
    // No event loop runs in the test, so a widget given to deleteLater lives on until its
    // DeferredDelete event is delivered by hand. Only then does the QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST_F(MainFrameTest, TheLogPaneOpensOnceAndClosesOnce)
{
    // The splitter's sizes are read below, and they are real pixel heights only once the frame is
    // laid out and shown.
    frame->resize(1280, 720);
    frame->show();
    MainFrameVm& vm = vmFactory.m_mainFrameVm;
    EXPECT_EQ(frame->LogPane(), nullptr);

    vm.SetShowLogPane(true);
    LogViewer* pane = frame->LogPane();
    ASSERT_NE(pane, nullptr);
    // Announces the property again without a change. The frame must keep the same pane and not add
    // a second one, so the splitter still counts two widgets.
    vm.NotifyChanged("ShowLogPane");
    EXPECT_EQ(frame->LogPane(), pane);
    EXPECT_EQ(frame->Grid()->count(), 2);
    EXPECT_EQ(frame->Grid()->handleWidth(), MainFrame::cSplitterHeight);
    EXPECT_EQ(frame->Grid()->sizes().at(1), MainFrame::cLogPaneHeight);

    vm.SetShowLogPane(false);
    EXPECT_EQ(frame->LogPane(), nullptr);
    EXPECT_EQ(frame->Grid()->count(), 1);
    // The same repeat for the closed state: a second close must not take the page out of the
    // splitter.
    vm.NotifyChanged("ShowLogPane");
    EXPECT_EQ(frame->Grid()->count(), 1);
}

TEST_F(MainFrameTest, AReopenedLogPaneShowsTheSameLinesScrolledToTheLast)
{
    frame->resize(1280, 720);
    frame->show();
    // The lines are logged before any pane exists, so they have to come from the view model. The
    // pane is then opened, closed and opened again: 50 rows show that nothing was lost and nothing
    // was added twice.
    for (int i = 0; i < 50; ++i)
        vmFactory.m_log.Add("line " + std::to_string(i));
    vmFactory.m_mainFrameVm.SetShowLogPane(true);
    vmFactory.m_mainFrameVm.SetShowLogPane(false);
    vmFactory.m_mainFrameVm.SetShowLogPane(true);
    QListView* list = frame->LogPane()->List();
    ASSERT_EQ(list->model()->rowCount(), 50);
    QCoreApplication::processEvents();
    const QModelIndex last = list->model()->index(49, 0);
    // visualRect is in viewport coordinates, so an intersection means that at least part of row
    // 49, the last of 50, is on screen.
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(last)));
}

TEST_F(MainFrameTest, LinesLoggedWhileTheLogIsSwitchedOffNeverAppear)
{
    vmFactory.m_mainFrameVm.SetShowLogPane(true);
    frame->show();
    LogViewer* pane = frame->LogPane();
    ASSERT_NE(pane, nullptr);
    vmFactory.m_log.Add("before");
    // Unticking the box has to reach the view model, not just the pane: a line added now is
    // dropped when it is logged. Ticking it again brings nothing back, so two of the three lines
    // remain.
    pane->EnableBox()->setChecked(false);
    EXPECT_FALSE(vmFactory.m_log.IsEnabled());
    vmFactory.m_log.Add("while off");
    pane->EnableBox()->setChecked(true);
    vmFactory.m_log.Add("after");
    ASSERT_EQ(pane->List()->model()->rowCount(), 2);
    // Compares only the end of the row, so whatever the log puts in front of the message doesn't
    // matter here.
    EXPECT_TRUE(pane->List()->model()->index(0, 0).data().toString().endsWith(QStringLiteral("before")));
    EXPECT_TRUE(pane->List()->model()->index(1, 0).data().toString().endsWith(QStringLiteral("after")));

    QTest::mouseClick(pane->ClearButton(), Qt::LeftButton);
    EXPECT_EQ(pane->List()->model()->rowCount(), 0);
}

TEST(AppTitleBar, ShowsMajorMinorAndBuildButNotTheRevision)
{
    EXPECT_EQ(ToberController::Views::AppTitleBar::TitleText(2, 0, 0),
              QStringLiteral("Vantrel Controller v2.0.0"));
    ToberController::Views::AppTitleBar bar;
    // The fixed 2.0.0 above pins the format; here the expected text is built from the version
    // constants, so a new version number doesn't break the test.
    EXPECT_EQ(bar.Text(), QStringLiteral("Vantrel Controller v%1.%2.%3")
                              .arg(Platform::AppVersion::cMajor)
                              .arg(Platform::AppVersion::cMinor)
                              .arg(Platform::AppVersion::cBuild));
}

TEST_F(MainFrameTest, LooksRightAt1280x720AndAt200Percent)
{
    frame->resize(1280, 720);
    frame->show();
    for (int i = 0; i < 8; ++i)
        vmFactory.m_log.Add("Found device " + std::to_string(i));
    vmFactory.m_mainFrameVm.SetShowLogPane(true);
    QCoreApplication::processEvents();
    const QImage normal = TestSupport::GrabAt(*frame, 1.0, QStringLiteral("MainFrame"));
    const QImage doubled = TestSupport::GrabAt(*frame, 2.0, QStringLiteral("MainFrame"));
    EXPECT_EQ(normal.size(), QSize(1280, 720));
    EXPECT_EQ(doubled.size(), QSize(2560, 1440));
    // The log pane keeps its height under the page.
    EXPECT_EQ(frame->LogPane()->height(), MainFrame::cLogPaneHeight);
}

} // namespace
