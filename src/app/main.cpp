// ToberController: entry point. Starts the Qt application and shows the main window.
#include "platform/AppVersion.h"

#include <QApplication>
#include <QMainWindow>
#include <QString>

namespace {

QString MainTitle()
{
    return QStringLiteral("Vantrel Controller v%1.%2.%3")
        .arg(Platform::AppVersion::cMajor)
        .arg(Platform::AppVersion::cMinor)
        .arg(Platform::AppVersion::cBuild);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ToberController"));

    QMainWindow window;
    window.setWindowTitle(MainTitle());
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
