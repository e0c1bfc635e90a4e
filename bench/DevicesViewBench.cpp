// One page tick of the devices view with 16 and 256 open panels of four stereo meters each, in
// a window that shows a few of them: every meter takes a new level, then the window paints what
// changed (offscreen platform). Panels outside the viewport take their levels without
// scheduling a repaint. Run: bench/devices_view_bench.
#include "OffscreenApp.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/lib/IUpdateable.h"
#include "vt/lib/ObservableCollection.h"

#include <QApplication>
#include <QHBoxLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

namespace
{

using Vt::Common::Views::IViewSource;

QApplication& App()
{
    return Bench::OffscreenApp("devices_view_bench");
}

// Programme-like levels: mostly between -40 and 0 dBFS, a new value every tick.
class Levels
{
public:
    std::uint32_t Next() { return m_distribution(m_generator); }

private:
    std::mt19937 m_generator{42};
    std::uniform_int_distribution<std::uint32_t> m_distribution{175, 255};
};

// A panel as an open unit's: four channel meters, fed on every tick.
class MeterPanel : public QWidget, public Vt::Lib::IUpdateable
{
public:
    explicit MeterPanel(Levels& levels) : m_levels(levels)
    {
        setFixedHeight(200);
        auto* layout = new QHBoxLayout(this);
        for (auto*& meter : m_meters)
        {
            meter = new Vt::Controls::BarMeter(this);
            meter->SetIsStereo(true);
            layout->addWidget(meter);
        }
    }

    void Update() override
    {
        for (auto* meter : m_meters)
        {
            meter->SetValueL(m_levels.Next());
            meter->SetValueR(m_levels.Next());
        }
    }

private:
    Levels& m_levels;
    std::array<Vt::Controls::BarMeter*, 4> m_meters{};
};

class PanelFactory : public Vt::Common::Views::ViewFactory
{
public:
    QWidget* CreateView(std::int32_t, Vt::Lib::INotifyPropertyChanged*) override
    {
        return new MeterPanel(levels);
    }
    Levels levels;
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

void DevicesViewTick(benchmark::State& state)
{
    App();
    PanelFactory factory;
    Sources sources;
    Vt::DevicesControl::Views::DevicesView view(sources);
    for (int i = 0; i < state.range(0); ++i)
        sources.items.Add(std::make_shared<Source>(factory));
    view.resize(1280, 720);
    view.show();
    QApplication::processEvents();
    for (auto _ : state)
    {
        view.Update();
        QApplication::processEvents();
    }
    state.counters["panels"] = static_cast<double>(state.range(0));
}

BENCHMARK(DevicesViewTick)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace
