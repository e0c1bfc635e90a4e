#pragma once
// What the tests of a device module's panel share: the unit report a module's device is fed,
// the commands its device sent, the clicks on the panel's header buttons, the box the overlay
// shows, the pictures at 100 % and 200 %, and the checks that a picture of the panel is dark and
// that nothing on a page is clipped. Header-only: include it from a Qt test that links the device
// views.
#include "support/ClickWalk.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/RunDeferredDeletes.h"
#include "support/SentCommands.h"
#include "vt/controls/Grab.h"
#include "vt/device/models/protocol/raw/UnitReport.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TestSupport
{

// The payload of a unit report (type 1) at 48 kHz with the link, PoE and power flags given.
inline Bytes UnitReportPayload(std::uint32_t flags)
{
    Vt::Device::Models::Protocol::Raw::UnitReport unit;
    unit.sampleRate = 48000;
    unit.flags = flags;
    Bytes bytes(Vt::Device::Models::Protocol::Raw::UnitReport::Size);
    unit.Write(bytes);
    return bytes;
}

// The click a user gives the name plate's or the overlay header's button of that name.
inline void ClickHeaderButton(Vt::Device::Views::DevicePanel& panel, const char* name)
{
    QWidget* button = HeaderButton(panel, name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    RunDeferredDeletes();
}

// The class of the overlay's box, or "" while the overlay is closed.
inline const char* BoxClass(const Vt::Device::Views::DevicePanel& panel)
{
    QWidget* box = panel.SettingsView()->Box();
    return panel.SettingsView()->isVisible() && box ? box->metaObject()->className() : "";
}

// From the dashboard (shown), each box its header offers: the configuration, options and access
// boxes, each opened by its button and left by "Back"; look(suffix) sees each while shown. A null
// optionsClass is a module without options: its header has no options button.
inline void VisitDashboardBoxes(Vt::Device::Views::DevicePanel& panel, const char* dashboardClass,
                                const char* optionsClass, const std::function<void(const char*)>& look)
{
    const struct
    {
        const char* button;
        const char* box;
        const char* suffix;
    } boxes[] = {
        {"buttonConfiguration", "Vt::Device::Views::ConfigBox", "-configuration"},
        {"buttonOptions", optionsClass, "-options"},
        {"buttonAccess", "Vt::Device::Views::AccessBox", "-access"},
    };
    for (const auto& box : boxes)
    {
        if (box.box == nullptr)
        {
            QWidget* button = HeaderButton(panel, box.button);
            EXPECT_TRUE(button == nullptr || !button->isVisible()) << box.button;
            continue;
        }
        ClickHeaderButton(panel, box.button);
        EXPECT_STREQ(BoxClass(panel), box.box);
        look(box.suffix);
        ClickHeaderButton(panel, "buttonBack");
        EXPECT_STREQ(BoxClass(panel), dashboardClass);
    }
}

// A dark panel: most of it is darker than mid grey.
inline void ExpectDark(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
    EXPECT_GT(dark, (image.width() / 4) * (image.height() / 4) * 8 / 10);
}

// The widget as it shows now, kept at 200 % and 100 % under TC_GRAB_DIR; the 100 % picture.
inline QImage Grab(QWidget& widget, const QString& name)
{
    QTest::qWait(0);
    Vt::Controls::Testing::GrabAt(widget, 2.0, name);
    return Vt::Controls::Testing::GrabAt(widget, 1.0, name);
}

// Whether the part lies inside a scroll area below the view.
inline bool IsInScrollArea(const QWidget& part, const QWidget& view)
{
    for (const QWidget* p = part.parentWidget(); p != nullptr && p != &view; p = p->parentWidget())
    {
        if (qobject_cast<const QScrollArea*>(p) != nullptr)
            return true;
    }
    return false;
}

// Whether parts inside a scroll area are checked too, or left out as shown in part by design
// (a row of mix strips wider than its slot).
enum class ScrolledParts
{
    Checked,
    Skipped,
};

// Every shown part lies inside the view, and every text fits its label or combo box.
inline void ExpectNothingClipped(QWidget& view, ScrolledParts scrolled = ScrolledParts::Checked)
{
    QTest::qWait(0);
    // A size change climbs one layout per pass of the event loop: settled up to the window, as
    // the user sees it, not half-way.
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* part : view.findChildren<QWidget*>())
    {
        if (!part->isVisible() || part->width() == 0 || part->height() == 0 ||
            (scrolled == ScrolledParts::Skipped && IsInScrollArea(*part, view)))
            continue;
        const QRect rect(part->mapTo(&view, QPoint(0, 0)), part->size());
        EXPECT_TRUE(view.rect().contains(rect))
            << part->metaObject()->className() << " " << part->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(part))
        {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        }
        if (auto* combo = qobject_cast<QComboBox*>(part))
        {
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 24, combo->width())
                    << combo->objectName().toStdString() << " " << combo->itemText(i).toStdString();
        }
    }
}

} // namespace TestSupport
