// What subscribing costs on an event that already has many handlers, and what a change of the
// meter scale costs with many meters shown: every meter then leaves the context it had and
// subscribes to the new one. Run: bench/subscription_bench.
#include "OffscreenApp.h"
#include "vt/controls/core/Meters.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/lib/Event.h"

#include <QApplication>
#include <QGridLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

using namespace Vt::Controls;

// One handler more subscribed and unsubscribed again, on an event of range(0) handlers.
void SubscribeOneMore(benchmark::State& state)
{
    Vt::Lib::Event<> event;
    std::vector<Vt::Lib::Subscription> held;
    for (int i = 0; i < state.range(0); ++i)
        held.push_back(event.Subscribe([] {}));
    for (auto _ : state)
    {
        auto one = event.Subscribe([] {});
        benchmark::DoNotOptimize(one);
    }
}

// The meter scale changed with range(0) stereo bar meters shown: the change itself, without
// the painting that follows it.
void ScaleChange(benchmark::State& state)
{
    QApplication& app = Bench::OffscreenApp("subscription_bench");
    QWidget window;
    auto* grid = new QGridLayout(&window);
    for (int i = 0; i < state.range(0); ++i)
    {
        auto* meter = new BarMeter(&window);
        meter->SetIsStereo(true);
        grid->addWidget(meter, i / 32, i % 32);
    }
    window.show();
    app.processEvents();
    int numSegments = 20;
    for (auto _ : state)
    {
        numSegments = numSegments == 20 ? 21 : 20;
        Meters::Configure(0, 60, numSegments);
        state.PauseTiming();
        app.processEvents();
        state.ResumeTiming();
    }
    state.counters["meters"] = static_cast<double>(state.range(0));
}

BENCHMARK(SubscribeOneMore)->Arg(16)->Arg(1024);
BENCHMARK(ScaleChange)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

} // namespace
