// The whole panel of each demonstration input unit as a user sees it: names, modes, gains and
// moving meters from its status, with the dashboard, configuration, options and access boxes
// opened by clicks, and a walk of clicks alone that reaches every box and page. With TC_GRAB_DIR
// set the pictures are kept as PNG (also at twice the size) to be looked at.
#include "InputPanelFixture.h"
#include "devices/tarninputs/InputUnitModels.h"
#include "devices/tarninputs/views/operation/Channel.h"
#include "devices/tarninputs/views/operation/Function.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/NamePlate.h"
#include "vt/products/ProductIds.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>

namespace InputUnitTests
{
namespace
{

using TestSupport::BoxClass;
using TestSupport::ExpectDark;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Products::ProductIds;

// Returns the window's picture for the checks and, if a folder is set, also writes it there. An
// unset variable reads as an empty string, so an ordinary run leaves no files.
QImage Grab(QWidget& window, const QString& name)
{
    // Lets pending layout and paint events run first, so the picture shows the settled window.
    QTest::qWait(0);
    const QImage image = window.grab().toImage();
    const QString dir = qEnvironmentVariable("TC_GRAB_DIR");
    if (!dir.isEmpty())
    {
        QDir().mkpath(dir);
        image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
        // Twice the pixels with a device pixel ratio of 2 keeps the logical size, so the window is
        // drawn anew in finer detail and not scaled up: 1000 by 460 becomes 2000 by 920 pixels.
        QPixmap twice(window.size() * 2);
        twice.setDevicePixelRatio(2);
        window.render(&twice);
        twice.save(QDir(dir).filePath(name + QStringLiteral("@2x.png")));
    }
    return image;
}

// One strip at three times the size, to look at its details.
void GrabStrip(QWidget& strip, const QString& name)
{
    // Does not create the folder itself, so Grab() has to run first, as it does in
    // ShowDemoPanel().
    const QString dir = qEnvironmentVariable("TC_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QPixmap pixmap(strip.size() * 3);
    pixmap.setDevicePixelRatio(3);
    // A new pixmap has undefined contents, and the strip need not paint every pixel of its own.
    pixmap.fill(Qt::black);
    strip.render(&pixmap);
    pixmap.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Every strip lies inside the page with no scroll bar, every part inside its strip, and every
// text fits its label or combo box.
void ExpectNothingClipped(Devices::TarnInputs::Views::Operation::Function& page)
{
    // An ASSERT leaves only this helper, not the calling test, which goes on after the failure is
    // recorded.
    auto* scroll = page.findChild<QScrollArea*>(QStringLiteral("scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    for (auto* strip : page.Strips())
    {
        const QRect inPage(strip->mapTo(&page, QPoint(0, 0)), strip->size());
        EXPECT_TRUE(page.rect().contains(inPage)) << strip->Caption().toString().toStdString();
        // The search takes in children at any depth, so each position is mapped to the strip and
        // not read relative to the direct parent.
        for (QWidget* part : strip->findChildren<QWidget*>())
        {
            // Hidden and empty parts show nothing that could be cut off, and their geometry may
            // not have been laid out.
            if (!part->isVisible() || part->width() == 0 || part->height() == 0)
                continue;
            const QRect rect(part->mapTo(strip, QPoint(0, 0)), part->size());
            EXPECT_TRUE(strip->rect().contains(rect))
                << part->metaObject()->className() << " " << part->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(part))
            {
                // Measures the text on one line against the area inside the label's margins.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->text().toStdString();
            }
        }
        // Strips without controls have no combo box to measure.
        if (auto* controls = strip->Controls())
        {
            // Checks every entry, not just the current one, since the user may pick any of them.
            // Each needs 24 pixels of the box beyond its text.
            const QComboBox& combo = controls->Combo();
            for (int i = 0; i < combo.count(); ++i)
                EXPECT_LE(combo.fontMetrics().horizontalAdvance(combo.itemText(i)) + 24, combo.width());
        }
    }
}

template <typename TDevice>
void ShowDemoPanel(std::uint32_t productId, Block block, const std::vector<std::string>& names, QSize size,
                   const QString& picture, bool narrow = false)
{
    // The theme comes before any widget is made, so the sizes measured later are those of the
    // themed panel.
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    // Drops the first four letters of the picture name, so "TarnA" gives "Stage Box A". A name
    // shorter than four characters would make substr() throw.
    InputPanel<TDevice> panel(productId, std::move(block), "Stage Box " + picture.toStdString().substr(4));
    auto& options = panel.controlVm->DeviceOptionsVm();
    // Both display options are settled before the view exists, so the strips come up with names
    // and in the wanted width.
    options.SetDisplayChannelNames(true).Result();
    options.SetDisplayNarrowChannels(narrow).Result();
    panel.ReportUnit(Raw::UnitReport::Link0 | Raw::UnitReport::Psu0 | Raw::UnitReport::Poe0);

    // The window belongs to this function and is declared after the panel, so it is destroyed
    // before the view models it shows.
    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(devicePanel, nullptr);
    window->resize(size);
    window->show();
    // The names arrive when the window is already visible, so they have to reach the strips as an
    // update.
    panel.ReportNames(names);
    // Status and update alternate, so each of the six updates has a fresh packet behind it.
    for (int tick = 0; tick < 6; ++tick)
    {
        panel.Status();
        devicePanel->Update();
    }
    TestSupport::ClickHeaderButton(*devicePanel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*devicePanel), "Devices::TarnCommon::Views::DashboardBox");
    // The cast also checks that the input units' own operation page is the one shown; the strip
    // checks need that type.
    auto* page = qobject_cast<Devices::TarnInputs::Views::Operation::Function*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    // Runs pending layout work before positions and text widths are measured.
    QTest::qWait(0);
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, picture));
    GrabStrip(*page->Strips().front(), picture + QStringLiteral("-strip"));

    // The callback receives a suffix for each box, which is added to the picture name so that the
    // files do not overwrite one another.
    TestSupport::VisitDashboardBoxes(
        *devicePanel, "Devices::TarnCommon::Views::DashboardBox", "Devices::TarnCommon::Views::OptionsBox",
        [&](const char* suffix) { ExpectDark(Grab(*window, picture + QLatin1String(suffix))); });

    // Every box and page is reached by clicks alone, from the panel as it opens.
    TestSupport::ClickWalk walk(*devicePanel, [&panel] { panel.controlVm->Panel().ClosePanel(); });
    // Starts from the panel as the checks above left it and only clicks. The report names what was
    // reached, both in a failure message and in the output of a good run.
    walk.Run();
    for (const char* view :
         {"Devices::TarnCommon::Views::DashboardBox", "Vt::Device::Views::ConfigBox",
          "Devices::TarnCommon::Views::OptionsBox", "Vt::Device::Views::AccessBox",
          "Vt::Device::Views::AudioSettings::Function", "Vt::Device::Views::ChannelNames::Function"})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    std::cout << walk.Report();
}

TEST(InputDemoPanelTest, TarnA)
{
    // 0x0B puts channel 0 on Phantom (3) and channel 1 on Mic (2), so gains 9 and 12 both lie
    // within 0 to 17.
    ShowDemoPanel<InputUnitTests::TarnADevice>(
        ProductIds::TarnA,
        TarnABlock().SetModes(0x0B).SetGain(0, 9).SetGain(1, 12).SetMeter(0, 70).SetMeter(1, 110),
        {"Host L", "Host R"}, {1000, 460}, QStringLiteral("TarnA"));
}

TEST(InputDemoPanelTest, TarnB)
{
    // From channel 0 up, 0x9E reads Mic, Phantom, Line, Mic. Channel 2 is the Line input, and its
    // gain of 3 stays within that mode's limit of 6.
    ShowDemoPanel<InputUnitTests::TarnBDevice>(ProductIds::TarnB,
                                               TarnBBlock()
                                                   .SetModes(0x9E)
                                                   .SetGain(0, 8)
                                                   .SetGain(1, 14)
                                                   .SetGain(2, 3)
                                                   .SetGain(3, 6)
                                                   .SetMeter(0, 60)
                                                   .SetMeter(1, 90)
                                                   .SetMeter(2, 130)
                                                   .SetMeter(3, 105),
                                               {"Vox 1", "Vox 2", "Keys", "Guitar"}, {1000, 460},
                                               QStringLiteral("TarnB"));
}

TEST(InputDemoPanelTest, TarnC)
{
    // The low byte sets the first four channels as for TarnB; 0x5A makes channels 4 and 5 Mic and
    // 6 and 7 Line.
    Block block = TarnCBlock().SetModes(0x5A9E);
    // Chosen to fit the modes: the Line channels 2, 6 and 7 have 3, 0 and 5, not above 6, while
    // channel 5 shows the highest Mic index, 17.
    const std::uint8_t gains[] = {8, 14, 3, 6, 2, 17, 0, 5};
    // Lower bytes are louder: 60 is a level of 195, and the 255 of channel 6 is silence.
    const std::uint8_t meters[] = {60, 90, 130, 105, 200, 80, 255, 120};
    for (std::uint32_t c = 0; c < 8; ++c)
        block.SetGain(c, gains[c]).SetMeter(c, meters[c]);
    // Eight strips have to fit without a scroll bar, so this panel uses narrow channels and a
    // wider window than the other two.
    ShowDemoPanel<InputUnitTests::TarnCDevice>(
        ProductIds::TarnC, block, {"Kick", "Snare", "Hi-hat", "Tom 1", "Tom 2", "OH L", "OH R", "Room"},
        {1280, 560}, QStringLiteral("TarnC"), true);
}

} // namespace
} // namespace InputUnitTests
