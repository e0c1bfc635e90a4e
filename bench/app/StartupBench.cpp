// Start-up of the program against a Qt hello-world window: each iteration starts this program
// twice as a fresh process, once as a hello-world (one empty QWidget shown) and once as the
// application (its App object, launched as main launches it, settings and data in a folder of
// their own), and takes the time from before the start to the window being exposed and
// painted, and the resident memory then. Run:
//   unshare -n bash -c 'ip link set lo up && build/ci/bench/startup_bench'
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

std::int64_t MonotonicNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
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

// Once the window is exposed, paints it and writes "<ns since start> <rss kB>" to stdout.
void ReportWhenShown(QApplication& app, const std::function<QWidget*()>& window, std::int64_t startNs)
{
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app,
                     [&app, window, startNs, poll]
                     {
                         QWidget* shown = window();
                         if (shown == nullptr || shown->windowHandle() == nullptr ||
                             !shown->windowHandle()->isExposed())
                             return;
                         poll->stop();
                         shown->repaint();
                         std::printf("%lld %ld\n", static_cast<long long>(MonotonicNs() - startNs), RssKb());
                         std::fflush(stdout);
                         app.quit();
                     });
    poll->start(0);
}

int RunHello(char** argv, std::int64_t startNs)
{
    int argc = 1;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 720);
    window.show();
    ReportWhenShown(
        app, [&] { return &window; }, startNs);
    return QApplication::exec();
}

int RunApp(char** argv, std::int64_t startNs)
{
    int argc = 1;
    ToberController::App app(argc, argv);
    QTimer::singleShot(0, &app, [&app] { app.OnLaunched(); });
    ReportWhenShown(
        app, [&]() -> QWidget* { return app.Window().HasContent() ? &app.Window() : nullptr; }, startNs);
    return ToberController::App::exec();
}

struct Start
{
    double ms = 0;
    double rssKb = 0;
};

// Starts this program in the given mode and reads what it reports.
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
    std::string start = std::to_string(MonotonicNs());
    char* argv[] = {self.data(), modeArg.data(), start.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, env.data());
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

// Both starts in turn, so the machine's load falls on both alike.
void StartupOverHelloWorld(benchmark::State& state)
{
    const auto home =
        std::filesystem::temp_directory_path() / ("startup_bench." + std::to_string(::getpid()));
    double hello = 0;
    double app = 0;
    double helloRss = 0;
    double appRss = 0;
    int runs = 0;
    for (auto _ : state)
    {
        try
        {
            const Start h = Spawn("--hello", home);
            const Start a = Spawn("--app", home);
            hello += h.ms;
            app += a.ms;
            helloRss += h.rssKb;
            appRss += a.rssKb;
            ++runs;
        }
        catch (const std::exception& e)
        {
            state.SkipWithError(e.what());
            break;
        }
    }
    std::filesystem::remove_all(home);
    if (runs == 0)
        return;
    state.counters["hello_ms"] = hello / runs;
    state.counters["app_ms"] = app / runs;
    state.counters["ratio"] = app / hello;
    state.counters["hello_rss_kB"] = helloRss / runs;
    state.counters["app_rss_kB"] = appRss / runs;
}

BENCHMARK(StartupOverHelloWorld)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--hello") == 0)
        return RunHello(argv, std::atoll(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--app") == 0)
        return RunApp(argv, std::atoll(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
