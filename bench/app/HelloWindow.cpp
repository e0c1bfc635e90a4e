// The baselines of the start-up benchmark, linked with Qt Widgets alone. "--hello" is a label
// "Hello world!" shown as the window (it loads a font and shapes text, as any window that shows
// words does; a push button that size would paint and cache a gradient over the whole window, a
// cost no plain window has); "--empty" is an empty QWidget, which never touches a font. Both are
// 1280x720, the program's own start size. Started by startup_bench with a timestamp,
// it reports when its window is shown, then ends.
#include "StartReport.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const bool empty = std::strcmp(argv[1], "--empty") == 0;
    if (!empty && std::strcmp(argv[1], "--hello") != 0)
        return 2;
    const std::int64_t startNs = std::atoll(argv[2]);
    int count = 1;
    QApplication app(count, argv);
    std::unique_ptr<QWidget> window;
    if (empty)
        window = std::make_unique<QWidget>();
    else
        window = std::make_unique<QLabel>(QStringLiteral("Hello world!"));
    window->resize(1280, 720);
    window->show();
    StartupBench::ReportWhenShown(
        app, [&] { return window.get(); }, startNs);
    return QApplication::exec();
}
