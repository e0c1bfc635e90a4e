// The metering pane over the settings file, and the maintenance pane over a main frame and the
// settings store.
#include "vt/devicescontrol/views/MaintenanceSettings.h"
#include "vt/devicescontrol/views/MeteringSettings.h"

#include "platform/JsonSettingsFile.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"
#include "vt/common/AppPageType.h"
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/controls/core/Meters.h"
#include "vt/device/metering/Metering.h"
#include "vt/devicescontrol/viewmodels/impl/MaintenanceSettingsVm.h"
#include "vt/devicescontrol/viewmodels/impl/MeterSettingsVm.h"
#include "vt/lib/Notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using Vt::DevicesControl::ViewModels::Impl::MeterSettingsVm;
using Vt::DevicesControl::Views::MaintenanceSettings;
using Vt::DevicesControl::Views::MeteringSettings;
using Vt::Lib::AppSettings;

// Start can be called more than once in a test: the settings file stays in the same directory, so
// a second call acts as a restart of the application.
class MeteringPaneTest : public ::testing::Test
{
protected:
    // The application's start over the settings file: the store, the metering service, the
    // pane's view model.
    void Start()
    {
        // The old view model was built on the setter of the store about to be replaced, so it goes
        // first.
        m_vm.reset();
        // A new settings object over the same path, so what an earlier Start stored is read back
        // from the file.
        AppSettings::ResetForTesting(std::make_shared<Platform::JsonSettingsFile>(m_dir / "settings.json"));
        // The setter belongs to the store just installed, so the pointer has to be taken anew on
        // each start before the service and the view model get it.
        m_setter = &AppSettings::Initialise();
        Vt::Device::Metering::Metering::Initialise(*m_setter);
        m_vm = std::make_unique<MeterSettingsVm>(*m_setter);
    }

    // The pane is built on the current view model, so it must be destroyed before Start is called
    // again.
    std::unique_ptr<MeteringSettings> ShowPane()
    {
        auto pane = std::make_unique<MeteringSettings>(*m_vm);
        pane->show();
        return pane;
    }

    // Finds a combo box by object name. A missing one is reported with its name, but the null is
    // still returned and the callers use it directly, so the names here must match those in the
    // pane.
    static QComboBox* Choice(QWidget& pane, const char* name)
    {
        auto* choice = pane.findChild<QComboBox*>(QString::fromLatin1(name));
        EXPECT_NE(choice, nullptr) << name;
        return choice;
    }

    // Declared first and so destroyed last, after the view model.
    Platform::TempDir m_dir;
    AppSettings::ISetter* m_setter = nullptr;
    std::unique_ptr<MeterSettingsVm> m_vm;
};

TEST_F(MeteringPaneTest, AFreshInstallationShowsTheDefaults)
{
    Start();
    const auto pane = ShowPane();
    EXPECT_EQ(Choice(*pane, "lineupChoice")->currentText(), "-18 dB");
    EXPECT_EQ(Choice(*pane, "rangeChoice")->currentText(), "60 dB");
    EXPECT_EQ(Choice(*pane, "segmentChoice")->currentText(), "10");
    EXPECT_EQ(Choice(*pane, "lineupChoice")->count(), 7);
    EXPECT_EQ(Choice(*pane, "rangeChoice")->count(), 3);
    EXPECT_EQ(Choice(*pane, "segmentChoice")->count(), 7);
}

TEST_F(MeteringPaneTest, APickReachesTheMetersAtOnceAndSurvivesARestart)
{
    Start();
    int rebuilt = 0;
    // Held in a variable because the subscription has to last as long as the picks are counted.
    const auto subscription = Vt::Controls::Meters::OnChanged().Subscribe([&] { ++rebuilt; });
    {
        const auto pane = ShowPane();
        // Picked by text, so the test does not depend on the order of the entries. The meters are
        // read on the next line without running the event loop, so the change has to arrive within
        // this call.
        Choice(*pane, "lineupChoice")->setCurrentIndex(Choice(*pane, "lineupChoice")->findText("-12 dB"));
        EXPECT_EQ(Vt::Controls::Meters::LineupDb(), -12);
        Choice(*pane, "segmentChoice")->setCurrentIndex(Choice(*pane, "segmentChoice")->findText("16"));
        EXPECT_EQ(Vt::Controls::Meters::NumSegments(), 16u);
        Choice(*pane, "rangeChoice")->setCurrentIndex(Choice(*pane, "rangeChoice")->findText("80 dB"));
        // Each of the three picks differs from its default (-18 to -12, 10 to 16, 60 to 80), so
        // each one counts: 3 in all.
        EXPECT_EQ(rebuilt, 3) << "each pick rebuilds the scale once";

        // Picking what is stored changes nothing.
        std::vector<std::string> changed;
        // Subscribed only after the picks, so the list holds nothing but what the steps below
        // write.
        const auto keys =
            AppSettings::OnChanged().Subscribe([&](const std::string& key) { changed.push_back(key); });
        // Showing the pane again fills its boxes from the stored values, and that must not be
        // taken for a pick and written back.
        pane->hide();
        pane->show();
        EXPECT_EQ(Choice(*pane, "lineupChoice")->currentText(), "-12 dB");
        // 80 is already stored by the pick above, so setting it again must not announce a key.
        m_vm->SetRangeDb(80);
        EXPECT_TRUE(changed.empty());
    }

    // The block above has ended, so its pane is gone before its view model is replaced.
    Start();
    EXPECT_EQ(Vt::Controls::Meters::LineupDb(), -12) << "the meters start from the stored choice";
    const auto pane = ShowPane();
    EXPECT_EQ(Choice(*pane, "lineupChoice")->currentText(), "-12 dB");
    EXPECT_EQ(Choice(*pane, "rangeChoice")->currentText(), "80 dB");
    EXPECT_EQ(Choice(*pane, "segmentChoice")->currentText(), "16");
}

// The main frame as far as the pane sees it.
class FakeMainFrame final : public Vt::Lib::Notifier, public Vt::Common::ViewModels::IMainFrameVm
{
public:
    Vt::Common::AppPageType MainPageType() const override { return Vt::Common::AppPageType::Devices; }
    bool ShowLogPane() const override { return m_showLogPane; }
    // Announces the change under the property's name, which is how the pane's switch can follow a
    // change made outside the pane.
    void SetShowLogPane(bool show) override { SetAndNotify(m_showLogPane, show, "ShowLogPane"); }
    // Records the target and finishes at once; the leaving callback is dropped below, so nothing
    // is awaited.
    Vt::Lib::Task<> NavigateTo(std::int32_t where) override
    {
        navigations.push_back(where);
        return Vt::Lib::Task<>::Completed();
    }
    void SetOnNavigatingFrom(Vt::Common::ViewModels::OnNavigatingFrom) override {}

    std::vector<std::int32_t> navigations;

private:
    // Starts shown, so the switch is expected to be checked when the pane opens.
    bool m_showLogPane = true;
};

class MaintenancePaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new store in memory for each test, so no test sees another's settings. It has to be in
        // place before Initialise gives out the setter.
        AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
        m_setter = &AppSettings::Initialise();
        m_vm = std::make_unique<Vt::DevicesControl::ViewModels::Impl::MaintenanceSettingsVm>(*m_setter);
    }

    // The panes are locals of the tests and refer to this frame and the view model; they are gone
    // before the fixture's members.
    FakeMainFrame frame;
    AppSettings::ISetter* m_setter = nullptr;
    std::unique_ptr<Vt::DevicesControl::ViewModels::Impl::MaintenanceSettingsVm> m_vm;
};

TEST_F(MaintenancePaneTest, TheSwitchFollowsTheLogPaneBothWaysAndTheButtonOpensTheMaintenancePage)
{
    MaintenanceSettings pane(frame, *m_vm);
    pane.show();
    auto* logSwitch = pane.findChild<QCheckBox*>(QStringLiteral("logPaneSwitch"));
    ASSERT_NE(logSwitch, nullptr);
    EXPECT_TRUE(logSwitch->isChecked());

    // First direction: the frame changes and the switch follows. The click below is the other
    // direction, and since the switch is now off, it must turn the log pane on again.
    frame.SetShowLogPane(false);
    EXPECT_FALSE(logSwitch->isChecked());
    logSwitch->click();
    EXPECT_TRUE(frame.ShowLogPane());

    QTest::mouseClick(pane.findChild<QPushButton*>(QStringLiteral("maintenanceButton")), Qt::LeftButton);
    EXPECT_EQ(frame.navigations,
              std::vector<std::int32_t>{static_cast<std::int32_t>(Vt::Common::AppPageType::Maintenance)});
}

TEST_F(MaintenancePaneTest, WithoutAMaintenancePageTheButtonGoesNowhere)
{
    // The last argument tells the pane that there is no maintenance page to open.
    MaintenanceSettings pane(frame, *m_vm, false);
    pane.show();
    auto* button = pane.findChild<QPushButton*>(QStringLiteral("maintenanceButton"));
    EXPECT_FALSE(button->isEnabled());
    // Qt gives a disabled button no clicks, so nothing may reach the frame.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(frame.navigations.empty());
}

TEST_F(MaintenancePaneTest, TheFirmwareSourceIsTakenOnEnterAndARefusalSaysWhy)
{
    // Stored before the subscription and before the pane exists: the pane opens with this address,
    // and the write does not appear among the recorded changes.
    ASSERT_TRUE(m_vm->SetFirmwareBaseUrl("https://fw.example.net/Software"));
    std::vector<std::string> changed;
    const auto keys =
        AppSettings::OnChanged().Subscribe([&](const std::string& key) { changed.push_back(key); });
    MaintenanceSettings pane(frame, *m_vm);
    pane.show();
    auto* box = pane.findChild<QLineEdit*>(QStringLiteral("firmwareBaseUrl"));
    auto* refusal = pane.findChild<QLabel*>(QStringLiteral("firmwareBaseUrlRefusal"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(box->text(), "https://fw.example.net/Software");
    EXPECT_FALSE(refusal->isVisible());

    // Selecting everything makes the typed text replace the old address instead of being added to
    // it.
    box->selectAll();
    // A bare host name has no scheme, so it is refused on Enter: the reason appears, the text
    // stays in the box and nothing is stored.
    QTest::keyClicks(box, "fw.example.net");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_EQ(refusal->text(), "Not an http:// or https:// address with a host name");
    EXPECT_EQ(box->text(), "fw.example.net") << "kept to be mended";
    EXPECT_TRUE(changed.empty());
    // Added to the refused text without pressing Enter; the edit alone is enough to hide the
    // reason.
    QTest::keyClicks(box, "/x");
    EXPECT_FALSE(refusal->isVisible()) << "typing again hides the reason";

    box->selectAll();
    // Two spaces before and one after are cut off on Enter, both in the box and in the stored
    // value.
    QTest::keyClicks(box, "  http://10.0.0.5/fw ");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(refusal->isVisible());
    EXPECT_EQ(box->text(), "http://10.0.0.5/fw");
    EXPECT_EQ(AppSettings::Get<std::string>("firmwareBaseUrl"), "http://10.0.0.5/fw");
    // One key for the whole test: neither the refused address nor the typing itself wrote
    // anything.
    EXPECT_EQ(changed, std::vector<std::string>{"firmwareBaseUrl"});
}

} // namespace
