// The devices view's column placed again after its last panel changed, with 16 and 256 open
// panels: what each step of an opening costs the column (the new panel's own layout settles,
// the column is invalidated, activated, and the scroll area's host asks it for its size). The
// panels stand in a scroll area as the devices view's do. Between two steps the caches are
// filled with other data, as the rest of an opening and the meter ticks fill them in the
// program, so the column's reading of its panels costs what it costs there (mostly misses).
// Run: bench/column_bench.
#include "OffscreenApp.h"
#include "vt/controls/StackPanel.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

QWidget* Row(int height)
{
    auto* row = new QWidget;
    row->setFixedHeight(height);
    return row;
}

// A panel of rows whose height is its own layout's, fixed in the column.
QWidget* Panel()
{
    auto* panel = new QWidget;
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(panel);
    for (int i = 0; i < 6; ++i)
        layout->addWidget(Row(24));
    return panel;
}

// Writes a buffer larger than the last-level cache, which leaves none of the widgets there.
void FillCaches()
{
    static std::vector<std::uint64_t> other(48 * 1024 * 1024 / sizeof(std::uint64_t));
    for (std::size_t i = 0; i < other.size(); i += 8)
        other[i] += i;
    benchmark::DoNotOptimize(other.data());
}

void SettleLayouts()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ColumnAfterLastPanelChanged(benchmark::State& state)
{
    Bench::OffscreenApp("column_bench");
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    auto* host = new QWidget;
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(6, 6, 6, 6);
    auto* column = new Vt::Controls::StackPanel(Vt::Controls::StackPanel::FixedHeightColumn{}, host);
    hostLayout->addWidget(column);
    hostLayout->addStretch(1);
    scroll.setWidget(host);
    for (int i = 0; i < state.range(0); ++i)
        column->AddChild(Panel());
    scroll.resize(1280, 720);
    scroll.show();
    QApplication::processEvents();
    QWidget* lastRow = column->ChildAt(column->ChildCount() - 1)->layout()->itemAt(0)->widget();
    int height = 24;
    for (auto _ : state)
    {
        state.PauseTiming();
        FillCaches();
        state.ResumeTiming();
        height = height == 24 ? 25 : 24;
        lastRow->setFixedHeight(height);
        SettleLayouts();
    }
    state.counters["panels"] = static_cast<double>(state.range(0));
}

BENCHMARK(ColumnAfterLastPanelChanged)->Arg(16)->Arg(256)->Iterations(400)->Unit(benchmark::kMicrosecond);

} // namespace
