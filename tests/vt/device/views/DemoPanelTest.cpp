// The whole panel of a demonstration device, as the framework's view factory builds it over the
// real control view model, presets view model and preset store: opened in a window, driven
// through its overlay and pages, and grabbed (kept as PNG where TC_GRAB_DIR names a folder).
#include "InstallationSupport.h"
#include "platform/qt/QtDispatcher.h"
#include "support/ClickWalk.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/viewmodels/impl/ControlVm.h"
#include "vt/device/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/NamePlate.h"
#include "vt/device/views/ViewFactory.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace DeviceViewTests
{
namespace
{

using ViewModels::NavigateTo;
using Vt::Device::Types::AdcFilter;
using Vt::Device::Types::ClockSource;
using Vt::Device::Types::DacFilter;

// The window as shown; kept as PNG in the folder TC_GRAB_DIR names, to be looked at.
QImage Grab(QWidget& window, const char* name)
{
    // Runs the events already queued, among them the pending layout requests. Without this the
    // picture could show widgets in their old places.
    QTest::qWait(0); // let the layouts settle
    const QImage image = window.grab().toImage();
    const QString dir = qEnvironmentVariable("TC_GRAB_DIR");
    // Without the variable nothing is written, and the image only serves the checks of the caller.
    if (!dir.isEmpty())
    {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    return image;
}

// A dark panel: most of it is darker than mid grey.
void ExpectDark(const QImage& image)
{
    // Takes every fourth pixel in both directions, one in sixteen, and counts those with a
    // lightness below 80 of 255. More than eight tenths must be dark: a 980 by 600 image gives 245
    // * 150 = 36750 samples, of which over 29400 have to be dark. An empty image fails, as 0 is
    // not greater than 0.
    int dark = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4, ++all)
            dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
    EXPECT_GT(dark, all * 8 / 10);
}

class DemoPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dispatcher is set before a test builds its view models, and the theme before any
        // widget exists, so the windows come up in the dark colours that ExpectDark looks for.
        Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
        Vt::Controls::Theme::Application().ApplyTo(*qApp);
    }
    // The context is global and outlives the test, so the dispatcher is taken out again.
    void TearDown() override { Vt::Common::UiContext::Initialise(nullptr); }

    // Six receive and two transmit channels match the six and two names reported below. The filter
    // and clock lists leave some values out on purpose of the test data: a device need not offer
    // all of them.
    static DeviceChoices Choices()
    {
        DeviceChoices choices;
        choices.numRx = 6;
        choices.numTx = 2;
        choices.adcFilters = {AdcFilter::Normal, AdcFilter::Slow, AdcFilter::Short, AdcFilter::SlowShort};
        choices.dacFilters = {DacFilter::Normal, DacFilter::Slow, DacFilter::SuperSlow};
        choices.clockSourceChoices = {ClockSource::Dante, ClockSource::ExtWck, ClockSource::Internal};
        return choices;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with a folder of its own
    // and no presets from another.
    Platform::TempDir m_dir;
};

TEST_F(DemoPanelTest, TheWholePanelOfADemonstrationDeviceOpensInAWindow)
{
    // The objects below are built on one another, from the installation up to the window, and are
    // destroyed in reverse, so the window goes before the factory, the view models and the device
    // it shows.
    Installation demo(m_dir.Path(), Choices());
    auto descriptor = std::make_shared<FakeDescriptor>();
    descriptor->m_unicastEp0 = Vt::Common::Endpoint::Parse("1.2.3.4:41161");
    auto control =
        std::make_shared<ViewModels::Impl::ControlVm>(demo.device, descriptor, demo.presets, demo.settings);
    // Gets the control view model's navigator, so the pages and the overlay share one navigation
    // state.
    ViewModels::Impl::FunctionVmFactory functions(demo.device, 0, control->Navigator());
    Vt::Device::Views::ViewFactory factory(functions, *control);

    // Stored before the panel is built. They are the two rows expected in the presets box at the
    // end.
    demo.Create("Show A");
    demo.Create("Soundcheck");
    // The report is handed straight to the device model, with no network in between. Its values
    // come back as text on the audio settings page: sampleRate 48000 as "48000 Hz" and dac 4 as
    // "Super slow".
    Models::Protocol::Raw::UnitReport unit;
    unit.sampleRate = 48000;
    unit.clockSource = 2;
    unit.clockSourceChoice = 1;
    unit.adc = 1;
    unit.dac = 4;
    demo.device->ReportUnit(unit);
    demo.device->ReportNames(true, {"Vox", "Gtr", "Keys L", "Keys R", "Kick", "Snare"});
    demo.device->ReportNames(false, {"Mix L", "Mix R"});

    // The factory's result has no other owner here, so the smart pointer deletes it and its
    // children.
    std::unique_ptr<QWidget> window(factory.CreateView(ToViewId(ViewType::DevicePanel)));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->setWindowTitle(QStringLiteral("Stage Left"));
    window->resize(980, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(panel->Plate()->Caption().toString(), "Stage Left");
    EXPECT_FALSE(panel->SettingsView()->isVisible()); // the overlay waits for navigation
    EXPECT_EQ(panel->FunctionPage(), nullptr);        // the base has no operating page of its own

    // The configuration box chooses the page.
    control->Navigator().NavigateTo(ToTarget(NavigateTo::Presets));
    control->Navigator().NavigateTo(ToTarget(NavigateTo::Configuration));
    // The navigator decides which box the overlay shows, the function view id which page lies in
    // the panel. Setting the id is what the configuration box does when one of its buttons is
    // clicked.
    control->SetFunctionViewId(ToViewId(ViewType::ChannelNamesFunction));
    EXPECT_TRUE(panel->SettingsView()->isVisible());
    ASSERT_NE(panel->FunctionPage(), nullptr);
    // Compares the class name from Qt's meta object, so the test needs no header of the page
    // classes.
    EXPECT_STREQ(panel->FunctionPage()->metaObject()->className(),
                 "Vt::Device::Views::ChannelNames::Function");
    EXPECT_NE(control->Function(), nullptr); // the page's view model is the current function
    ExpectDark(Grab(*window, "DemoPanelChannelNames"));

    control->SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    // Moves the overlay on to another box. The page chosen one line above has to stay as it is.
    control->Navigator().NavigateTo(ToTarget(NavigateTo::Access));
    EXPECT_STREQ(panel->FunctionPage()->metaObject()->className(),
                 "Vt::Device::Views::AudioSettings::Function");
    // Found by object name at any depth below the page, so renaming these widgets breaks the test
    // while moving them within the page does not.
    EXPECT_EQ(panel->FunctionPage()->findChild<QLabel*>(QStringLiteral("sampleRate"))->text(), "48000 Hz");
    EXPECT_EQ(panel->FunctionPage()->findChild<QComboBox*>(QStringLiteral("dacCombo"))->currentText(),
              "Super slow");
    ExpectDark(Grab(*window, "DemoPanelAudioSettings"));

    // The name plate's presets button opens the favourites.
    control->Navigator().NavigateTo(ToTarget(NavigateTo::ClosePanel));
    control->SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    // A real click on the plate: with the overlay closed before, the box found below can only come
    // from this button.
    QTest::mouseClick(panel->Plate()->findChild<QWidget*>(QStringLiteral("buttonPresets")), Qt::LeftButton);
    QWidget* box = panel->SettingsView()->Box();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->metaObject()->className(), "Vt::Device::Views::PresetsBox");
    EXPECT_EQ(box->findChild<QListWidget*>(QStringLiteral("listView"))->count(), 2);
    // The overlay asks for this minimum height while it shows a box.
    EXPECT_EQ(panel->SettingsView()->minimumHeight(),
              Vt::Device::Views::DeviceControlPanel::cBoxMinimumHeight);
    ExpectDark(Grab(*window, "DemoPanelPresets"));
    // The click went through the navigator, so its view id agrees with the box on screen.
    EXPECT_EQ(control->Navigator().ViewId(), ToViewId(ViewType::Presets));
}

// The framework's own device has no options: its dashboard offers configuration and access only.
TEST_F(DemoPanelTest, ADeviceWithoutOptionsOffersNoOptionsButton)
{
    Installation demo(m_dir.Path(), Choices());
    auto control = std::make_shared<ViewModels::Impl::ControlVm>(
        demo.device, std::make_shared<FakeDescriptor>(), demo.presets, demo.settings);
    ViewModels::Impl::FunctionVmFactory functions(demo.device, 0, control->Navigator());
    Vt::Device::Views::ViewFactory factory(functions, *control);
    std::unique_ptr<QWidget> window(factory.CreateView(ToViewId(ViewType::DevicePanel)));
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(panel, nullptr);
    window->resize(900, 500);
    // No wait for exposure is needed here: isVisible depends on show having been called, not on
    // the window being painted.
    window->show();
    // Looks the button up at each call and names it if it is missing. A hidden button is still
    // found, so the check on buttonOptions below tells hidden from absent.
    const auto header = [panel](const char* name)
    {
        QWidget* button = TestSupport::HeaderButton(*panel, name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    };

    QTest::mouseClick(panel->Plate()->findChild<QWidget*>(QStringLiteral("buttonDashboard")), Qt::LeftButton);
    EXPECT_TRUE(panel->SettingsView()->isVisible());
    EXPECT_EQ(control->Navigator().Caption(), "Dashboard");
    // The navigator's answer is what the header goes by: no options here, so the button exists but
    // stays hidden, while the other two are shown.
    EXPECT_FALSE(control->Navigator().HasOptions());
    EXPECT_FALSE(header("buttonOptions")->isVisible());
    EXPECT_TRUE(header("buttonConfiguration")->isVisible());
    EXPECT_TRUE(header("buttonAccess")->isVisible());

    // The header buttons do more than show: this one has to replace the dashboard with the
    // configuration box.
    QTest::mouseClick(header("buttonConfiguration"), Qt::LeftButton);
    ASSERT_NE(panel->SettingsView()->Box(), nullptr);
    EXPECT_STREQ(panel->SettingsView()->Box()->metaObject()->className(), "Vt::Device::Views::ConfigBox");
}

} // namespace
} // namespace DeviceViewTests
