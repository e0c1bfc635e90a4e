// The whole panel of a TarnE as a user sees it: names, selected inputs and locks, moving meters,
// one pair's settings open; the dashboard, configuration and options boxes and the audio
// settings page with the TarnE's box opened by clicks, and a walk of clicks alone that reaches
// every box and page. With TC_GRAB_DIR set the pictures are kept at 100 % and 200 %.
#include "TarnEPanel.h"
#include "devices/tarne/views/AudioSettingsBox.h"
#include "devices/tarne/views/operation/Channel.h"
#include "devices/tarne/views/operation/ChannelPair.h"
#include "devices/tarne/views/operation/ChannelPairSettings.h"
#include "devices/tarne/views/operation/Function.h"
#include "support/ClickWalk.h"
#include "support/Grab.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <iostream>

namespace TarnETests
{
namespace
{

using Devices::TarnE::Views::Operation::Function;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Device::Views::DevicePanel;

void Click(DevicePanel& panel, const char* name)
{
    QWidget* button = TestSupport::HeaderButton(panel, name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    RunDeferredDeletes();
}

const char* BoxClass(const DevicePanel& panel)
{
    QWidget* box = panel.SettingsView()->Box();
    return panel.SettingsView()->isVisible() && box ? box->metaObject()->className() : "";
}

void Grab(QWidget& window, const QString& name)
{
    // The layouts take the widgets' new sizes one level per pass.
    for (int i = 0; i < 5; ++i)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(TestSupport::GrabAt(window, 1.0, name).size(), window.size());
    EXPECT_EQ(TestSupport::GrabAt(window, 2.0, name).size(), window.size() * 2);
}

// Every strip lies inside the page, every part inside its strip, and every text fits its label.
void ExpectNothingClipped(Function& page)
{
    for (auto* strip : page.Strips())
    {
        for (QWidget* part : strip->findChildren<QWidget*>())
        {
            if (!part->isVisible() || part->width() == 0 || part->height() == 0)
                continue;
            const QRect rect(part->mapTo(strip, QPoint(0, 0)), part->size());
            EXPECT_TRUE(strip->rect().contains(rect))
                << part->metaObject()->className() << " " << part->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(part))
            {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->text().toStdString();
            }
        }
    }
}

TEST(TarnEDemoPanelTest, EveryBoxAndPageByClicks)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    TarnEPanel panel("AES Rack");
    auto& options = panel.controlVm->DeviceOptionsVm();
    options.SetDisplayChannelNames(true).Result();
    panel.ReportUnit(Raw::UnitReport::Link0 | Raw::UnitReport::Psu0 | Raw::UnitReport::Psu1);

    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<DevicePanel*>(window.get());
    ASSERT_NE(devicePanel, nullptr);
    window->resize(1600, 480);
    window->show();
    panel.ReportNames(2, {"PB L", "PB R", "Mix L", "Mix R", "FX L", "FX R", "Cue L", "Cue R"});
    panel.ReportNames(3, {"CD L", "CD R", "Desk L", "Desk R", "Rec L", "Rec R"});
    // Pairs 0 and 2 use their AES3 inputs; pair 2's receiver is not locked; the transmitter is.
    panel.Report(SettingsReport().Choices(0x0022).Selections(0x05).RxSrate(0, 2).RxSrate(2, 4).TxSrate(2));
    const std::uint8_t raw[] = {60, 90, 130, 105, 200, 80, 255, 120};
    for (int tick = 0; tick < 6; ++tick)
    {
        StatusPayload status;
        status.Flags((1u << 2) | (1u << 3) | (1u << 10));
        for (std::size_t m = 0; m < 32; ++m)
            status.Meter(m, raw[m % 8]);
        panel.Status(status);
        devicePanel->Update();
    }
    auto* page = qobject_cast<Function*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    QTest::qWait(0);
    ExpectNothingClipped(*page);
    auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    Grab(*window, QStringLiteral("TarnE"));

    // One pair's settings open.
    QTest::mouseClick(&page->Strips().at(1)->ChannelView(0)->SettingsButton(), Qt::LeftButton);
    ASSERT_NE(page->Strips().at(1)->Settings(), nullptr);
    QTest::qWait(0);
    ExpectNothingClipped(*page);
    Grab(*window, QStringLiteral("TarnE-pairsettings"));
    QTest::mouseClick(&page->Strips().at(1)->Settings()->CloseButton(), Qt::LeftButton);
    RunDeferredDeletes();

    Click(*devicePanel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*devicePanel), "Devices::TarnCommon::Views::DashboardBox");
    Grab(*window, QStringLiteral("TarnE-dashboard"));
    const struct
    {
        const char* button;
        const char* box;
        const char* picture;
    } boxes[] = {
        {"buttonConfiguration", "Vt::Device::Views::ConfigBox", "TarnE-configuration"},
        {"buttonOptions", "Devices::TarnCommon::Views::OptionsBox", "TarnE-options"},
    };
    for (const auto& box : boxes)
    {
        Click(*devicePanel, box.button);
        EXPECT_STREQ(BoxClass(*devicePanel), box.box);
        Grab(*window, QString::fromLatin1(box.picture));
        Click(*devicePanel, "buttonBack");
    }

    // The audio settings page holds the TarnE's box (the page stays while the overlay is open).
    Click(*devicePanel, "buttonConfiguration");
    auto radios = devicePanel->SettingsView()->Box()->findChildren<QRadioButton*>();
    auto audio = std::find_if(radios.begin(), radios.end(),
                              [](QRadioButton* r) { return r->text() == QStringLiteral("Audio Settings"); });
    ASSERT_NE(audio, radios.end());
    QTest::mouseClick(*audio, Qt::LeftButton, Qt::NoModifier, QPoint(8, (*audio)->height() / 2));
    RunDeferredDeletes();
    auto* box = devicePanel->FunctionPage()->findChild<Devices::TarnE::Views::AudioSettingsBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->LockText().text(), "Unlocked") << "until the next status";
    panel.Status(StatusPayload().Flags(1u << 10));
    EXPECT_EQ(box->LockText().text(), "Locked");
    EXPECT_EQ(box->SrateText().text(), "48000 Hz");
    Grab(*window, QStringLiteral("TarnE-audiosettings"));
    panel.controlVm->SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
    RunDeferredDeletes();

    // Every box and page is reached by clicks alone, from the panel as it opens.
    TestSupport::ClickWalk walk(*devicePanel, [&panel] { panel.controlVm->Panel().ClosePanel(); });
    walk.AlsoNote("Devices::TarnE::Views::AudioSettingsBox");
    walk.AlsoNote("Devices::TarnE::Views::Operation::ChannelPairSettings");
    walk.Run();
    for (const char* view :
         {"Devices::TarnCommon::Views::DashboardBox", "Vt::Device::Views::ConfigBox",
          "Devices::TarnCommon::Views::OptionsBox", "Vt::Device::Views::AccessBox",
          "Vt::Device::Views::AudioSettings::Function", "Vt::Device::Views::ChannelNames::Function",
          "Devices::TarnE::Views::Operation::Function", "Devices::TarnE::Views::AudioSettingsBox",
          "Devices::TarnE::Views::Operation::ChannelPairSettings"})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    std::cout << walk.Report();
}

} // namespace
} // namespace TarnETests
