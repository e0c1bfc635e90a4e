#pragma once
// What the tests of a device module's panel share: the unit report a module's device is fed,
// the commands its device sent, the clicks on the panel's header buttons, the box the overlay
// shows, the pictures at 100 % and 200 %, and the checks that a picture of the panel is dark and
// that nothing on a page is clipped. Header-only: include it from a Qt test that links the device
// views.
#include "support/ClickWalk.h"
#include "support/DeviceDatagrams.h"
#include "support/FakeHub.h"
#include "support/Grab.h"
#include "support/RunDeferredDeletes.h"
#include "support/SentCommands.h"
#include "vt/device/models/protocol/raw/UnitReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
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
    TestSupport::GrabAt(widget, 2.0, name);
    return TestSupport::GrabAt(widget, 1.0, name);
}

// The nearest scroll area between the part and the view (null when there is none).
inline const QScrollArea* ScrollAreaOf(const QWidget& part, const QWidget& view)
{
    for (const QWidget* p = part.parentWidget(); p != nullptr && p != &view; p = p->parentWidget())
    {
        if (auto* area = qobject_cast<const QScrollArea*>(p))
            return area;
    }
    return nullptr;
}

// Whether the part lies inside a scroll area below the view.
inline bool IsInScrollArea(const QWidget& part, const QWidget& view)
{
    return ScrollAreaOf(part, view) != nullptr;
}

// Whether parts inside a scroll area are checked too, or left out as shown in part by design
// (a row of mix strips wider than its slot).
enum class ScrolledParts
{
    Checked,
    Skipped,
};

// A button's text as drawn: "&&" is one "&", a single "&" marks the shortcut and is not drawn.
inline QString DrawnText(const QString& text)
{
    QString drawn;
    for (int i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

// The width a button has for its text, or -1 for a button that shows no text.
inline int TextRoom(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return -1;
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (qobject_cast<const QCheckBox*>(&button) != nullptr)
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button).width() - icon;
    if (qobject_cast<const QRadioButton*>(&button) != nullptr)
        return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width() -
               icon;
    if (auto* tool = qobject_cast<const QToolButton*>(&button))
    {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return -1;
        const int beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? icon : 0;
        return tool->contentsRect().width() - 4 - beside;
    }
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() - icon;
}

// What of the part is cut off, or "" when it shows whole: a label's, combo box's or button's
// text wider than its room.
inline std::string CutText(const QWidget& part)
{
    if (auto* label = qobject_cast<const QLabel*>(&part))
    {
        // Each line of it (a tool tip's or a plate's lines are set apart by line breaks).
        if (!label->wordWrap() && label->textFormat() != Qt::RichText)
        {
            for (const QString& line : label->text().split(QLatin1Char('\n')))
            {
                if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                    return "label \"" + line.toStdString() + "\"";
            }
        }
    }
    if (auto* combo = qobject_cast<const QComboBox*>(&part))
    {
        for (int i = 0; i < combo->count(); ++i)
        {
            if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 24 > combo->width())
                return "combo box " + combo->objectName().toStdString() + " \"" +
                       combo->itemText(i).toStdString() + "\"";
        }
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&part))
    {
        const int room = TextRoom(*button);
        const QString text = DrawnText(button->text());
        if (room >= 0 && button->fontMetrics().horizontalAdvance(text) > room)
            return std::string(button->metaObject()->className()) + " \"" + text.toStdString() + "\"";
    }
    return {};
}

// What of the view is cut off, one line each: a shown part outside the view (a part inside a
// scroll area: outside what the area scrolls) or outside its parent, a scroll area without the
// bar its content needs, a text wider than its label, combo box, button, check box or radio
// button.
inline std::vector<std::string> ClippedParts(QWidget& view, ScrolledParts scrolled = ScrolledParts::Checked)
{
    QTest::qWait(0);
    // A size change climbs one layout per pass of the event loop: settled up to the window, as
    // the user sees it, not half-way.
    for (int pass = 0; pass < 8; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const auto name = [](const QWidget& w)
    { return std::string(w.metaObject()->className()) + " " + w.objectName().toStdString(); };
    std::vector<std::string> cut;
    for (QWidget* part : view.findChildren<QWidget*>())
    {
        if (!part->isVisible() || part->width() == 0 || part->height() == 0)
            continue;
        const QScrollArea* area = ScrollAreaOf(*part, view);
        if (area != nullptr && scrolled == ScrolledParts::Skipped)
            continue;
        // Inside a scroll area the part only has to lie in what the area scrolls.
        const QWidget* within = &view;
        if (area != nullptr && area->widget() != nullptr &&
            (part == area->widget() || area->widget()->isAncestorOf(part)))
            within = area->widget();
        else if (area != nullptr)
            within = area; // the area's own bars and viewport
        if (part != within)
        {
            const QRect rect(part->mapTo(within, QPoint(0, 0)), part->size());
            if (!within->rect().contains(rect))
                cut.push_back(name(*part) + " at " + std::to_string(rect.x()) + "," +
                              std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
                              std::to_string(rect.height()) + " lies outside " + name(*within));
        }
        // Nor is it cut by its own parent (what a scroll area scrolls is its own to show).
        const QWidget* parent = part->parentWidget();
        if (parent != nullptr && parent != within && (area == nullptr || part != area->widget()) &&
            qobject_cast<const QScrollArea*>(parent->parentWidget()) == nullptr &&
            !parent->rect().contains(part->geometry()))
            cut.push_back(name(*part) + " is cut by its parent " + name(*parent));
        if (auto* scroll = qobject_cast<QScrollArea*>(part); scroll != nullptr && scroll->widget() != nullptr)
        {
            const QWidget* content = scroll->widget();
            const QWidget* shown = scroll->viewport();
            if (content->width() > shown->width() && !scroll->horizontalScrollBar()->isVisible())
                cut.push_back("scroll area " + name(*scroll) + " cuts its content's width " +
                              std::to_string(content->width()) + " to " + std::to_string(shown->width()));
            if (content->height() > shown->height() && !scroll->verticalScrollBar()->isVisible())
                cut.push_back("scroll area " + name(*scroll) + " cuts its content's height " +
                              std::to_string(content->height()) + " to " + std::to_string(shown->height()));
        }
        if (const std::string text = CutText(*part); !text.empty())
            cut.push_back(text + " is cut off");
    }
    return cut;
}

// Nothing of the view is cut off (ClippedParts).
inline void ExpectNothingClipped(QWidget& view, ScrolledParts scrolled = ScrolledParts::Checked)
{
    for (const std::string& part : ClippedParts(view, scrolled))
        ADD_FAILURE() << part;
}

} // namespace TestSupport
