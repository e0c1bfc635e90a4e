// ToberController: the process entry. Starts the application object, which composes the
// services and shows the main window.
#include "app/App.h"

#include <QTimer>

int main(int argc, char** argv)
{
    ToberController::App app(argc, argv);
    QTimer::singleShot(0, &app, [&app] { app.OnLaunched(); });
    return ToberController::App::exec();
}
