// Group control of each product the group page serves, end to end on loopback: the program's
// composition in static-only discovery with three simulated units of the product (each running
// that model's test firmware) and one TarnB, the only unit of its product. The TarnB alone
// lists one row and no "all slaves" panel; the product's three list it. One unit is the master,
// the two others its slaves: an update reaches both with the master's own preset, and the page
// says so.
#include "devices/compactunits/CompactFirmware.h"
#include "devices/corlaspeakers/SpeakerFirmware.h"
#include "platform/ApplicationData.h"
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/StackPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceManagerVm.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/groupcontrol/views/DeviceRow.h"
#include "vt/groupcontrol/views/DeviceSelector.h"
#include "vt/groupcontrol/views/MainPage.h"
#include "vt/groupcontrol/views/MasterDevice.h"
#include "vt/products/ProductIds.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>

#include "ComposedWindowFixture.h"
#include "StaticIpLoopback.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using TestSupport::AddressOf;
using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;
using TestSupport::WaitFor;
using Vt::GroupControl::Models::SlaveUpdateState;
using Vt::Products::ProductIds;

// A product of the group page: how its units are simulated.
struct ProductCase
{
    const char* name;
    std::uint32_t productId;
    std::function<void(SimulatedDeviceConfig&)> configure;
    std::function<std::shared_ptr<TestSupport::IFirmwareModel>()> firmware; // none: the framework's
};

void PrintTo(const ProductCase& c, std::ostream* out)
{
    *out << c.name;
}

void TarnUnit(SimulatedDeviceConfig& config)
{
    config.statusBlockSize = 12; // two meters, two gains, the mode word
}

std::function<void(SimulatedDeviceConfig&)> CompactUnit(std::uint32_t numDeviceReports)
{
    return [numDeviceReports](SimulatedDeviceConfig& config)
    {
        config.numDeviceReports = numDeviceReports;
        config.statusBlockSize = 24;
        config.numRxChannels = 8;
        config.numTxChannels = 8;
        config.firmwareVersion = 0x100A; // current: an older one has the panel ask for an update
    };
}

void Speaker(SimulatedDeviceConfig& config)
{
    config.numDeviceReports = 1;
    config.statusBlockSize = 12;
    config.numRxChannels = 4;
    config.numTxChannels = 0;
    config.maxUniPayload = 484;
    config.partSize = 480;
}

const ProductCase cTarnA{"TarnA", ProductIds::TarnA, TarnUnit, nullptr};
const ProductCase cTarnB{"TarnB", ProductIds::TarnB, TarnUnit, nullptr};
const ProductCase cVennic{"Vennic", ProductIds::Vennic, CompactUnit(2),
                          [] { return std::make_shared<CompactTests::VennicFirmware>(); }};
const ProductCase cBrennic{"Brennic", ProductIds::Brennic, CompactUnit(3),
                           [] { return std::make_shared<CompactTests::BrennicFirmware>(); }};
const ProductCase cCorla{"Corla", ProductIds::Corla, Speaker,
                         [] { return std::make_shared<CorlaTests::CorlaFirmware>(); }};
const ProductCase cCorlaB{"CorlaB", ProductIds::CorlaB, Speaker,
                          [] { return std::make_shared<CorlaTests::CorlaBFirmware>(); }};

SimulatedDeviceConfig Unit(const ProductCase& product, std::uint64_t danteId, const std::string& name)
{
    SimulatedDeviceConfig config;
    config.productId = static_cast<std::uint16_t>(product.productId);
    config.danteId = danteId;
    config.friendlyName = name;
    config.hostName = "unit-" + std::to_string(danteId);
    config.statusIntervalMs = 100; // as a real device sends status, to every controller it heard
    product.configure(config);
    return config;
}

void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      indicator ? QPoint(8, button->height() / 2) : button->rect().center());
    QCoreApplication::processEvents();
}

class GroupControlProductsTest : public TestSupport::ComposedWindowFixture,
                                 public ::testing::WithParamInterface<ProductCase>
{
protected:
    void SetUp() override
    {
        Vt::GroupControl::ViewModels::Impl::DeviceSelectorVm::ForgetForTesting();
        for (SimulatedDevice* unit : {&master, &slave1, &slave2})
        {
            if (GetParam().firmware)
                unit->SetFirmwareModel(GetParam().firmware());
        }
        TestSupport::PrepareStaticIpLoopback(temp.Path(), *settings, *interfaces);
        Compose(qtTimers, [this](ToberController::CompositionOptions& options)
                { options.interfaceSource = interfaces; });
    }
    void TearDown() override
    {
        ComposedWindowFixture::TearDown();
        Vt::GroupControl::ViewModels::Impl::DeviceSelectorVm::ForgetForTesting();
    }

    Vt::GroupControl::Views::MainPage* GroupPage() const
    {
        return dynamic_cast<Vt::GroupControl::Views::MainPage*>(window.Frame()->Page());
    }
    Vt::GroupControl::ViewModels::Impl::DeviceManagerVm& Manager() const
    {
        return dynamic_cast<Vt::GroupControl::ViewModels::Impl::DeviceManagerVm&>(
            selector->DeviceManagerVm());
    }

    // Lists the four units on the devices page and goes to the group control page by clicks.
    void OpenGroupPage()
    {
        auto& discovery = *composition->discoveryVm;
        for (const SimulatedDevice* device : {&master, &slave1, &slave2, &other})
        {
            auto added = discovery.StaticIpListVm().Add(AddressOf(*device));
            ASSERT_TRUE(WaitFor([&] { return added.IsCompleted(); }));
            ASSERT_TRUE(added.Result());
        }
        window.resize(1280, 720);
        window.show();
        Click(Page()->PanelButton());
        auto* devicesSelector = dynamic_cast<Vt::DevicesControl::Views::DeviceSelector*>(Page()->PaneView());
        ASSERT_NE(devicesSelector, nullptr);
        Click(devicesSelector->RefreshButton());
        ASSERT_TRUE(WaitFor([&] { return discovery.FilteredDevices().Count() == 4; }));
        Click(Page()->GroupControlButton());
        ASSERT_TRUE(WaitFor([&] { return GroupPage() != nullptr && GroupPage()->IsRunning(); }));
        selector = dynamic_cast<Vt::GroupControl::Views::DeviceSelector*>(GroupPage()->PaneView());
        ASSERT_NE(selector, nullptr);
    }

    // Chooses the product in the page's list as a user does, and waits for its rows.
    void ChooseProduct(std::uint32_t productId, int rows)
    {
        QComboBox* products = selector->ProductList();
        QTest::mouseClick(products, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return products->view()->isVisible(); }));
        const int index = products->findData(QVariant::fromValue(productId));
        ASSERT_GE(index, 0) << "no entry for product " << productId;
        const QModelIndex entry = products->model()->index(index, 0);
        products->view()->scrollTo(entry);
        // The pointer comes to the entry from another one, as a user's does: the platform drops
        // a move to where the pointer already is.
        const QModelIndex another = products->model()->index(index == 0 ? 1 : 0, 0);
        QTest::mouseMove(products->view()->viewport(), products->view()->visualRect(another).center());
        QTest::mouseMove(products->view()->viewport(), products->view()->visualRect(entry).center());
        QTest::mouseClick(products->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          products->view()->visualRect(entry).center());
        ASSERT_TRUE(WaitFor([&] { return !products->view()->isVisible(); }));
        ASSERT_EQ(products->currentData().toUInt(), productId);
        ASSERT_TRUE(WaitFor([&] { return selector->Rows().ChildCount() == rows; }))
            << products->currentText().toStdString() << ": " << selector->Rows().ChildCount() << " rows";
    }

    // The master's settings as a preset serialised now; none while it can make none.
    std::optional<std::vector<std::uint8_t>> MasterSettings() const
    {
        const auto preset = Manager().MasterController()->GetPreset("_M_");
        return preset ? preset->GetSelectedParts(0xFFFFFFFFu, 0) : std::nullopt;
    }

    SlaveUpdateState UpdateOf(std::uint64_t id) const
    {
        return selector->RowOf(id)->ViewModel()->SlaveUpdateState();
    }

    Vt::GroupControl::Views::DeviceSelector* selector = nullptr;
    SimulatedDevice master{Unit(GetParam(), 0xA1, "FOH Master")};
    SimulatedDevice slave1{Unit(GetParam(), 0xA2, "Booth 1")};
    SimulatedDevice slave2{Unit(GetParam(), 0xA3, "Booth 2")};
    SimulatedDevice other{Unit(cTarnB, 0xB1, "Other product")};
    std::shared_ptr<TestSupport::FakeInterfaceSource> interfaces =
        std::make_shared<TestSupport::FakeInterfaceSource>();
};

TEST_P(GroupControlProductsTest, TheMastersPresetReachesBothSlavesOfItsProduct)
{
    ASSERT_NO_FATAL_FAILURE(OpenGroupPage());

    // The TarnB is alone of its product: one row, and no panel for several.
    ASSERT_NO_FATAL_FAILURE(ChooseProduct(ProductIds::TarnB, 1));
    EXPECT_EQ(selector->CountText()->text(), QStringLiteral("1 device"));
    EXPECT_FALSE(selector->AllRowsPanel()->isVisible());

    ASSERT_NO_FATAL_FAILURE(ChooseProduct(GetParam().productId, 3));
    EXPECT_EQ(selector->CountText()->text(), QStringLiteral("3 devices"));
    EXPECT_TRUE(selector->AllRowsPanel()->isVisible());
    EXPECT_EQ(selector->RowOf(0xB1), nullptr);

    Click(selector->RowOf(0xA1)->MasterButton());
    auto* masterArea = dynamic_cast<Vt::GroupControl::Views::MasterDevice*>(GroupPage()->MasterView());
    ASSERT_NE(masterArea, nullptr);
    ASSERT_TRUE(WaitFor(
        [&] { return qobject_cast<Vt::Device::Views::DevicePanel*>(masterArea->Content()) != nullptr; }));
    Click(selector->RowOf(0xA2)->SlaveBox());
    Click(selector->RowOf(0xA3)->SlaveBox());
    ASSERT_TRUE(master.WaitForController());
    EXPECT_EQ(selector->StatusText()->text(), QStringLiteral("2 selected"));

    // Once the master's reports are in, its preset is what the slaves must get.
    ASSERT_TRUE(WaitFor([&] { return Manager().MasterController()->IsStateRead(); }));
    const auto expected = MasterSettings();
    ASSERT_TRUE(expected.has_value());
    Click(selector->UpdateButton());
    ASSERT_TRUE(WaitFor(
        [&] { return UpdateOf(0xA2) == SlaveUpdateState::Ok && UpdateOf(0xA3) == SlaveUpdateState::Ok; }))
        << static_cast<int>(UpdateOf(0xA2)) << " " << static_cast<int>(UpdateOf(0xA3));
    ASSERT_TRUE(
        WaitFor([&] { return selector->StatusText()->text() == QStringLiteral("2 selected, 2 updated"); }))
        << selector->StatusText()->text().toStdString();
    for (const SimulatedDevice* slave : {&slave1, &slave2})
    {
        ASSERT_EQ(slave->Presets().size(), 1u);
        EXPECT_EQ(slave->Presets()[0], *expected);
    }
    EXPECT_TRUE(master.Presets().empty());
    EXPECT_TRUE(other.Presets().empty());
}

INSTANTIATE_TEST_SUITE_P(Products, GroupControlProductsTest,
                         ::testing::Values(cTarnA, cVennic, cBrennic, cCorla, cCorlaB),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
