// The frame of an open device: device panel, name plate, overlay box and function caption
// against the control view model and the real control panel view model.
#include "ViewTestSupport.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/ShownToolTip.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/DeviceResources.h"
#include "vt/device/views/FunctionCaption.h"
#include "vt/device/views/NamePlate.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/IUpdateable.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace DeviceViewTests
{
namespace
{

using ViewModels::NavigateTo;
using Vt::Device::Views::DeviceControlPanel;
using Vt::Device::Views::DevicePanel;
using Vt::Device::Views::FunctionCaption;
using Vt::Device::Views::NamePlate;
using Vt::Device::Views::ViewUtils;

// Looks the colour up in the theme at the moment of the check, so the tests compare roles such as
// alive and dead and hold no colour values of their own.
QColor Brush(const char* key)
{
    return Vt::Device::DeviceResources::Theme().Color(QString::fromLatin1(key));
}

// Reports a missing child by name but still returns null, because gtest's ASSERT macros work only
// in functions that return void.
template <typename T = QWidget> T* Child(const QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The smallest function view model that can stand behind a caption. Its caption is set in the
// constructor, so it is there before any view is attached; name and alive state are set by the
// tests.
class PageVm final : public ViewModels::Impl::FunctionVm
{
public:
    PageVm(const Models::DeviceInfo& info, Vt::Common::ViewModels::INavigator& navigator)
        : FunctionVm(info, navigator)
    {
        SetCaption("Operation");
    }
};

TEST(FunctionCaptionTest, CaptionOnceNameAndAliveColourFollow)
{
    FakeDevice device;
    FakeControlVm control;
    // Declared before the caption that points to it, so the caption is destroyed first.
    PageVm vm(device.DeviceInfo(), control.panel);
    vm.SetDeviceName("Stage Left");
    FunctionCaption caption;
    caption.SetFunctionVm(&vm);
    caption.show();
    auto* name = Child<QLabel>(caption, "deviceName");
    EXPECT_EQ(Child<QLabel>(caption, "caption")->text(), "Operation");
    EXPECT_EQ(name->text(), "Stage Left");
    EXPECT_EQ(ViewUtils::Foreground(*name), Brush("brushTextAlive"));

    // Both changes are checked without running the event loop, so they have to reach the label
    // within the setter calls.
    vm.SetDeviceName("Stage Right");
    vm.SetIsAlive(false);
    EXPECT_EQ(name->text(), "Stage Right");
    EXPECT_EQ(ViewUtils::Foreground(*name), Brush("brushTextDead"));

    // Hidden, it no longer follows; shown again, it reads everything afresh.
    caption.hide();
    vm.SetDeviceName("Monitor");
    EXPECT_EQ(name->text(), "Stage Right");
    caption.show();
    EXPECT_EQ(name->text(), "Monitor");
}

TEST(FunctionCaptionTest, ADeviceNameIsShownAsItIsAndCutWhereItDoesNotFit)
{
    FakeDevice device;
    FakeControlVm control;
    PageVm vm(device.DeviceInfo(), control.panel);
    // As rich text this would show a bold "Stage" and a single ampersand. Tags and an entity
    // together prove that neither is interpreted.
    const QString name = QStringLiteral("<b>Stage</b> &amp; Left");
    vm.SetDeviceName(name.toStdString());
    FunctionCaption caption;
    caption.SetFunctionVm(&vm);
    caption.resize(600, 40);
    caption.show();
    // The layout hands the label its new width only when the posted events are handled; checked
    // earlier, the label would still be cut to its old size.
    QCoreApplication::processEvents();
    auto* label = Child<Vt::Controls::ElidedLabel>(caption, "deviceName");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->ShownText(), name) << "markup shows as typed";
    EXPECT_TRUE(label->toolTip().isEmpty()) << "the whole name is in sight";

    caption.resize(130, 40);
    QCoreApplication::processEvents();
    EXPECT_TRUE(label->IsElided());
    EXPECT_TRUE(label->ShownText().endsWith(QChar(0x2026)));
    // The ellipsis counts towards the width too, so the shortened text as a whole has to fit.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->ShownText()), label->contentsRect().width());
    // Qt takes a tooltip with tags in it for rich text, so the check is on what the tooltip shows
    // and not on its raw string.
    EXPECT_EQ(Vt::Controls::Testing::ShownToolTip(label->toolTip()), name);
}

TEST(NamePlateInfoTest, InformationTextHasSevenLines)
{
    FakeDescriptor descriptor;
    descriptor.m_unicastEp0 = Vt::Common::Endpoint::Parse("10.0.0.5:41161");
    // The seven lines are host, model, variant, version and three endpoints. With only the first
    // endpoint set the last two lines are empty but their breaks remain, which gives the six
    // breaks of this text.
    EXPECT_EQ(NamePlate::GetInfoText(descriptor),
              "tarn-a8-0a1b2c\r\nModel: 174\r\nVariant: 2\r\nVersion: 1.2.3\r\n10.0.0.5:41161\r\n\r\n");
    descriptor.m_unicastEp1 = Vt::Common::Endpoint::Parse("192.168.7.9:41161");
    descriptor.m_multicastEp = Vt::Common::Endpoint::Parse("239.1.2.3:6111");
    // Without product information the model falls back to 0, while the variant stays 2 because it
    // does not come from there.
    descriptor.m_productInfo.reset();
    EXPECT_EQ(NamePlate::GetInfoText(descriptor),
              "tarn-a8-0a1b2c\r\nModel: 0\r\nVariant: 2\r\nVersion: 1.2.3\r\n"
              "10.0.0.5:41161\r\n192.168.7.9:41161\r\n239.1.2.3:6111");
}

class NamePlateTest : public ::testing::Test
{
protected:
    // Kept apart from SetUp so that a test can first prepare the descriptor or the control view
    // model; some values are read only when the plate loads.
    void Show()
    {
        m_plate = std::make_unique<NamePlate>(m_control);
        m_plate->show();
    }

    // The plate is built on this object, so it is declared first and destroyed last.
    FakeControlVm m_control;
    std::unique_ptr<NamePlate> m_plate;
};

TEST_F(NamePlateTest, ShowsTheDeviceAndFollowsItsNameAndAliveState)
{
    Show();
    auto* logo = Child<QLabel>(*m_plate, "logo");
    auto* product = Child<QLabel>(*m_plate, "productName");
    EXPECT_EQ(m_plate->Caption().toString(), "Stage Left");
    EXPECT_EQ(product->text(), "Tarn A8");
    EXPECT_EQ(m_plate->CaptionBrush().color(), Brush("brushTextAlive"));
    EXPECT_EQ(ViewUtils::Foreground(*logo), Brush("brushTextNormal"));

    // Name and alive state reach the plate by separate notifications. The dead colour has to cover
    // caption, logo and product name alike.
    m_control.descriptor.SetFriendlyName("Stage Right");
    m_control.SetAlive(false);
    EXPECT_EQ(m_plate->Caption().toString(), "Stage Right");
    EXPECT_EQ(m_plate->CaptionBrush().color(), Brush("brushTextDead"));
    EXPECT_EQ(ViewUtils::Foreground(*logo), Brush("brushTextDead"));
    EXPECT_EQ(ViewUtils::Foreground(*product), Brush("brushTextDead"));

    // The product name is read once per load.
    m_control.descriptor.product->SetProductName("Tarn B4");
    // The notification is sent on purpose, to show that the plate keeps the old product name even
    // when told of a change.
    m_control.descriptor.NotifyChanged("ProductInfo");
    EXPECT_EQ(product->text(), "Tarn A8");
}

TEST_F(NamePlateTest, ALongNameIsCutToThePlateAndMarkupShowsAsItIs)
{
    m_control.descriptor.m_friendlyName =
        "<i>FOH</i> left & right delay tower"; // 31 bytes, a device's longest
    Show();
    m_plate->resize(300, m_plate->sizeHint().height()); // the width of the panel's control column
    QCoreApplication::processEvents();
    auto* caption = Child<Vt::Controls::ElidedLabel>(*m_plate, "caption");
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
    EXPECT_EQ(caption->text(), QStringLiteral("<i>FOH</i> left & right delay tower"));
    EXPECT_TRUE(caption->IsElided());
    // The cut is at the end, and the tags at the start are still there as plain characters.
    EXPECT_TRUE(caption->ShownText().startsWith(QStringLiteral("<i>FOH</i>")));
    EXPECT_EQ(Vt::Controls::Testing::ShownToolTip(caption->toolTip()), caption->text());
    // The header buttons keep their place inside the plate.
    const QWidget* close = Child(*m_plate, "buttonClose");
    // Maps the button's right edge into the plate's coordinates. A long name that pushed the
    // layout wider would put this edge beyond the plate.
    EXPECT_LE(close->mapTo(m_plate.get(), QPoint(close->width(), 0)).x(), m_plate->width());
    // The caption's right edge may touch the information button's left edge but not pass it, so a
    // long name cannot run under the buttons.
    EXPECT_LE(caption->mapTo(m_plate.get(), QPoint(caption->width(), 0)).x(),
              Child(*m_plate, "buttonInfo")->mapTo(m_plate.get(), QPoint(0, 0)).x());

    // A shorter name has to undo the cut and also remove the tooltip that the long name brought.
    m_control.descriptor.SetFriendlyName("Stage Left");
    QCoreApplication::processEvents();
    caption = Child<Vt::Controls::ElidedLabel>(*m_plate, "caption");
    EXPECT_FALSE(caption->IsElided());
    EXPECT_TRUE(caption->toolTip().isEmpty());
}

TEST_F(NamePlateTest, InformationButtonFlipsBetweenLogoAndText)
{
    m_control.descriptor.m_unicastEp0 = Vt::Common::Endpoint::Parse("10.0.0.5:41161");
    Show();
    auto* info = Child<QLabel>(*m_plate, "infoText");
    auto* logo = Child<QLabel>(*m_plate, "logo");
    auto* product = Child<QLabel>(*m_plate, "productName");
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(logo->isVisible());

    QTest::mouseClick(Child<QToolButton>(*m_plate, "buttonInfo"), Qt::LeftButton);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(logo->isVisible());
    EXPECT_FALSE(product->isVisible());
    // The label has the same seven lines as GetInfoText, but with single newlines in place of the
    // carriage return pairs.
    EXPECT_EQ(info->text(), "tarn-a8-0a1b2c\nModel: 174\nVariant: 2\nVersion: 1.2.3\n10.0.0.5:41161\n\n");

    // The text follows a descriptor that reports every property changed.
    m_control.descriptor.m_hostName = "tarn-a8-ffffff";
    m_control.descriptor.NotifyChanged("");
    EXPECT_TRUE(info->text().startsWith("tarn-a8-ffffff\n"));

    QTest::mouseClick(Child<QToolButton>(*m_plate, "buttonInfo"), Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(logo->isVisible());
    EXPECT_TRUE(product->isVisible());
}

TEST_F(NamePlateTest, CloseAndPresetsButtons)
{
    Show();
    QTest::mouseClick(Child<QToolButton>(*m_plate, "buttonClose"), Qt::LeftButton);
    EXPECT_EQ(m_control.closes, 1);

    auto* presets = Child<QToolButton>(*m_plate, "buttonPresets");
    EXPECT_TRUE(presets->isVisible());
    QTest::mouseClick(presets, Qt::LeftButton);
    // One click does two things: it selects the presets box and makes the overlay visible.
    EXPECT_EQ(m_control.panel.ViewId(), ToViewId(ViewType::Presets));
    EXPECT_TRUE(m_control.panel.IsVisible());

    // No navigation while access is denied.
    m_control.panel.CheckAccessRights(Models::ConnectionState::Locked);
    EXPECT_FALSE(presets->isEnabled());
    // The button has to come back when access returns, so the lock must not disable it for good.
    m_control.panel.CheckAccessRights(Models::ConnectionState::Connected);
    EXPECT_TRUE(presets->isEnabled());
}

TEST_F(NamePlateTest, PresetsButtonOnlyForDevicesWithPresets)
{
    // Set before the plate is shown, so the button is hidden from the first load on.
    m_control.supportsPresets = false;
    Show();
    EXPECT_FALSE(Child<QToolButton>(*m_plate, "buttonPresets")->isVisible());
}

// A page that counts the page timer's updates.
class UpdateablePage final : public QWidget, public Vt::Lib::IUpdateable
{
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// Makes small stand-ins by view id and records what it was asked.
class StandInFactory final : public Vt::Common::Views::ViewFactory
{
public:
    using ViewFactory::CreateView;
    // Returns an unparented widget, or null for an id it does not know. Presets and channel names
    // are such ids, and the tests use them to see an empty overlay box and an empty function area.
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel) override
    {
        asked.emplace_back(viewId, viewModel);
        switch (static_cast<ViewType>(viewId))
        {
        case ViewType::OperatingFunction:
            return new UpdateablePage;
        case ViewType::AudioSettingsFunction:
            return new QLabel(QStringLiteral("audio"));
        case ViewType::Configuration:
            return new QLabel(QStringLiteral("small box"));
        case ViewType::Access:
        {
            auto* box = new QLabel(QStringLiteral("tall box"));
            // This is the only difference in size from the Configuration box. The height test
            // expects cBoxMinimumHeight with this box and 0 with the other.
            box->setMinimumHeight(1);
            return box;
        }
        default:
            return nullptr;
        }
    }
    std::vector<std::pair<std::int32_t, Vt::Lib::INotifyPropertyChanged*>> asked;
};

class DeviceControlPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host.resize(320, 600);
        // The host owns the panel as its child, so a plain pointer is enough. The host is declared
        // after the view model and the factory and so takes the panel down before them.
        m_panel = new DeviceControlPanel(m_control.panel, m_factory, &m_host);
        m_host.show();
    }

    FakeControlVm m_control;
    StandInFactory m_factory;
    QWidget m_host;
    DeviceControlPanel* m_panel = nullptr;
};

TEST_F(DeviceControlPanelTest, FollowsTheOverlayAndReplacesTheBoxOnEveryViewIdChange)
{
    EXPECT_FALSE(m_panel->isVisible());
    m_control.panel.NavigateTo(NavigateTo::Presets); // shows the overlay; the stand-in has no presets box
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_EQ(m_panel->Caption().toString(), "Presets");
    EXPECT_EQ(m_panel->Box(), nullptr);
    EXPECT_TRUE(Child<QToolButton>(*m_panel, "buttonManager")->isVisible());

    m_control.panel.NavigateTo(NavigateTo::Access);
    // A QPointer turns null when its widget is deleted, which lets the test tell a box that is
    // only hidden from one that is gone.
    QPointer<QWidget> access = m_panel->Box();
    ASSERT_NE(access, nullptr);
    // An overlay box is asked for with the control panel's view model, unlike a function page,
    // which is asked for with none.
    EXPECT_EQ(m_factory.asked.back(),
              std::make_pair(ToViewId(ViewType::Access),
                             static_cast<Vt::Lib::INotifyPropertyChanged*>(&m_control.panel)));
    EXPECT_TRUE(access->isVisible());
    EXPECT_EQ(m_panel->Caption().toString(), "Access Mode");
    EXPECT_FALSE(Child<QToolButton>(*m_panel, "buttonManager")->isVisible());

    m_control.panel.NavigateTo(NavigateTo::Configuration);
    QPointer<QWidget> config = m_panel->Box();
    ASSERT_NE(config, nullptr);
    EXPECT_NE(config, access);
    EXPECT_FALSE(access.isNull()); // still there until the event loop comes round
    EXPECT_FALSE(access->isVisible());
    // Runs the pending deletions. The old box must go and the new one must survive, so exactly the
    // replaced box was marked.
    RunDeferredDeletes();
    EXPECT_TRUE(access.isNull());
    EXPECT_FALSE(config.isNull());

    // Going back makes a new box.
    m_control.panel.NavigateTo(NavigateTo::Access);
    EXPECT_NE(m_panel->Box(), nullptr);
    RunDeferredDeletes();
    EXPECT_TRUE(config.isNull());

    m_control.panel.ClosePanel();
    EXPECT_FALSE(m_panel->isVisible());
}

TEST_F(DeviceControlPanelTest, MinimumHeightFollowsTheBox)
{
    // Starts without a box to get the plain minimum of 0. The last step returns to 0, so the
    // height of one box must not stay behind for the next.
    m_control.panel.NavigateTo(NavigateTo::Dashboard); // no box
    EXPECT_EQ(m_panel->minimumHeight(), 0);
    m_control.panel.NavigateTo(NavigateTo::Access);
    EXPECT_EQ(m_panel->minimumHeight(), DeviceControlPanel::cBoxMinimumHeight);
    m_control.panel.NavigateTo(NavigateTo::Configuration);
    EXPECT_EQ(m_panel->minimumHeight(), 0);
}

class DevicePanelTest : public ::testing::Test
{
protected:
    // The overlay and the device panel share one factory, so its record holds the requests of
    // both. Nothing is shown yet, which lets a test look at the panel before it loads.
    std::unique_ptr<DevicePanel> Make()
    {
        auto* settings = new DeviceControlPanel(m_control.panel, m_factory);
        return std::make_unique<DevicePanel>(m_control, m_factory, settings);
    }

    FakeControlVm m_control;
    StandInFactory m_factory;
};

TEST_F(DevicePanelTest, StartsTheDeviceWhenShownAndForwardsUpdates)
{
    auto panel = Make();
    // The page timer may tick before the panel is shown. Such a tick must neither start the device
    // nor make a page.
    panel->Update(); // not loaded: nothing, and no page yet
    EXPECT_EQ(panel->FunctionPage(), nullptr);
    EXPECT_EQ(m_control.starts, 0);

    panel->show();
    EXPECT_EQ(m_control.starts, 1);
    EXPECT_TRUE(panel->IsReady());
    auto* page = dynamic_cast<UpdateablePage*>(panel->FunctionPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_factory.asked.back(), std::make_pair(ToViewId(ViewType::OperatingFunction),
                                                     static_cast<Vt::Lib::INotifyPropertyChanged*>(nullptr)));
    panel->Update();
    EXPECT_EQ(page->updates, 1);

    // Access denied: the function area collapses and updates stop.
    m_control.SetAccessGranted(false);
    EXPECT_FALSE(panel->FunctionPanel()->isVisible());
    panel->Update();
    EXPECT_EQ(page->updates, 1);
    // The page outlives the denied spell: its count goes on from 1 to 2, where a newly made page
    // would start again at 0.
    m_control.SetAccessGranted(true);
    panel->Update();
    EXPECT_EQ(page->updates, 2);

    panel->hide();
    EXPECT_FALSE(panel->IsReady());
    panel->Update();
    EXPECT_EQ(page->updates, 2);
    panel->show();
    // Every showing starts the device, so hiding and showing once gives a second start.
    EXPECT_EQ(m_control.starts, 2);
}

TEST_F(DevicePanelTest, EveryFunctionViewIdChangeMakesANewPage)
{
    auto panel = Make();
    panel->show();
    QPointer<QWidget> first = panel->FunctionPage();
    m_control.SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    QPointer<QWidget> audio = panel->FunctionPage();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->isVisible());
    panel->Update(); // a page that is not updateable gets nothing
    // Going back to the first id does not bring the first page back. It was marked for deletion
    // when the audio page replaced it, and both old pages are gone once the deletions have run.
    m_control.SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
    RunDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(audio.isNull());
    EXPECT_NE(panel->FunctionPage(), nullptr);

    // An id the factory does not know leaves the area empty.
    m_control.SetFunctionViewId(ToViewId(ViewType::ChannelNamesFunction));
    EXPECT_EQ(panel->FunctionPage(), nullptr);
}

TEST_F(DevicePanelTest, APageThatIsGoneGetsNoTick)
{
    auto panel = Make();
    panel->show();
    auto* page = dynamic_cast<UpdateablePage*>(panel->FunctionPage());
    ASSERT_NE(page, nullptr);
    panel->Update();
    EXPECT_EQ(page->updates, 1);
    delete page; // the tick must not reach it (a sanitised run reports the use otherwise)
    panel->Update();
    // The panel notices that the page was destroyed from outside and reports no page, even though
    // the view id has not changed.
    EXPECT_EQ(panel->FunctionPage(), nullptr);

    // The next page is ticked; the old one, replaced and waiting for its deletion, is not.
    m_control.SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    // The id was OperatingFunction already, so it has to pass through another page to count as a
    // change and make a new one.
    m_control.SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
    auto* next = dynamic_cast<UpdateablePage*>(panel->FunctionPage());
    ASSERT_NE(next, nullptr);
    panel->Update();
    EXPECT_EQ(next->updates, 1);
    m_control.SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    m_control.SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
    auto* third = dynamic_cast<UpdateablePage*>(panel->FunctionPage());
    ASSERT_NE(third, nullptr);
    panel->Update();
    // The replaced page is hidden but still alive, because the event loop has not run, so its
    // counter can be read. After the deferred deletes below this pointer must not be used any
    // more.
    EXPECT_EQ(next->updates, 1);
    EXPECT_EQ(third->updates, 1);
    RunDeferredDeletes();
    panel->Update();
    EXPECT_EQ(third->updates, 2);
}

TEST_F(DevicePanelTest, FrameShowsIdentify)
{
    auto panel = Make();
    panel->resize(900, 500);
    panel->show();
    // Takes the pixel in the middle of the panel's width, one row below the top edge, where only
    // the frame is painted. Grabbing renders the panel at once, so the colour is current without
    // waiting for a paint event.
    const auto frameColour = [&] { return panel->grab().toImage().pixelColor(panel->width() / 2, 1); };
    EXPECT_EQ(frameColour(), Brush("brushNonIdentify"));
    m_control.SetIdentify(true);
    EXPECT_EQ(frameColour(), Brush("brushIdentify"));
}

} // namespace
} // namespace DeviceViewTests
