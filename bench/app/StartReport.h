#pragma once
// What a start-up benchmark's child process reports: the time from the parent's timestamp to
// its window being exposed and painted, and its resident memory then.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>

namespace StartupBench
{

inline std::int64_t MonotonicNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

inline long RssKb()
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
inline void ReportWhenShown(QApplication& app, const std::function<QWidget*()>& window, std::int64_t startNs)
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

} // namespace StartupBench
