#pragma once
// The benchmarks' one QApplication, offscreen unless QT_QPA_PLATFORM says otherwise: made at
// first use and kept until the process ends, as Qt wants it.
#include <QApplication>

#include <string>

namespace Bench
{

inline QApplication& OffscreenApp(const char* programName)
{
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    static QApplication* s_app = []
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *s_app;
}

} // namespace Bench
