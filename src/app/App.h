#pragma once
// The platform application object: composes the services once, shows the window, and turns an
// error that escaped every handler into the message box "Vantrel Controller Error"; when the
// user closes it, the application ends.
#include "app/FontConfigPreload.h"
#include "app/core/Composer.h"

#include <QApplication>

#include <exception>
#include <memory>

namespace ToberController
{

namespace Views
{
class AppWindow;
}

// The preload is the first base, so the font configuration loads while QApplication starts.
class App final : private FontConfigPreload, public QApplication
{
public:
    App(int& argc, char** argv);
    ~App() override;

    // Composes on the first launch only, then activates the window.
    void OnLaunched();
    // Shows the error in the message box, then ends the application.
    void OnUnhandledException(std::exception_ptr error);

    Views::AppWindow& Window() const { return *m_window; }

    // The text the message box shows for an error.
    static QString ErrorText(std::exception_ptr error);

    // Handlers that throw are caught here and handed to the unhandled-error handling.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // Waits for the window's first expose, to ask for the heap's huge pages after that frame.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activate();

    std::unique_ptr<Views::AppWindow> m_window;
    std::shared_ptr<Composition> m_composition;
    bool m_composing = false;
    bool m_showingError = false;
    bool m_heapAdvised = false;
};

} // namespace ToberController
