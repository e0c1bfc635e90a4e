// The maintenance page over the real run: its view models, the real updater and product manager
// reading a local HTTP server on 127.0.0.1, fake updater devices. What a chosen device's panel
// says for each connection, that nothing can be chosen or unchosen while the chosen devices are
// connected, and that "Cancel" ends a directory download that never answers at once: before the
// page's clock moves and long before the HTTP time-out.
#include "platform/HttpClient.h"
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeDiscoveryVm.h"
#include "support/FakeUpdaterDevice.h"
#include "support/LocalHttpServer.h"
#include "support/ManualClock.h"
#include "support/RecordingMainFrame.h"
#include "support/UiThreadFixture.h"
#include "vt/common/AppPageType.h"
#include "vt/products/ProductManager.h"
#include "vt/updater/models/impl/Updater.h"
#include "vt/updater/viewmodels/ViewType.h"
#include "vt/updater/viewmodels/impl/ViewModelFactory.h"
#include "vt/updater/views/Device.h"
#include "vt/updater/views/DeviceSelector.h"
#include "vt/updater/views/MainPage.h"
#include "vt/updater/views/SelectedDevices.h"
#include "vt/updater/views/ViewFactory.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "UpdaterPageParts.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
using TestSupport::FakeUpdaterDevice;
using TestSupport::LocalHttpServer;
using Vt::Device::Models::ConnectionState;
using Vt::Updater::Views::DeviceListModel;

constexpr const char* cDir = "/fw/updater/dir.txt";

class UpdateableEntry final : public TestSupport::FakeDeviceDescriptor
{
public:
    UpdateableEntry(std::uint64_t danteId, std::string name) : FakeDeviceDescriptor(danteId, std::move(name))
    {
        m_isFake = false; // a real unit: a demonstration device cannot be chosen
        m_unicastEp0 = Vt::Common::Endpoint(0x0A01A8C0, 41161);
    }
    bool IsDfuUpdateable() const override { return true; }
};

class MaintenanceStatesTest : public TestSupport::UiThreadFixture
{
protected:
    void SetUp() override
    {
        UiThreadFixture::SetUp();
        m_server.SetRoute(cDir, LocalHttpServer::Answer("b1:1:1.0.0:tarnb.dfu\n"));
        // A time-out far beyond any wait of this test: only a cancel ends a download early.
        m_products = std::make_shared<Vt::Products::ProductManager>(
            m_server.BaseUrl() + "fw", std::make_shared<Platform::HttpClient>(600s), m_clock);
        m_products->FetchProductInfos();
        ASSERT_TRUE(m_dispatcher->RunUntil([&] { return m_products->HasInfos(); }, 10s));
        m_updater = std::make_unique<Vt::Updater::Models::Impl::Updater>(m_products);
        m_vms = std::make_unique<Vt::Updater::ViewModels::Impl::ViewModelFactory>(m_devices, m_discovery,
                                                                                  *m_products, *m_updater);
        m_discovery.Found(m_left, 177);
        m_discovery.Found(m_right, 177);
        auto views = std::make_shared<Vt::Updater::Views::ViewFactory>(
            *m_vms, m_frame, Vt::DevicesControl::PageClock{&m_clock, m_clock.TickSource()}, nullptr);
        m_page.reset(
            views->CreateView(static_cast<std::int32_t>(Vt::Updater::ViewModels::ViewType::MainPage)));
        ASSERT_NE(Page(), nullptr);
        m_page->resize(900, 560);
        m_page->show();
        Settle();
    }

    void TearDown() override
    {
        m_page.reset();
        m_vms.reset();
        m_updater.reset();
        m_products.reset();
        UiThreadFixture::TearDown();
    }

    void Settle()
    {
        m_dispatcher->RunAll();
        QCoreApplication::processEvents();
    }

    Vt::Updater::Views::MainPage* Page() const { return UpdaterViewTests::MainPageOf(m_page.get()); }
    Vt::Updater::Views::DeviceSelector* Selector() const { return UpdaterViewTests::SelectorOf(Page()); }
    std::vector<Vt::Updater::Views::Device*> Panels() const { return UpdaterViewTests::PanelsOf(Page()); }
    Qt::CheckState RowCheck(int row) const
    {
        QAbstractItemModel* model = Selector()->List()->model();
        return model->data(model->index(row, DeviceListModel::Choice), Qt::CheckStateRole)
            .value<Qt::CheckState>();
    }

    // Clicks the check box of the row as a user would.
    void Tick(int row)
    {
        QTableView* list = Selector()->List();
        const QModelIndex index = list->model()->index(row, DeviceListModel::Choice);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect check =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
        Settle();
    }

    void Click(QPushButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    Platform::ManualClock m_clock{5000};
    LocalHttpServer m_server;
    TestSupport::FakeDiscoveryVm m_discovery;
    std::shared_ptr<UpdateableEntry> m_left = std::make_shared<UpdateableEntry>(1, "Stage Left");
    std::shared_ptr<UpdateableEntry> m_right = std::make_shared<UpdateableEntry>(2, "Stage Right");
    UpdaterViewTests::RecordingDevices m_devices{177};
    TestSupport::RecordingMainFrame m_frame{Vt::Common::AppPageType::Maintenance};
    std::shared_ptr<Vt::Products::ProductManager> m_products;
    std::unique_ptr<Vt::Updater::Models::Impl::Updater> m_updater;
    std::unique_ptr<Vt::Updater::ViewModels::Impl::ViewModelFactory> m_vms;
    std::unique_ptr<QWidget> m_page;
};

TEST_F(MaintenanceStatesTest, EachConnectionOfAChosenDeviceShowsItsOwnText)
{
    Tick(0);
    Click(Page()->CommandButton()); // "Update Selected"
    ASSERT_EQ(Panels().size(), 1u);
    auto& device = *m_devices.made.at(0);
    const struct
    {
        ConnectionState connection;
        const char* text;
    } cases[] = {
        {ConnectionState::Locked, "Locked by another controller"},
        {ConnectionState::Disconnected, "Not connected"},
        {ConnectionState::Connected, "Ready"},
        {ConnectionState::Locked, "Locked by another controller"},
    };
    for (const auto& c : cases)
    {
        device.connectionState = c.connection;
        device.RaiseDeviceEvent(Vt::Device::Models::DeviceEvents::Connection);
        Settle();
        EXPECT_EQ(Panels()[0]->StateText()->text().toStdString(), c.text) << static_cast<int>(c.connection);
    }
}

TEST_F(MaintenanceStatesTest, WhileConnectedNoDeviceIsChosenOrUnchosen)
{
    Tick(0);
    Click(Page()->CommandButton()); // "Update Selected"
    ASSERT_EQ(Page()->CommandButton()->text(), "Start");
    ASSERT_EQ(Panels().size(), 1u);

    // The list's choices reach the page while it shows the connected devices.
    auto& updater = m_vms->UpdaterVm();
    updater.SelectForUpdate(m_right, true);
    updater.SelectForUpdate(m_left, false);
    Settle();
    EXPECT_EQ(m_devices.made.size(), 1u) << "no updater device made while connected";
    EXPECT_FALSE(m_right->IsSelected());
    EXPECT_TRUE(m_left->IsSelected());
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0]->Caption().toString(), "Stage Left");

    // Back in the list, it shows the choice as it was before connecting.
    Click(Page()->CancelButton());
    ASSERT_NE(Selector(), nullptr);
    EXPECT_EQ(RowCheck(0), Qt::Checked);
    EXPECT_EQ(RowCheck(1), Qt::Unchecked);
}

TEST_F(MaintenanceStatesTest, CancelEndsADirectoryDownloadThatNeverAnswersAtOnce)
{
    Tick(0);
    Click(Page()->CommandButton()); // "Update Selected"
    m_server.SetRoute(cDir, LocalHttpServer::Silent());
    const int asked = m_server.RequestCount(cDir);
    Click(Page()->CommandButton()); // "Start": the directory is read again first
    ASSERT_TRUE(m_server.WaitForRequests(cDir, asked + 1, 10s));
    ASSERT_EQ(Page()->CommandButton()->text(), "Cancel");
    const std::uint32_t before = m_clock.TickCount();

    Click(Page()->CommandButton()); // "Cancel"
    EXPECT_EQ(Page()->CommandButton()->text(), "OK");
    // The abandoned download comes back at once: the page's clock stands still meanwhile, and
    // the wait is a small part of the HTTP time-out.
    EXPECT_TRUE(m_dispatcher->RunUntil(
        [&] { return m_log->Contains("Failed to update product directory from Vantrel website"); }, 3s));
    EXPECT_EQ(m_clock.TickCount(), before);
    const auto lines = m_log->Lines();
    const auto cancelled = std::find(lines.begin(), lines.end(), "Update cancelled");
    ASSERT_NE(cancelled, lines.end());
    EXPECT_NE(std::find(cancelled, lines.end(), "Failed to update product directory from Vantrel website"),
              lines.end());
    EXPECT_EQ(m_devices.made.at(0)->arms, 0);
}

} // namespace
