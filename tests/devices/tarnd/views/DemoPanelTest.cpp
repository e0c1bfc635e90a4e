// The whole panel of a TarnD with old firmware (as the demonstration TarnD is) as a user sees
// it: names, modes, gains, stereo and AES3 pairs and moving meters from its status, with the
// dashboard, options, configuration and access boxes and one pair's settings opened by clicks,
// and a walk of clicks alone that reaches every box and page. With TC_GRAB_DIR set the pictures
// are kept as PNG at 100 % and 200 % to be looked at.
#include "TarnDPanelFixture.h"
#include "devices/tarnd/views/operation/ChannelPair.h"
#include "devices/tarnd/views/operation/ChannelPairSettings.h"
#include "devices/tarnd/views/operation/Function.h"
#include "devices/tarnd/views/operation/PairViews.h"
#include "support/Grab.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/ControlPanel.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <iostream>

namespace TarnDTests
{
namespace
{

using Devices::TarnD::Views::Operation::ChannelPairSettings;
using Devices::TarnD::Views::Operation::Function;
using TestSupport::BoxClass;
using TestSupport::ExpectDark;
using TestSupport::GrabAt;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;

// Both pictures of the widget; the one at 100 % is returned.
QImage Grab(QWidget& widget, const QString& name)
{
    QTest::qWait(0);
    GrabAt(widget, 2.0, name);
    return GrabAt(widget, 1.0, name);
}

// Every pair lies inside the page with no scroll bar, every element inside its pair, and every
// text fits its label or combo box.
void ExpectNothingClipped(Function& page)
{
    auto* scroll = page.findChild<QScrollArea*>(QStringLiteral("scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    for (auto* pair : page.Pairs())
    {
        const QRect inPage(pair->mapTo(&page, QPoint(0, 0)), pair->size());
        EXPECT_TRUE(page.rect().contains(inPage)) << pair->ChannelPairVm().Label_LR();
        for (QWidget* part : pair->findChildren<QWidget*>())
        {
            if (!part->isVisible() || part->width() == 0 || part->height() == 0)
                continue;
            const QRect rect(part->mapTo(pair, QPoint(0, 0)), part->size());
            EXPECT_TRUE(pair->rect().contains(rect))
                << part->metaObject()->className() << " " << part->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(part))
            {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->text().toStdString();
            }
            if (auto* combo = qobject_cast<QComboBox*>(part))
            {
                for (int i = 0; i < combo->count(); ++i)
                    EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 24,
                              combo->width());
            }
        }
    }
}

// The demonstration rack: pairs 1-4 and 8 analogue mono, 5 analogue stereo, 6 AES3 mono
// (locked), 7 AES3 stereo (unlocked); a mix of modes and gains and meters at every height.
LegacyBlock DemoStatus(int tick)
{
    LegacyBlock block;
    const std::uint8_t gains[16] = {6, 12, 3, 17, 0, 9, 4, 14, 8, 8, 0, 0, 0, 0, 2, 5};
    // Two bits per channel: Line 1, Mic 2, Phantom 3.
    const std::uint32_t modes[16] = {2, 3, 1, 2, 1, 3, 1, 2, 2, 2, 1, 1, 1, 1, 1, 3};
    std::uint32_t modeWord = 0;
    for (std::size_t c = 0; c < 16; ++c)
    {
        block.Gain(c, gains[c]);
        modeWord |= modes[c] << (2 * c);
        const int level = static_cast<int>((c * 37 + static_cast<std::size_t>(tick) * 23) % 200);
        block.Meter(c, static_cast<std::uint8_t>(255 - 40 - level));
        block.Meter(16 + c, static_cast<std::uint8_t>(255 - 20 - level * 3 / 4));
    }
    block.Modes(modeWord).Pairings(0x50).Selections(0x60).Locks(0x20).Choices(0x2800);
    return block;
}

TEST(TarnDDemoPanelTest, TheWholePanelAsAUserSeesIt)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    TarnDPanel<LegacyDevice> panel("Demo TarnD");
    panel.controlVm->DeviceOptionsVm().SetDisplayChannelNames(true).Result();
    panel.controlVm->DeviceOptionsVm().SetDisplayNarrowChannels(true).Result();
    panel.ReportUnit(Raw::UnitReport::Link0 | Raw::UnitReport::Psu0 | Raw::UnitReport::Psu1);

    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(devicePanel, nullptr);
    window->resize(2100, 760);
    window->show();
    panel.ReportNames({"Vox 1", "Vox 2", "Gtr L", "Gtr R", "Keys L", "Keys R", "Bass", "Kick", "Pad L",
                       "Pad R", "CD L", "CD R", "Mac L", "Mac R", "Spare", "Talkback"},
                      {"Lead", "BV", "Gtr L", "Gtr R", "Keys L", "Keys R", "Bass DI", "Kick In", "Pad L",
                       "Pad R", "Playback L", "Playback R", "Video L", "Video R", "Spare", "TB"});
    auto* page = qobject_cast<Function*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    for (int tick = 0; tick < 6; ++tick)
    {
        panel.Status(DemoStatus(tick));
        devicePanel->Update();
    }
    RunDeferredDeletes();
    QTest::qWait(0);
    EXPECT_STREQ(page->Pairs()[4]->ChannelView()->metaObject()->className(),
                 "Devices::TarnD::Views::Operation::AnalogueStereo");
    EXPECT_STREQ(page->Pairs()[5]->ChannelView()->metaObject()->className(),
                 "Devices::TarnD::Views::Operation::DigitalDual");
    EXPECT_STREQ(page->Pairs()[6]->ChannelView()->metaObject()->className(),
                 "Devices::TarnD::Views::Operation::DigitalStereo");
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, QStringLiteral("TarnD")));
    // An analogue pair and the AES3 stereo pair up close.
    Grab(*page->Pairs()[0], QStringLiteral("TarnD-pair1"));
    Grab(*page->Pairs()[6], QStringLiteral("TarnD-pair7"));

    // One pair's settings, opened by its button.
    auto* settingsButton = page->findChild<QToolButton*>(QStringLiteral("but_L"));
    ASSERT_NE(settingsButton, nullptr);
    QTest::mouseClick(settingsButton, Qt::LeftButton);
    QTest::qWait(0);
    auto* settings = page->findChild<ChannelPairSettings*>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, QStringLiteral("TarnD-pairsettings")));
    GrabAt(*settings, 1.0, QStringLiteral("TarnD-pairsettings-only"));
    GrabAt(*settings, 2.0, QStringLiteral("TarnD-pairsettings-only"));
    QTest::mouseClick(&settings->CloseButton(), Qt::LeftButton);
    RunDeferredDeletes();
    EXPECT_EQ(page->findChild<ChannelPairSettings*>(), nullptr);

    TestSupport::ClickHeaderButton(*devicePanel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*devicePanel), "Devices::TarnCommon::Views::DashboardBox");
    ExpectDark(Grab(*window, QStringLiteral("TarnD-dashboard")));
    TestSupport::VisitDashboardBoxes(
        *devicePanel, "Devices::TarnCommon::Views::DashboardBox", "Devices::TarnCommon::Views::OptionsBox",
        [&](const char* suffix)
        { ExpectDark(Grab(*window, QStringLiteral("TarnD") + QLatin1String(suffix))); });

    // Every box and page is reached by clicks alone, from the panel as it opens.
    TestSupport::ClickWalk walk(*devicePanel, [&panel] { panel.controlVm->Panel().ClosePanel(); });
    walk.Run();
    for (const char* view :
         {"Devices::TarnCommon::Views::DashboardBox", "Vt::Device::Views::ConfigBox",
          "Devices::TarnCommon::Views::OptionsBox", "Vt::Device::Views::AccessBox",
          "Devices::TarnD::Views::Operation::Function", "Vt::Device::Views::AudioSettings::Function",
          "Vt::Device::Views::ChannelNames::Function"})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    std::cout << walk.Report();
}

} // namespace
} // namespace TarnDTests
