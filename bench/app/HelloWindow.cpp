// The baseline of the start-up benchmark: a Qt hello-world window, linked with Qt Widgets alone.
// Started by startup_bench with a timestamp, it reports when its window is shown, then ends.
#include "StartReport.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::int64_t startNs = std::atoll(argv[2]);
    int count = 1;
    QApplication app(count, argv);
    QWidget window;
    window.resize(1280, 720);
    window.show();
    StartupBench::ReportWhenShown(
        app, [&] { return &window; }, startNs);
    return QApplication::exec();
}
