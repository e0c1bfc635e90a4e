// The device selector pane over a discovery list and a real device manager: ticking a box
// opens the device's panel in the devices view and clearing it closes the panel; the box is
// disabled while its device opens; the count, the filters and the closed pane.
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "support/StubProductManager.h"

#include "support/FakeDeviceFactory.h"
#include "support/FakeDiscoveryVm.h"
#include "support/Grab.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/ShownToolTip.h"
#include "vt/controls/StackPanel.h"
#include "vt/devicescontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/products/ProductTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using TestSupport::FakeDeviceDescriptor;
using Vt::DevicesControl::ViewModels::Impl::DeviceManagerVm;
using Vt::DevicesControl::ViewModels::Impl::DeviceSelectorVm;
using Vt::DevicesControl::Views::DeviceSelector;
using Vt::Discovery::ViewModels::DeviceFiltering;

// A panel is a label with the device's name.
class PanelViews : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    // Both arguments are ignored because the tests count panels and never look inside one.
    QWidget* CreateView(std::int32_t, Vt::Lib::INotifyPropertyChanged*) override
    {
        return new QLabel(QStringLiteral("panel"));
    }
};

// Joins the selector pane and the devices view through one device manager, so a click in the first
// can be checked by the panels in the second. Discovery and the device factory are fakes that the
// tests drive by hand.
struct DeviceSelectorTest : ::testing::Test
{
    // The selector view model remembers filter choices outside its instances, so they are wiped
    // before and after each test; otherwise one test's filter would decide what the next one
    // lists.
    struct Forget
    {
        Forget() { DeviceSelectorVm::ForgetForTesting(); }
        ~Forget() { DeviceSelectorVm::ForgetForTesting(); }
    };

    // Both views are shown because isVisible() is false for a child of a hidden window, and the
    // factory gets its panel views before any device can open.
    DeviceSelectorTest()
    {
        factory.panelViews = &panelViews;
        vm.SetIsPaneOpen(true);
        view.resize(300, 600);
        view.show();
        devices.show();
    }

    // Announces a device to the fake discovery, which adds its row to the list. The descriptor is
    // returned so that a test can follow its selected state; the default product is one that the
    // factory agrees to open.
    std::shared_ptr<FakeDeviceDescriptor> Found(std::uint64_t id, const std::string& name,
                                                std::uint32_t product = 174)
    {
        auto descriptor = std::make_shared<FakeDeviceDescriptor>(id, name, product);
        discovery.Found(descriptor, product);
        return descriptor;
    }
    // Open panels are counted in the devices view itself, so a device still being created does not
    // count yet.
    int Panels() const { return devices.Panel().ChildCount(); }

    // Must stay the first member: it then clears the remembered filters before vm is built and
    // once more after vm is gone.
    Forget forget;
    PanelViews panelViews;
    TestSupport::FakeDiscoveryVm discovery;
    TestSupport::StubProductManager products{TestSupport::StubProductManager::Catalogue::ProductTable};
    TestSupport::FakeDeviceFactory factory;
    // Declaration order matters from here on: the manager is built on the factory, vm on the
    // manager, and the views on both. Destruction runs backwards, so the views go before what they
    // show.
    DeviceManagerVm manager{factory};
    DeviceSelectorVm vm{discovery, products, manager};
    Vt::DevicesControl::Views::DevicesView devices{manager};
    DeviceSelector view{vm};
};

TEST_F(DeviceSelectorTest, TickingABoxOpensThePanelAndClearingItClosesIt)
{
    auto demo = Found(0x1001, "Demo TarnA");
    QCheckBox* box = view.CheckBoxOf(0x1001);
    ASSERT_NE(box, nullptr);

    // Holding the factory keeps the creation pending, which makes the state in between visible:
    // the device is selected and its box disabled, but there is no panel until CompleteNext().
    factory.hold = true;
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(demo->IsSelected());
    EXPECT_EQ(Panels(), 0);
    factory.CompleteNext();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Panels(), 1);

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(demo->IsSelected());
    EXPECT_EQ(Panels(), 0);
    // The log also fixes the order on closing: the device is closed first and disposed of after
    // that.
    EXPECT_EQ(factory.log,
              (std::vector<std::string>{"create Demo TarnA", "close Demo TarnA", "dispose Demo TarnA"}));
}

// The name shows as typed ("&" is no shortcut mark there) and a click on it is a click on the box.
TEST_F(DeviceSelectorTest, ClickingTheNameDoesWhatClickingTheBoxDoes)
{
    auto demo = Found(0x1001, "A & B");
    QCheckBox* box = view.CheckBoxOf(0x1001);
    ASSERT_NE(box, nullptr);
    // The name label shares the row widget with the box, so it is reached through the box's
    // parent.
    auto* name = box->parentWidget()->findChild<Vt::Controls::ElidedLabel*>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->ShownText(), QStringLiteral("A & B"));
    for (const qreal scale : {1.0, 2.0})
        TestSupport::GrabAt(view, scale, QStringLiteral("device-list-name"));

    // Only the left button counts as a click on the name.
    QTest::mouseClick(name, Qt::RightButton);
    EXPECT_FALSE(demo->IsSelected());

    factory.hold = true;
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_TRUE(demo->IsSelected());
    EXPECT_FALSE(box->isEnabled());
    QTest::mouseClick(name, Qt::LeftButton); // while it opens, as on the disabled box: nothing
    factory.CompleteNext();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Panels(), 1);

    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_FALSE(demo->IsSelected());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(Panels(), 0);
    // A single create and a single close show that the click made during opening was dropped, not
    // queued for later.
    EXPECT_EQ(factory.log, (std::vector<std::string>{"create A & B", "close A & B", "dispose A & B"}));
}

TEST_F(DeviceSelectorTest, ARefusedDeviceEndsUncheckedAndEnabledWithTheReasonShown)
{
    // The factory refuses this product. Nothing is held here, so the refusal has already arrived
    // when the click returns and the checks need no wait.
    Found(0x2002, "Mystery", factory.productWithoutModule);
    QCheckBox* box = view.CheckBoxOf(0x2002);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(Panels(), 0);
    EXPECT_TRUE(view.NoticeText()->isVisible());
    EXPECT_TRUE(view.NoticeText()->text().startsWith(QStringLiteral("Mystery cannot be opened")));
}

TEST_F(DeviceSelectorTest, NamesWithMarkupShowAsTheyAreInTheListItsToolTipsAndTheNotice)
{
    // As rich text this would lose its tags and turn the entities into angle brackets, so any
    // place that interprets markup gives a different string.
    const QString name = QStringLiteral("<b>Demo</b> &lt;TarnA&gt;");
    Found(7, name.toStdString());
    auto* label =
        view.CheckBoxOf(7)->parentWidget()->findChild<Vt::Controls::ElidedLabel*>(QStringLiteral("name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->ShownText(), name);

    Found(8, "<i>Mystery</i>", factory.productWithoutModule);
    QTest::mouseClick(view.CheckBoxOf(8), Qt::LeftButton);
    EXPECT_EQ(view.NoticeText()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(view.NoticeText()->text().startsWith(QStringLiteral("<i>Mystery</i> cannot be opened")));

    vm.SetIsPaneOpen(false);
    // The closed pane offers the name as a tool tip. Qt tool tips detect rich text by themselves,
    // so the comparison is with the text as shown, not with the raw property.
    EXPECT_EQ(Vt::Controls::Testing::ShownToolTip(view.CheckBoxOf(7)->toolTip()), name);
}

TEST_F(DeviceSelectorTest, ANameWithDirectionControlsShowsThemInertInTheList)
{
    // U+202E makes the letters after it run right to left, so "thgir" would be drawn as "right".
    // The list has to spell out both control characters instead of obeying them.
    Found(9, "Stage \u202Ethgir\u2069 7");
    auto* label =
        view.CheckBoxOf(9)->parentWidget()->findChild<Vt::Controls::ElidedLabel*>(QStringLiteral("name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->ShownText(), QStringLiteral("Stage <U+202E>thgir<U+2069> 7"));
}

TEST_F(DeviceSelectorTest, TheCountFollowsTheList)
{
    // The status has three wordings: none, exactly one, and a number with the plural.
    EXPECT_EQ(view.StatusText()->text(), QStringLiteral("No devices found"));
    Found(1, "One");
    EXPECT_EQ(view.StatusText()->text(), QStringLiteral("1 device"));
    for (std::uint64_t id = 2; id <= 12; ++id)
        Found(id, "Unit " + std::to_string(id));
    EXPECT_EQ(view.StatusText()->text(), QStringLiteral("12 devices"));
    vm.SetDeviceFiltering(DeviceFiltering::ByName);
    vm.SetNameFilter("One");
    // The count is of the rows left by the filter: 12 devices are known, but only "One" matches.
    EXPECT_EQ(view.StatusText()->text(), QStringLiteral("1 device"));
}

TEST_F(DeviceSelectorTest, ClosingAndOpeningThePaneMakesTheBoxesAnewAndOpensNothingTwice)
{
    Found(1, "Alpha");
    QTest::mouseClick(view.CheckBoxOf(1), Qt::LeftButton);
    ASSERT_EQ(Panels(), 1);

    vm.SetIsPaneOpen(false);
    // The box is looked up again after each change of the pane, since a pointer taken earlier may
    // belong to a row that has been replaced.
    QCheckBox* narrow = view.CheckBoxOf(1);
    ASSERT_NE(narrow, nullptr);
    EXPECT_TRUE(narrow->isChecked());
    EXPECT_EQ(Vt::Controls::Testing::ShownToolTip(narrow->toolTip()), QStringLiteral("Alpha"));
    EXPECT_FALSE(view.StatusText()->isVisible());

    vm.SetIsPaneOpen(true);
    EXPECT_TRUE(view.CheckBoxOf(1)->isChecked());
    EXPECT_EQ(Panels(), 1);
    // Setting the new boxes to checked must not act as a tick, or the log would hold a second
    // create.
    EXPECT_EQ(factory.log, (std::vector<std::string>{"create Alpha"}));

    // Clearing the narrow box closes the device the same way.
    vm.SetIsPaneOpen(false);
    QTest::mouseClick(view.CheckBoxOf(1), Qt::LeftButton);
    EXPECT_EQ(Panels(), 0);
}

TEST_F(DeviceSelectorTest, TheFilterControlsShowWhatTheModeNeeds)
{
    EXPECT_FALSE(view.NameBox()->isVisible());
    EXPECT_FALSE(view.ProductList()->isVisible());

    // Radio 1 filters by name and radio 2 by type; each shows its own input and hides the other's.
    QTest::mouseClick(view.FilterModes()->Radios().at(1), Qt::LeftButton);
    EXPECT_EQ(discovery.DeviceFiltering(), DeviceFiltering::ByName);
    EXPECT_TRUE(view.NameBox()->isVisible());
    QTest::keyClicks(view.NameBox(), "stage");
    EXPECT_EQ(discovery.NameFilter(), "stage");

    QTest::mouseClick(view.FilterModes()->Radios().at(2), Qt::LeftButton);
    EXPECT_TRUE(view.ProductList()->isVisible());
    EXPECT_FALSE(view.NameBox()->isVisible());
    // The item data is an unsigned product id, so the lookup value is wrapped as unsigned too.
    view.ProductList()->setCurrentIndex(view.ProductList()->findData(QVariant::fromValue(9u)));
    EXPECT_EQ(discovery.TypeFilter(), 9u);
    // The type filter is also stored outside the view model, which is why the fixture has to
    // forget it.
    EXPECT_EQ(DeviceSelectorVm::RememberedTypeFilter(), 9u);

    // A filter is active here, but the open pane already shows its controls, so the icon stays
    // away until the pane closes.
    EXPECT_FALSE(view.FilterIcon()->isVisible());
    vm.SetIsPaneOpen(false);
    EXPECT_TRUE(view.FilterIcon()->isVisible());
    QTest::mouseClick(view.FilterModes()->Radios().at(0), Qt::LeftButton);
    vm.SetIsPaneOpen(true);
    vm.SetDeviceFiltering(DeviceFiltering::All);
    vm.SetIsPaneOpen(false);
    EXPECT_FALSE(view.FilterIcon()->isVisible());
}

TEST_F(DeviceSelectorTest, ANewViewPutsThePagesFilterBackAfterAnotherPageChangedIt)
{
    QTest::mouseClick(view.FilterModes()->Radios().at(1), Qt::LeftButton);
    view.hide();
    // Stands for another page that shares the same discovery and changes the mode while this view
    // is hidden.
    discovery.SetDeviceFiltering(DeviceFiltering::ByType);

    DeviceSelector again(vm);
    again.show();
    // The view model still holds the page's own choice, and a new view over it writes that choice
    // back to discovery.
    EXPECT_EQ(discovery.DeviceFiltering(), DeviceFiltering::ByName);
    EXPECT_TRUE(again.NameBox()->isVisible());
    EXPECT_TRUE(again.FilterModes()->Radios().at(1)->isChecked());
}

TEST(DeviceSelectorFilterIcon, ShowsOnlyOnAClosedPaneWithAFilter)
{
    // The rule is a static function of pane state and filter mode, so it can be checked without
    // building a view.
    EXPECT_TRUE(DeviceSelector::FilterIconVisibility(false, DeviceFiltering::ByName));
    EXPECT_TRUE(DeviceSelector::FilterIconVisibility(false, DeviceFiltering::ByType));
    EXPECT_FALSE(DeviceSelector::FilterIconVisibility(false, DeviceFiltering::All));
    EXPECT_FALSE(DeviceSelector::FilterIconVisibility(true, DeviceFiltering::ByName));
}

} // namespace
