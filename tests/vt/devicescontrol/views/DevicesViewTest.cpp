// The devices view ticks every open panel, seen or not: a panel below the viewport takes the
// levels without repainting and, once scrolled into view, shows on screen the same level as a
// panel that was in view all along.
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/lib/IUpdateable.h"
#include "vt/lib/ObservableCollection.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using Vt::Common::Views::IViewSource;

constexpr int cPanelHeight = 200;

// A panel as an open device's: a stereo meter fed the shared level on every tick.
class MeterPanel : public QWidget, public Vt::Lib::IUpdateable
{
public:
    explicit MeterPanel(const std::uint32_t& level) : m_level(level)
    {
        setFixedHeight(cPanelHeight);
        auto* layout = new QVBoxLayout(this);
        meter = new Vt::Controls::BarMeter(this);
        meter->SetIsStereo(true);
        layout->addWidget(meter);
    }

    void Update() override
    {
        meter->SetValueL(m_level);
        meter->SetValueR(m_level);
    }

    Vt::Controls::BarMeter* meter;

private:
    const std::uint32_t& m_level;
};

class PanelFactory : public Vt::Common::Views::ViewFactory
{
public:
    QWidget* CreateView(std::int32_t, Vt::Lib::INotifyPropertyChanged*) override
    {
        auto* panel = new MeterPanel(level);
        panels.push_back(panel);
        return panel;
    }

    std::uint32_t level = 0;
    std::vector<MeterPanel*> panels;
};

class Source : public IViewSource
{
public:
    explicit Source(PanelFactory& factory) : m_factory(factory) {}
    Vt::Common::Views::IViewFactory& ViewFactory() const override { return m_factory; }
    Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const override { return {1, nullptr}; }

private:
    PanelFactory& m_factory;
};

class Sources : public Vt::Common::ViewModels::IViewSourcesVm
{
public:
    const Vt::Lib::IReadOnlyObservableCollection<std::shared_ptr<IViewSource>>& ViewSources() const override
    {
        return items;
    }
    Vt::Lib::ObservableCollection<std::shared_ptr<IViewSource>> items;
};

// What the screen shows of a widget now: the window's backing store, not a fresh rendering.
QImage OnScreen(QWidget& widget)
{
    QWidget* window = widget.window();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    const qreal scale = shot.devicePixelRatio();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return shot.copy(QRect(at * scale, widget.size() * scale));
}

// Meters start dark; the ticks fed here light them, so a stale picture differs from the right one.
TEST(DevicesViewTest, APanelScrolledIntoViewShowsTheLevelItTookWhileOutOfView)
{
    PanelFactory factory;
    Sources sources;
    Vt::DevicesControl::Views::DevicesView view(sources);
    for (int i = 0; i < 6; ++i)
        sources.items.Add(std::make_shared<Source>(factory));
    ASSERT_EQ(factory.panels.size(), 6u);
    view.resize(400, 2 * cPanelHeight);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();

    MeterPanel& first = *factory.panels.front();
    MeterPanel& last = *factory.panels.back();
    const QImage dark = OnScreen(*first.meter);

    // A rise, then the hold and part of the fall: the ballistics run for both panels.
    for (const std::uint32_t level : {255u, 255u, 100u, 100u, 100u, 100u, 100u})
    {
        factory.level = level;
        view.Update();
        QApplication::processEvents();
    }
    const QImage shownAllAlong = OnScreen(*first.meter);
    EXPECT_NE(shownAllAlong, dark);

    auto* scroll = view.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_FALSE(last.meter->visibleRegion().isEmpty());
    EXPECT_EQ(OnScreen(*last.meter), shownAllAlong);

    // The other way round: the fall goes on while the first panel is out of view.
    for (int i = 0; i < 3; ++i)
    {
        factory.level = 0;
        view.Update();
        QApplication::processEvents();
    }
    const QImage fallen = OnScreen(*last.meter);
    EXPECT_NE(fallen, shownAllAlong);
    scroll->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(*first.meter), fallen);
}

} // namespace
