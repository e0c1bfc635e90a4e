// One page tick of 16 and of 256 level meters: every meter is given a new level on each channel,
// then the window paints what changed. Offscreen by default; with --display on an X server of
// its own (Xvfb, the xcb platform), the way a user's screen draws, flush included. Run:
//   bench/meters_bench [--display]
// and bench/meters-rounds for the medians of rounds alternated between the two.
#include "OffscreenApp.h"
#include "VirtualDisplay.h"
#include "vt/controls/meters/ArcMeter.h"
#include "vt/controls/meters/BarMeter.h"

#include <QApplication>
#include <QGridLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace
{

using namespace Vt::Controls;

constexpr int cColumns = 32;

QApplication& App()
{
    return Bench::OffscreenApp("meters_bench");
}

// A page of meters in a grid, shown and painted once.
template <typename Meter> class Page
{
public:
    Page(int count, std::function<void(Meter&)> setUp)
    {
        auto* grid = new QGridLayout(&m_window);
        grid->setSpacing(4);
        for (int i = 0; i < count; ++i)
        {
            auto* meter = new Meter(&m_window);
            setUp(*meter);
            grid->addWidget(meter, i / cColumns, i % cColumns);
            m_meters.push_back(meter);
        }
        m_window.show();
        QApplication::processEvents();
    }

    std::vector<Meter*>& Meters() { return m_meters; }

private:
    QApplication& m_app = App();
    QWidget m_window;
    std::vector<Meter*> m_meters;
};

// Programme-like levels: mostly between -40 and 0 dBFS, a new value every tick.
class Levels
{
public:
    std::uint32_t Next() { return m_distribution(m_generator); }

private:
    std::mt19937 m_generator{42};
    std::uniform_int_distribution<std::uint32_t> m_distribution{175, 255};
};

template <typename Meter> void Tick(benchmark::State& state, Page<Meter>& page, bool steady)
{
    Levels levels;
    for (auto _ : state)
    {
        for (Meter* meter : page.Meters())
        {
            meter->SetValueL(steady ? 200 : levels.Next());
            meter->SetValueR(steady ? 200 : levels.Next());
        }
        QApplication::processEvents();
    }
    state.counters["meters"] = static_cast<double>(page.Meters().size());
}

void BarMeters(benchmark::State& state)
{
    Page<BarMeter> page(static_cast<int>(state.range(0)), [](BarMeter& m) { m.SetIsStereo(true); });
    Tick(state, page, false);
}

void LabelledBarMeters(benchmark::State& state)
{
    Page<BarMeter> page(static_cast<int>(state.range(0)),
                        [](BarMeter& m)
                        {
                            m.SetIsStereo(true);
                            m.SetLabelsPosition(MeterLabelsPosition::Center);
                        });
    Tick(state, page, false);
}

void ArcMeters(benchmark::State& state)
{
    Page<ArcMeter> page(static_cast<int>(state.range(0)),
                        [](ArcMeter& m)
                        {
                            m.SetWidth(48);
                            m.SetHeight(48);
                            m.SetIsStereo(true);
                        });
    Tick(state, page, false);
}

void SteadyBarMeters(benchmark::State& state)
{
    Page<BarMeter> page(static_cast<int>(state.range(0)), [](BarMeter& m) { m.SetIsStereo(true); });
    Tick(state, page, true);
}

BENCHMARK(BarMeters)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(LabelledBarMeters)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(ArcMeters)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(SteadyBarMeters)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::optional<Bench::VirtualDisplay> display;
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--display") == 0)
            display.emplace();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
