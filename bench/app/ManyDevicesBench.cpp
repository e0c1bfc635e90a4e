// The application at the scale of a large show: N simulated TarnB units on loopback (N = 1, 16,
// 256), each sending ten status packets a second with changing meter levels, all opened through
// the program's own composition on the offscreen platform, as the check box of each opens one.
// Over a measuring window it reports the CPU of the receiving thread and of the UI thread (their
// own CPU clocks) and of the whole process, as percent of one core, and the resident memory
// each open device adds. The devices live in a child process of their own (this program run
// with --serve), so neither their CPU nor their memory counts, and they speak the protocol with
// the test suite's simulated device, which shares no code with the program's parsers. The
// opening of the 16th device and of the Nth are also taken in pairs from two such programs run
// side by side (this program run with --opener), so that both see the same load of the machine.
//
// Run: unshare -n bash -c 'ip link set lo up && build/ci/bench/devices_bench'
#include "../OffscreenApp.h"
#include "app/DeviceModules.h"
#include "app/core/Composer.h"
#include "app/views/AppWindow.h"
#include "app/views/MainFrame.h"
#include "platform/ApplicationData.h"
#include "platform/HugePageHeap.h"
#include "platform/IoThread.h"
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtUiTimer.h"
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/MemorySettings.h"
#include "support/SimulatedDevice.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"
#include "vt/products/ProductIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace
{

using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;

constexpr int cStatusIntervalMs = 100;
constexpr int cMeasureMs = 5000;
// How often a device is closed and opened again for the median of its openings.
constexpr int cReopenRounds = 24;

std::string AddressOf(int index)
{
    return "127.77." + std::to_string(index / 250) + "." + std::to_string(1 + index % 250);
}

std::uint64_t DanteIdOf(int index)
{
    return 0x5E000000ull + static_cast<std::uint64_t>(index);
}

// --- the device side, in the child process

SimulatedDeviceConfig TarnB(int index)
{
    SimulatedDeviceConfig config;
    config.address = AddressOf(index);
    config.productId = static_cast<std::uint16_t>(Vt::Products::ProductIds::TarnB);
    config.variantId = 1;
    config.danteId = DanteIdOf(index);
    config.hostName = "tarnb-" + std::to_string(index);
    config.friendlyName = "Unit " + std::to_string(index);
    config.statusBlockSize = 12; // four meters, four gains, the mode word
    config.numRxChannels = 0;
    config.numTxChannels = 4;
    config.statusIntervalMs = cStatusIntervalMs;
    return config;
}

// Serves `count` devices from the `first` until stdin closes; writes the line "R" to stdout
// once all are bound. The meters move every status interval, as programme material does.
int Serve(int first, int count)
{
    std::vector<std::unique_ptr<SimulatedDevice>> devices;
    for (int i = first; i < first + count; ++i)
        devices.push_back(std::make_unique<SimulatedDevice>(TarnB(i)));
    if (::write(STDOUT_FILENO, "R\n", 2) != 2)
        return 1;
    std::atomic<bool> stop{false};
    std::thread levels(
        [&]
        {
            std::mt19937 generator(7);
            std::uniform_int_distribution<int> level(150, 255);
            while (!stop)
            {
                for (auto& device : devices)
                {
                    std::vector<std::uint8_t> block(12, 0);
                    for (int m = 0; m < 4; ++m)
                        block[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(level(generator));
                    block[8] = 0x0A;
                    device->SetStatusBlock(std::move(block));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(cStatusIntervalMs));
            }
        });
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0)
    {
    }
    stop = true;
    levels.join();
    return 0;
}

// This program run again with other arguments, as a child process: it reads commands from
// its stdin and answers on its stdout, and ends when this object goes (its stdin closes).
class Child
{
public:
    explicit Child(std::vector<std::string> arguments)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        arguments.insert(arguments.begin(), "devices_bench");
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int spawned = ::posix_spawn(&m_pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_toChild = toChild[1];
        m_fromChild = fromChild[0];
        if (spawned != 0)
            throw std::runtime_error("the child process did not start");
    }

    ~Child()
    {
        ::close(m_toChild);
        ::close(m_fromChild);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Send(char command) { return ::write(m_toChild, &command, 1) == 1; }

    // The next line the child writes, without its end; empty once the child has gone.
    std::string ReadLine()
    {
        std::string line;
        char byte = 0;
        while (::read(m_fromChild, &byte, 1) == 1 && byte != '\n')
            line.push_back(byte);
        return line;
    }

private:
    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
};

// The child process that holds the devices from `first`; they go when this object goes.
class DeviceHost
{
public:
    DeviceHost(int first, int count) : m_child({"--serve", std::to_string(first), std::to_string(count)})
    {
        if (m_child.ReadLine() != "R")
            throw std::runtime_error("the device host did not start");
    }

private:
    Child m_child;
};

// --- the application side

// The heap as main prepares it, then the one QApplication.
QApplication& App()
{
    static const bool advised = []
    {
        Platform::HugePageHeap::AdviseMainHeap();
        return true;
    }();
    static_cast<void>(advised);
    return Bench::OffscreenApp("devices_bench");
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 20'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Runs the event loop as the application's does: idle between events.
void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::int64_t CpuNs(clockid_t clock)
{
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::int64_t ProcessCpuNs()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t)
    { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_usec * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

clockid_t ClockOf(pthread_t thread)
{
    clockid_t id{};
    ::pthread_getcpuclockid(thread, &id);
    return id;
}

clockid_t IoThreadClock()
{
    std::promise<clockid_t> clock;
    Platform::IoThread::Shared().Post([&] { clock.set_value(ClockOf(::pthread_self())); });
    return clock.get_future().get();
}

// The I/O thread's voluntary context switches so far: each is a wait that slept, so the
// growth is its wake-ups.
long IoThreadWakeups()
{
    std::promise<long> switches;
    Platform::IoThread::Shared().Post(
        [&]
        {
            rusage usage{};
            ::getrusage(RUSAGE_THREAD, &usage);
            switches.set_value(usage.ru_nvcsw);
        });
    return switches.get_future().get();
}

long RssKb()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * ::sysconf(_SC_PAGESIZE) / 1024;
}

// Qt timers whose ticks add the UI thread's CPU time they take to a sum, so an opening's own
// work can be told from the meter ticks that merely fall inside it.
class TimedTimerFactory : public Platform::UiTimerFactory
{
public:
    std::unique_ptr<Platform::UiTimer> CreateTimer() override { return std::make_unique<Timer>(m_tickNs); }
    std::int64_t TickNs() const { return m_tickNs; }

private:
    class Timer : public Platform::UiTimer
    {
    public:
        explicit Timer(std::int64_t& sum) : m_sum(sum) {}
        void SetTick(std::function<void()> tick) override
        {
            m_timer.SetTick(
                [this, tick = std::move(tick)]
                {
                    const std::int64_t start = CpuNs(CLOCK_THREAD_CPUTIME_ID);
                    tick();
                    m_sum += CpuNs(CLOCK_THREAD_CPUTIME_ID) - start;
                });
        }
        void SetInterval(std::uint32_t milliseconds) override { m_timer.SetInterval(milliseconds); }
        std::uint32_t Interval() const override { return m_timer.Interval(); }
        void Start() override { m_timer.Start(); }
        void Stop() override { m_timer.Stop(); }
        bool IsRunning() const override { return m_timer.IsRunning(); }

    private:
        std::int64_t& m_sum;
        Platform::QtUi::QtUiTimer m_timer;
    };

    std::int64_t m_tickNs = 0;
};

// The program composed as main composes it, in static-only discovery over loopback.
class Application
{
public:
    Application()
    {
        Platform::ApplicationData(m_dataFolder, nullptr).SetVersion(9);
        m_settings->Set("discoveryMode", Platform::SettingValue(std::int32_t{3}));
        m_settings->Set("enableStaticIps", Platform::SettingValue(true));
        m_settings->Set("multicastPort", Platform::SettingValue(TestSupport::FreeUdpPort()));
        Vt::Lib::AppSettings::ResetForTesting(m_settings);
        m_interfaces->Set({TestSupport::LoopbackAsEthernet()});

        ToberController::CompositionOptions options;
        options.dispatcher = std::make_shared<Platform::QtUi::QtDispatcher>();
        options.settings = m_settings;
        options.dataFolder = m_dataFolder;
        options.firmwareBaseUrl = std::string();
        options.timers = &m_timers;
        options.interfaceSource = m_interfaces;
        options.modules = ToberController::DeviceModules();
        auto task = ToberController::Composer::Initialise(options, m_window);
        if (!WaitFor([&] { return task.IsCompleted(); }))
            throw std::runtime_error("composition did not complete");
        m_composition = task.Result();
        m_window.resize(1280, 720);
        m_window.show();
        QTest::mouseClick(Page().PanelButton(), Qt::LeftButton);
    }

    ~Application()
    {
        m_window.ClearContent();
        m_composition.reset();
        Vt::Discovery::Discovery::ResetForTesting();
        Vt::Common::UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
        Vt::Lib::AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
    }

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Lists `count` devices from the `first` by their static addresses; false when not all of
    // them showed up.
    bool List(int first, int count)
    {
        auto& discovery = *m_composition->discoveryVm;
        for (int i = first; i < first + count; ++i)
        {
            auto added = discovery.StaticIpListVm().Add(AddressOf(i));
            if (!WaitFor([&] { return added.IsCompleted(); }) || !added.Result())
                return false;
        }
        QTest::mouseClick(Selector().RefreshButton(), Qt::LeftButton);
        return WaitFor([&] { return static_cast<int>(discovery.FilteredDevices().Count()) == count; });
    }

    // The UI thread's CPU time spent in timer ticks so far.
    std::int64_t TickNs() const { return m_timers.TickNs(); }

    // Opens one device as its check box does, and waits until its panel, at `position` in the
    // column, shows its function page.
    bool Open(int index, int position)
    {
        return Check(index, true,
                     [position](const Vt::Controls::FabricatorStackPanel& panels)
                     {
                         if (panels.ChildCount() <= position)
                             return false;
                         auto* panel =
                             qobject_cast<Vt::Device::Views::DevicePanel*>(panels.ChildAt(position));
                         return panel != nullptr && panel->FunctionPage() != nullptr;
                     });
    }

    // Closes the last open device as its check box does, and waits until its panel has gone and
    // `remaining` are left.
    bool CloseLast(int index, int remaining)
    {
        return Check(index, false,
                     [remaining](const Vt::Controls::FabricatorStackPanel& panels)
                     { return panels.ChildCount() == remaining; });
    }

private:
    // Sets a device's check box as a click does, and waits until the box takes clicks again and
    // the column of panels is as `done` wants it.
    bool Check(int index, bool checked,
               const std::function<bool(const Vt::Controls::FabricatorStackPanel&)>& done)
    {
        QCheckBox* box = Selector().CheckBoxOf(DanteIdOf(index));
        if (box == nullptr)
            return false;
        box->setChecked(checked);
        const auto& panels = Devices().Panel();
        return WaitFor([&] { return box->isEnabled() && done(panels); });
    }

    Vt::DevicesControl::Views::MainPage& Page() const
    {
        return dynamic_cast<Vt::DevicesControl::Views::MainPage&>(*m_window.Frame()->Page());
    }
    Vt::DevicesControl::Views::DeviceSelector& Selector() const
    {
        return dynamic_cast<Vt::DevicesControl::Views::DeviceSelector&>(*Page().PaneView());
    }
    Vt::DevicesControl::Views::DevicesView& Devices() const
    {
        return dynamic_cast<Vt::DevicesControl::Views::DevicesView&>(*Page().Split().Content());
    }

    Platform::TempDir m_temp;
    std::filesystem::path m_dataFolder = m_temp.Path() / "ToberController";
    std::shared_ptr<Platform::MemorySettings> m_settings = std::make_shared<Platform::MemorySettings>();
    std::shared_ptr<TestSupport::FakeInterfaceSource> m_interfaces =
        std::make_shared<TestSupport::FakeInterfaceSource>();
    TimedTimerFactory m_timers;
    ToberController::Views::AppWindow m_window;
    std::shared_ptr<ToberController::Composition> m_composition;
};

double Percent(std::int64_t cpuNs, std::int64_t wallNs)
{
    return 100.0 * static_cast<double>(cpuNs) / static_cast<double>(wallNs);
}

// Opens devices one by one and keeps, for each opening, its wall time, the UI thread's CPU
// time (which holds on a loaded machine) and the same less the timer ticks that fell inside
// it: the opening's own work.
class Openings
{
public:
    explicit Openings(Application& app) : m_app(app) {}

    bool Open(int index, int position)
    {
        QElapsedTimer timer;
        timer.start();
        const std::int64_t ui = CpuNs(m_uiClock);
        const std::int64_t ticks = m_app.TickNs();
        if (!m_app.Open(index, position))
            return false;
        uiMs.push_back(static_cast<double>(CpuNs(m_uiClock) - ui) / 1e6);
        ownUiMs.push_back(uiMs.back() - static_cast<double>(m_app.TickNs() - ticks) / 1e6);
        wallMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        return true;
    }

    std::vector<double> wallMs;
    std::vector<double> uiMs;
    std::vector<double> ownUiMs;

private:
    Application& m_app;
    const clockid_t m_uiClock = ClockOf(::pthread_self());
};

double Mean(const std::vector<double>& times, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += times[i];
    return sum / static_cast<double>(to - from);
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2;
}

void ManyDevices(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    App();
    DeviceHost host(0, count);
    Application app;
    const clockid_t uiClock = ClockOf(::pthread_self());
    const clockid_t ioClock = IoThreadClock();
    if (!app.List(0, count))
    {
        state.SkipWithError("not every device was listed");
        return;
    }
    RunEventsFor(500);
    const long rssBefore = RssKb();

    Openings openings(app);
    for (int i = 0; i < count; ++i)
    {
        if (!openings.Open(i, i))
        {
            state.SkipWithError(("device " + std::to_string(i) + " did not open").c_str());
            return;
        }
    }
    RunEventsFor(1000); // the first reports and a few ticks

    for (auto _ : state)
    {
        const auto wallStart = std::chrono::steady_clock::now();
        const std::int64_t ui = CpuNs(uiClock);
        const std::int64_t io = CpuNs(ioClock);
        const std::int64_t process = ProcessCpuNs();
        const long wakeups = IoThreadWakeups();
        RunEventsFor(cMeasureMs);
        const std::int64_t wall =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - wallStart)
                .count();
        state.counters["ui_pct"] = Percent(CpuNs(uiClock) - ui, wall);
        state.counters["rx_pct"] = Percent(CpuNs(ioClock) - io, wall);
        state.counters["process_pct"] = Percent(ProcessCpuNs() - process, wall);
        state.counters["rx_wakeups_per_s"] = static_cast<double>(IoThreadWakeups() - wakeups) * 1e9 / wall;
    }
    state.counters["rss_kB_per_device"] = static_cast<double>(RssKb() - rssBefore) / count;
    // Mean opening times of devices 9 to 16 and of the last eight, where there are that many.
    const std::size_t n = openings.wallMs.size();
    if (n >= 16)
    {
        state.counters["open_ms_16th"] = Mean(openings.wallMs, 8, 16);
        state.counters["open_ms_last"] = Mean(openings.wallMs, n - 8, n);
        state.counters["open_ui_ms_16th"] = Mean(openings.uiMs, 8, 16);
        state.counters["open_ui_ms_last"] = Mean(openings.uiMs, n - 8, n);
        state.counters["open_own_ui_ms_16th"] = Mean(openings.ownUiMs, 8, 16);
        state.counters["open_own_ui_ms_last"] = Mean(openings.ownUiMs, n - 8, n);
    }
    else
    {
        state.counters["open_ms_last"] = openings.wallMs.back();
        state.counters["open_ui_ms_last"] = openings.uiMs.back();
    }
}

// The 16th and the last device closed and opened again many times in a row, while the same
// devices stay open: the median of those openings' own UI CPU. A mean of eight first openings
// swings with the machine's load from second to second (its ratio between the 16th and the
// last ranges over half of itself from run to run); the median of many openings in a row
// holds still. A reopening also reads the settings the closing stored, so it is not a first
// opening's figure; the two medians are compared with each other.
void Reopening(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    App();
    DeviceHost host(0, count);
    Application app;
    if (!app.List(0, count))
    {
        state.SkipWithError("not every device was listed");
        return;
    }
    RunEventsFor(500);
    Openings openings(app);
    std::vector<double> medians;
    const auto reopen = [&](int index)
    {
        Openings again(app);
        for (int round = 0; round < cReopenRounds; ++round)
        {
            if (!app.CloseLast(index, index) || !again.Open(index, index))
                return false;
        }
        medians.push_back(Median(again.ownUiMs));
        return true;
    };
    for (int i = 0; i < count; ++i)
    {
        if (!openings.Open(i, i) || ((i == 15 || i == count - 1) && !reopen(i)))
        {
            state.SkipWithError(("device " + std::to_string(i) + " did not open or close").c_str());
            return;
        }
    }
    for (auto _ : state)
    {
    }
    state.counters["reopen_own_ui_ms_16th"] = medians.front();
    state.counters["reopen_own_ui_ms_last"] = medians.back();
    state.counters["reopen_ratio"] = medians.back() / medians.front();
}

// --- paired openings

// The child side of PairedOpening: devices `first` on, `open` of them opened, then at each "o"
// on stdin one more that was never opened is opened, its opening's own UI CPU written as a
// line, and closed again, so each turn opens the (open + 1)th.
int Opener(int first, int open, int fresh)
{
    App();
    DeviceHost host(first, open + fresh);
    Application app;
    if (!app.List(first, open + fresh))
        return 1;
    RunEventsFor(500);
    Openings openings(app);
    for (int i = 0; i < open; ++i)
    {
        if (!openings.Open(first + i, i))
            return 1;
    }
    RunEventsFor(1000);
    if (::write(STDOUT_FILENO, "R\n", 2) != 2)
        return 1;
    char command = 0;
    for (int k = 0; k < fresh && ::read(STDIN_FILENO, &command, 1) == 1 && command == 'o'; ++k)
    {
        const int index = first + open + k;
        if (!openings.Open(index, open) || !app.CloseLast(index, open))
            return 1;
        RunEventsFor(200); // the closed panel's deferred deletions, before the other's turn
        const std::string figure = std::to_string(openings.ownUiMs.back()) + "\n";
        if (::write(STDOUT_FILENO, figure.data(), figure.size()) != static_cast<ssize_t>(figure.size()))
            return 1;
    }
    return 0;
}

// How many pairs of openings PairedOpening takes.
constexpr int cPairs = 24;

// The 16th and the Nth first opening in pairs: two programs, one with 15 devices open and one
// with N - 1, take turns at opening a device neither opened before, so the two openings of a
// pair run within a quarter of a second of each other and see the same load of the machine,
// which drifts in phases of a second or more. The median of the pairs' ratios, and each side's
// median of its own UI CPU.
void PairedOpening(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Child few({"--opener", "0", "15", std::to_string(cPairs)});
    Child many({"--opener", "2000", std::to_string(count - 1), std::to_string(cPairs)});
    if (few.ReadLine() != "R" || many.ReadLine() != "R")
    {
        state.SkipWithError("an opener did not open its devices");
        return;
    }
    const auto turn = [](Child& child) -> double
    {
        if (!child.Send('o'))
            return -1;
        const std::string line = child.ReadLine();
        return line.empty() ? -1 : std::stod(line);
    };
    std::vector<double> fewMs;
    std::vector<double> manyMs;
    std::vector<double> ratios;
    for (int k = 0; k < cPairs; ++k)
    {
        // In turn which of the two goes first, so neither always follows the other.
        double a = 0;
        double b = 0;
        if (k % 2 == 0)
        {
            a = turn(few);
            b = turn(many);
        }
        else
        {
            b = turn(many);
            a = turn(few);
        }
        if (a <= 0 || b <= 0)
        {
            state.SkipWithError("an opener did not open a device");
            return;
        }
        fewMs.push_back(a);
        manyMs.push_back(b);
        ratios.push_back(b / a);
    }
    for (auto _ : state)
    {
    }
    state.counters["paired_open_own_ui_ms_16th"] = Median(fewMs);
    state.counters["paired_open_own_ui_ms_last"] = Median(manyMs);
    state.counters["paired_open_ratio"] = Median(ratios);
}

BENCHMARK(ManyDevices)
    ->Arg(1)
    ->Arg(16)
    ->Arg(256)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// After the figures above: what it leaves in the heap would flatter their memory.
BENCHMARK(Reopening)->Arg(256)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// At 16 both programs open a 16th: what the pairing itself gives where nothing differs.
BENCHMARK(PairedOpening)->Arg(16)->Arg(256)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--serve") == 0)
        return Serve(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 5 && std::strcmp(argv[1], "--opener") == 0)
        return Opener(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
