// Start-up of the program against Qt hello-world windows: each iteration starts three fresh
// processes in turn, the hello-world (hello_window beside this program, linked with Qt Widgets
// alone: a label "Hello world!" as the window), the empty window
// (hello_window --empty: one QWidget, no text, so no font is loaded) and this program as the
// application (its App object, launched as main launches it, settings and data in a folder of
// their own), and takes the time from before the start to the window being exposed and painted,
// and the resident memory then, medians of the iterations. "ratio" is the program's start over
// the hello-world's, "ratio_empty" over the empty window's. Run:
//   unshare -n bash -c 'ip link set lo up && build/ci/bench/startup_bench'
#include "StartReport.h"
#include "app/App.h"
#include "app/views/AppWindow.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace
{

// As main starts the program.
int RunApp(char** argv, std::int64_t startNs)
{
    int argc = 1;
    ToberController::App app(argc, argv);
    QTimer::singleShot(0, &app, [&app] { app.OnLaunched(); });
    StartupBench::ReportWhenShown(
        app, [&]() -> QWidget* { return app.Window().HasContent() ? &app.Window() : nullptr; }, startNs);
    return ToberController::App::exec();
}

struct Start
{
    double ms = 0;
    double rssKb = 0;
};

// Starts the program (this one with the given mode, or hello_window with its own) and reads
// what it reports.
Start Spawn(const char* mode, const std::filesystem::path& home)
{
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string config = "XDG_CONFIG_HOME=" + (home / "config").string();
    const std::string data = "XDG_DATA_HOME=" + (home / "data").string();
    std::vector<std::string> variables{config, data, "QT_QPA_PLATFORM=offscreen"};
    std::vector<char*> env;
    for (auto& variable : variables)
        env.push_back(variable.data());
    for (char** e = environ; *e != nullptr; ++e)
    {
        if (std::strncmp(*e, "XDG_", 4) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.push_back(*e);
    }
    env.push_back(nullptr);
    std::string self = "startup_bench";
    std::string modeArg = mode;
    std::string start = std::to_string(StartupBench::MonotonicNs());
    char* argv[] = {self.data(), modeArg.data(), start.data(), nullptr};
    const bool baseline = std::strcmp(mode, "--app") != 0;
    const std::string program =
        baseline ? (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hello_window").string()
                 : std::string("/proc/self/exe");
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    Start result;
    char line[128] = {};
    std::FILE* stream = ::fdopen(out[0], "r");
    const bool ok = spawned == 0 && stream != nullptr && std::fgets(line, sizeof line, stream) != nullptr;
    if (stream != nullptr)
        std::fclose(stream);
    int status = 0;
    if (spawned == 0)
        ::waitpid(pid, &status, 0);
    long long ns = 0;
    long rss = 0;
    if (!ok || std::sscanf(line, "%lld %ld", &ns, &rss) != 2)
        throw std::runtime_error(std::string("the ") + mode + " start reported nothing");
    result.ms = static_cast<double>(ns) / 1e6;
    result.rssKb = static_cast<double>(rss);
    return result;
}

// The starts of one kind; medians, since a start now and then waits behind other work on the
// machine many times as long as the others.
struct Starts
{
    std::vector<double> ms;
    std::vector<double> rssKb;

    void Add(const Start& start)
    {
        ms.push_back(start.ms);
        rssKb.push_back(start.rssKb);
    }

    static double Median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }
};

// The three starts in turn, so the machine's load falls on all alike. A first round, not
// counted, makes the program's settings and data (a first start of all) and brings the binaries
// into the page cache.
void StartupOverHelloWorld(benchmark::State& state)
{
    const auto home =
        std::filesystem::temp_directory_path() / ("startup_bench." + std::to_string(::getpid()));
    Starts hello;
    Starts empty;
    Starts app;
    bool warm = false;
    for (auto _ : state)
    {
        try
        {
            if (!warm)
            {
                Spawn("--hello", home);
                Spawn("--empty", home);
                Spawn("--app", home);
                warm = true;
            }
            hello.Add(Spawn("--hello", home));
            empty.Add(Spawn("--empty", home));
            app.Add(Spawn("--app", home));
        }
        catch (const std::exception& e)
        {
            state.SkipWithError(e.what());
            break;
        }
    }
    std::filesystem::remove_all(home);
    if (app.ms.empty())
        return;
    const double helloMs = Starts::Median(hello.ms);
    const double emptyMs = Starts::Median(empty.ms);
    const double appMs = Starts::Median(app.ms);
    state.counters["hello_ms"] = helloMs;
    state.counters["empty_ms"] = emptyMs;
    state.counters["app_ms"] = appMs;
    state.counters["ratio"] = appMs / helloMs;
    state.counters["ratio_empty"] = appMs / emptyMs;
    state.counters["hello_rss_kB"] = Starts::Median(hello.rssKb);
    state.counters["empty_rss_kB"] = Starts::Median(empty.rssKb);
    state.counters["app_rss_kB"] = Starts::Median(app.rssKb);
}

BENCHMARK(StartupOverHelloWorld)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--app") == 0)
        return RunApp(argv, std::atoll(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
