#pragma once
// A user who only clicks: from a device panel as it stands, it clicks every enabled button it
// can see (push, tool, check and radio buttons), breadth first and a few clicks deep, and notes
// every overlay box and function page it reached with the shortest clicks that reach it. Each
// path of clicks starts again from the start (the reset the test hands in). A dialog a click
// opens is closed at once. Header-only: include it from a Qt test that links the device views.
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/NamePlate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace TestSupport
{

// The name plate's or the overlay header's button of that name (null when there is none).
inline QAbstractButton* HeaderButton(const Vt::Device::Views::DevicePanel& panel, const char* name)
{
    for (QWidget* button : panel.Plate()->Buttons() + panel.SettingsView()->Buttons())
    {
        if (button->objectName() == QLatin1String(name))
            return qobject_cast<QAbstractButton*>(button);
    }
    return nullptr;
}

class ClickWalk
{
public:
    // The names of the buttons clicked, in order.
    using Clicks = std::vector<std::string>;

    // The panel and the reset outlive the walk; reset brings the panel back to the start.
    // skipped: buttons not to click, by the names Report uses ("name plate: buttonClose" where
    // closing the device would take the panel away).
    ClickWalk(Vt::Device::Views::DevicePanel& panel, std::function<void()> reset, int depth = 4,
              std::set<std::string> skipped = {})
        : m_panel(panel), m_reset(std::move(reset)), m_depth(depth), m_skipped(std::move(skipped))
    {
    }

    void Run()
    {
        std::set<std::string> seen;
        std::deque<Clicks> paths{Clicks{}};
        while (!paths.empty())
        {
            const Clicks path = std::move(paths.front());
            paths.pop_front();
            if (!Replay(path))
                continue;
            Note(path);
            const bool first = seen.insert(State()).second;
            if (first && m_look)
                m_look(path);
            if (!first || static_cast<int>(path.size()) >= m_depth)
                continue;
            for (const auto& [name, button] : Buttons())
            {
                Clicks next = path;
                next.push_back(name);
                paths.push_back(std::move(next));
            }
        }
        m_reset();
        Settle();
    }

    // Called at every state the walk reaches, with the clicks that reached it (a check of the
    // whole panel as it shows then).
    void SetLook(std::function<void(const Clicks&)> look) { m_look = std::move(look); }

    // Also notes a view of that class shown inside a box or page (a module's part of a framework
    // page, a panel a strip opens).
    void AlsoNote(std::string className) { m_inner.insert(std::move(className)); }

    // The class name of every box and function page reached, with the clicks that reach it.
    const std::map<std::string, Clicks>& Reached() const { return m_reached; }
    bool HasReached(const std::string& className) const { return m_reached.count(className) != 0; }

    // One line per box or page: its class, then the clicks.
    std::string Report() const
    {
        std::string report;
        for (const auto& [view, clicks] : m_reached)
        {
            report += view + " <-";
            for (const std::string& click : clicks)
                report += " [" + click + "]";
            report += "\n";
        }
        return report;
    }

private:
    bool Replay(const Clicks& path)
    {
        m_reset();
        Settle();
        for (const std::string& name : path)
        {
            const auto buttons = Buttons();
            const auto found = buttons.find(name);
            if (found == buttons.end())
                return false;
            Click(*found->second);
        }
        return true;
    }

    static void Click(QAbstractButton& button)
    {
        // A dialog the click opens (a file picker, a message) is closed as soon as it runs.
        QTimer closer;
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout,
                         []
                         {
                             if (QWidget* dialog = QApplication::activeModalWidget())
                                 dialog->close();
                         });
        closer.start();
        // Check and radio buttons take the click on their indicator.
        const bool indicator = qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button);
        const QPoint at = indicator ? QPoint(8, button.height() / 2) : button.rect().center();
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
        closer.stop();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Settle();
    }

    // Lets the layouts settle and the boxes left behind go.
    static void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The boxes shown now: the overlay's box (while the overlay is shown) and the function page.
    std::vector<QWidget*> Views() const
    {
        std::vector<QWidget*> views;
        auto* overlay = m_panel.SettingsView();
        if (overlay != nullptr && overlay->isVisible() && overlay->Box() != nullptr)
            views.push_back(overlay->Box());
        if (QWidget* page = m_panel.FunctionPage(); page != nullptr && page->isVisible())
            views.push_back(page);
        return views;
    }

    std::string State() const
    {
        std::string state;
        for (QWidget* view : Views())
            state += std::string(view->metaObject()->className()) + "|";
        return state;
    }

    void Note(const Clicks& path)
    {
        for (QWidget* view : Views())
        {
            m_reached.emplace(view->metaObject()->className(), path);
            for (QWidget* inner : view->findChildren<QWidget*>())
            {
                if (inner->isVisible() && m_inner.count(inner->metaObject()->className()) != 0)
                    m_reached.emplace(inner->metaObject()->className(), path);
            }
        }
    }

    // The enabled buttons a user sees, each under a name that finds it again after a reset:
    // where it is (name plate, overlay header, the box or page's class), then its object name
    // or text.
    std::map<std::string, QAbstractButton*> Buttons() const
    {
        std::map<std::string, QAbstractButton*> buttons;
        for (QAbstractButton* button : m_panel.findChildren<QAbstractButton*>())
        {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            std::string name = Place(*button) + ": ";
            name += !button->objectName().isEmpty() ? button->objectName().toStdString()
                    : !button->text().isEmpty()     ? button->text().toStdString()
                                                    : button->toolTip().toStdString();
            std::string unique = name;
            for (int n = 2; buttons.count(unique) != 0; ++n)
                unique = name + " #" + std::to_string(n);
            if (m_skipped.count(unique) == 0)
                buttons.emplace(std::move(unique), button);
        }
        return buttons;
    }

    std::string Place(const QWidget& button) const
    {
        const std::vector<QWidget*> views = Views();
        for (const QWidget* w = button.parentWidget(); w != nullptr && w != &m_panel; w = w->parentWidget())
        {
            for (QWidget* view : views)
            {
                if (w == view)
                    return view->metaObject()->className();
            }
            if (w == m_panel.Plate())
                return "name plate";
            if (w == m_panel.SettingsView())
                return "overlay";
        }
        return "panel";
    }

    Vt::Device::Views::DevicePanel& m_panel;
    std::function<void()> m_reset;
    int m_depth;
    std::set<std::string> m_skipped;
    std::map<std::string, Clicks> m_reached;
    std::set<std::string> m_inner;
    std::function<void(const Clicks&)> m_look;
};

} // namespace TestSupport
