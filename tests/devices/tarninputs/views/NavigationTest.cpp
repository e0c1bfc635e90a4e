// The way a user clicks through a TarnB panel's boxes, over the real control and control panel
// view models: the name plate's dashboard button and the overlay's header buttons, and all of
// them disabled while access is denied.
#include "InputPanelFixture.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "support/ClickWalk.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/NamePlate.h"
#include "vt/device/views/NavigateButton.h"
#include "vt/products/ProductIds.h"

#include <QTest>
#include <gtest/gtest.h>

namespace InputUnitTests
{
namespace
{

using Vt::Device::Models::ConnectionState;
using Vt::Device::ViewModels::NavigateTo;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Device::Views::DevicePanel;
using Vt::Device::Views::NavigateButton;

// The values Box() can return, compared as text with the class names Qt reports, namespaces
// included. Renaming or moving a view class means changing them here too.
constexpr const char* cClosed = "";
constexpr const char* cDashboard = "Devices::TarnCommon::Views::DashboardBox";
constexpr const char* cConfiguration = "Vt::Device::Views::ConfigBox";
constexpr const char* cOptions = "Devices::TarnCommon::Views::OptionsBox";
constexpr const char* cAccess = "Vt::Device::Views::AccessBox";

// Drives the panel as a user would, through buttons found by object name, and reads the outcome
// from the class of the box in the overlay.
class PanelNavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.reset(m_panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
        m_devicePanel = qobject_cast<DevicePanel*>(m_window.get());
        ASSERT_NE(m_devicePanel, nullptr);
        m_window->resize(900, 500);
        // The window has to be shown for real: isVisible() is false for every child of a hidden
        // window, so Box() would report a closed overlay and Click() would reject each button.
        m_window->show();
    }

    // The class of the overlay's box, or "" while the overlay is closed.
    std::string Box() const
    {
        auto* overlay = m_devicePanel->SettingsView();
        if (!overlay->isVisible())
            return cClosed;
        // An overlay that is open but empty gets a text of its own, so it cannot pass for a closed
        // one.
        return overlay->Box() ? overlay->Box()->metaObject()->className() : "(none)";
    }

    QAbstractButton* Button(const std::string& name) const
    {
        return TestSupport::HeaderButton(*m_devicePanel, name.c_str());
    }

    // Searches all levels below the panel and includes hidden buttons, so the count does not
    // depend on which box is open.
    std::vector<NavigateButton*> NavigateButtons() const
    {
        const auto found = m_devicePanel->findChildren<NavigateButton*>();
        return {found.begin(), found.end()};
    }

    // A failed ASSERT leaves just this helper, and the calling test goes on. The deferred deletes
    // run at the end so that a box the click replaced is gone before the next step looks for
    // buttons.
    void Click(const std::string& name)
    {
        QAbstractButton* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        RunDeferredDeletes();
    }

    // Expects a closed overlay, since the dashboard button would close an open dashboard. The
    // other boxes are reached through the dashboard, as their buttons are in its header.
    void Open(const char* box)
    {
        const std::string wanted = box;
        if (wanted == cClosed)
            return;
        Click("buttonDashboard");
        if (wanted == cConfiguration)
            Click("buttonConfiguration");
        else if (wanted == cOptions)
            Click("buttonOptions");
        else if (wanted == cAccess)
            Click("buttonAccess");
        ASSERT_EQ(Box(), wanted);
    }

    // Declared before the window and so destroyed after it: the views go first, while the view
    // models and the device they are bound to still exist.
    InputPanel<InputUnitTests::TarnBDevice> m_panel{Vt::Products::ProductIds::TarnB, TarnBBlock()};
    std::unique_ptr<QWidget> m_window;
    DevicePanel* m_devicePanel = nullptr;
};

TEST_F(PanelNavigationTest, EachButtonLeadsToItsBox)
{
    struct Row
    {
        const char* from;
        const char* button;
        const char* to;
    };
    // The dashboard button depends on the box shown: from the dashboard it closes the overlay,
    // from the configuration box it leads back to the dashboard.
    const Row rows[] = {
        {cClosed, "buttonDashboard", cDashboard},
        {cDashboard, "buttonDashboard", cClosed}, // a second time closes the overlay
        {cDashboard, "buttonConfiguration", cConfiguration},
        {cDashboard, "buttonOptions", cOptions},
        {cDashboard, "buttonAccess", cAccess},
        {cDashboard, "buttonClosePanel", cClosed},
        {cConfiguration, "buttonBack", cDashboard},
        {cOptions, "buttonBack", cDashboard},
        {cAccess, "buttonBack", cDashboard},
        {cConfiguration, "buttonDashboard", cDashboard},
        {cOptions, "buttonClosePanel", cClosed},
        {cAccess, "buttonClosePanel", cClosed},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.from) + " + " + row.button);
        // Closing first makes the rows independent, so a row that fails or ends in an open box
        // does not upset the next one.
        m_panel.controlVm->Panel().ClosePanel();
        RunDeferredDeletes();
        Open(row.from);
        Click(row.button);
        EXPECT_EQ(Box(), row.to);
    }
}

TEST_F(PanelNavigationTest, HeaderOffersTheWayOnFromTheBoxShown)
{
    const auto shown = [this](const char* name) { return Button(name)->isVisible(); };
    Open(cDashboard);
    EXPECT_TRUE(shown("buttonConfiguration") && shown("buttonOptions") && shown("buttonAccess"));
    EXPECT_TRUE(shown("buttonClosePanel"));
    EXPECT_FALSE(shown("buttonBack") || shown("buttonManager"));

    Click("buttonAccess");
    EXPECT_TRUE(shown("buttonBack") && shown("buttonClosePanel"));
    EXPECT_FALSE(shown("buttonConfiguration") || shown("buttonOptions") || shown("buttonAccess"));

    // The configuration box's choice of page stays until the dashboard is shown again.
    Click("buttonBack");
    Click("buttonConfiguration");
    m_panel.controlVm->SetFunctionViewId(ToViewId(ViewType::AudioSettingsFunction));
    EXPECT_STREQ(m_devicePanel->FunctionPage()->metaObject()->className(),
                 "Vt::Device::Views::AudioSettings::Function");
    Click("buttonBack");
    EXPECT_EQ(Box(), cDashboard);
    // Going back to the dashboard also resets the function page, so the audio settings chosen in
    // the configuration box give way to the operating page.
    EXPECT_EQ(m_panel.controlVm->FunctionViewId(), ToViewId(ViewType::OperatingFunction));
}

TEST_F(PanelNavigationTest, EveryNavigationButtonIsDisabledWhileAccessIsDenied)
{
    Open(cDashboard);
    const auto expectAll = [this](bool enabled)
    {
        const auto buttons = NavigateButtons();
        // Without the count, a search that found no buttons would pass the loop below without
        // checking anything.
        ASSERT_EQ(buttons.size(),
                  8u); // dashboard, presets; configuration, options, access, back, manage, close
        for (NavigateButton* button : buttons)
            EXPECT_EQ(button->isEnabled(), enabled) << button->objectName().toStdString();
    };

    m_panel.controlVm->Panel().CheckAccessRights(ConnectionState::Locked);
    EXPECT_EQ(Box(), "QLabel"); // "Access Denied" and its message
    EXPECT_EQ(m_panel.controlVm->Panel().Caption(), "Access Denied");
    expectAll(false);
    // Clicked directly, since Click() is for steps that should work. Qt drops mouse presses on a
    // disabled button, so the message has to stay.
    QTest::mouseClick(Button("buttonDashboard"), Qt::LeftButton);
    QTest::mouseClick(Button("buttonClosePanel"), Qt::LeftButton);
    EXPECT_EQ(Box(), "QLabel");

    m_panel.controlVm->Panel().CheckAccessRights(ConnectionState::Connected);
    m_panel.controlVm->Panel().CheckAccessRights(ConnectionState::BadPassword);
    RunDeferredDeletes();
    EXPECT_EQ(Box(), "Vt::Device::Views::PasswordBox");
    expectAll(false);

    m_panel.controlVm->Panel().CheckAccessRights(ConnectionState::Connected);
    // The dashboard was open before access was denied, yet regaining access closes the overlay
    // instead of bringing that box back.
    EXPECT_EQ(Box(), cClosed);
    expectAll(true);
}

} // namespace
} // namespace InputUnitTests
