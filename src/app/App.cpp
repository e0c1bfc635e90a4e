/*
 * Carries the program from start to exit. The constructor sets up theme, error handler and an
 * empty window; OnLaunched starts composing the services into that window, and Activate shows it
 * once they are ready. Exceptions from event handlers leave through notify and those from the
 * composition through its completion callback; both go through the installed handler to
 * OnUnhandledException on the UI thread. Three flags keep repeated launches, errors and exposes
 * from starting the same work twice.
 */
#include "app/App.h"

#include "app/DeviceModules.h"
#include "app/core/EarlyLog.h"
#include "app/views/AppWindow.h"
#include "app/views/ErrorBox.h"
#include "app/views/ShellResources.h"
#include "platform/ApplicationData.h"
#include "platform/HugePageHeap.h"
#include "platform/JsonSettingsFile.h"
#include "platform/UnhandledException.h"
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtUiTimer.h"
#include "vt/common/UiContext.h"
#include "vt/controls/Theme.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"

#include <QTimer>
#include <QWindow>

namespace ToberController
{

namespace
{

// The composition is given only a raw pointer to this factory, so it is a static that outlives it.
Platform::QtUi::QtUiTimerFactory& Timers()
{
    static Platform::QtUi::QtUiTimerFactory s_timers;
    return s_timers;
}

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("ToberController"));
    Vt::Controls::Theme::Application().ApplyTo(*this);
    Views::ShellResources::AddTo(Vt::Controls::Theme::Application());
    Platform::UnhandledException::SetHandler(
        [this](std::exception_ptr error)
        {
            // Shown on the UI thread, whichever thread the error came from.
            Vt::Common::UiContext::Invoke([this, error] { OnUnhandledException(error); });
        });
    m_window = std::make_unique<Views::AppWindow>();
}

App::~App()
{
    // The handler captures this, so it goes first. The window goes before the composition because
    // its main frame was given the view model factory by reference; the dispatcher stays until
    // both are gone.
    Platform::UnhandledException::SetHandler({});
    m_window.reset();
    m_composition.reset();
    Vt::Common::UiContext::Initialise(nullptr);
}

void App::OnLaunched()
{
    if (m_window->HasContent() || m_composing)
    {
        Activate();
        return;
    }
    // Set before Initialise, which can suspend: a second launch in the meantime activates the
    // window instead of composing again.
    m_composing = true;
    EarlyLog early;
    auto settings =
        std::make_shared<Platform::JsonSettingsFile>(Platform::JsonSettingsFile::DefaultPath(), early.Sink());
    // Has to come before Composer::Initialise, which creates the settings setter.
    Vt::Lib::AppSettings::UseContainer(settings);

    CompositionOptions options;
    // Taken after the settings file is opened, so what its load said is included. The sink shares
    // its state and keeps working after early is gone.
    options.earlyLog = early.Take();
    options.dispatcher = std::make_shared<Platform::QtUi::QtDispatcher>();
    options.settings = settings;
    options.dataFolder = Platform::ApplicationData::DefaultLocalFolder();
    options.timers = &Timers();
    options.modules = DeviceModules();

    auto composing = Composer::Initialise(std::move(options), *m_window);
    composing.OnCompleted(
        [this, composing]
        {
            m_composing = false;
            try
            {
                // Result rethrows a failure of the composition. It is passed on here, and the
                // window is not activated.
                m_composition = composing.Result();
            }
            catch (...)
            {
                Platform::UnhandledException::Raise(std::current_exception());
                return;
            }
            Activate();
        });
}

void App::Activate()
{
    // The window's first layout measures text.
    FontConfigPreload::Wait();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // The native window exists only once shown, hence the check after show().
    if (!m_heapAdvised && m_window->windowHandle() != nullptr)
        m_window->windowHandle()->installEventFilter(this);
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = m_window ? m_window->windowHandle() : nullptr;
    // Qt also sends Expose when a window stops being visible, so isExposed() is needed. With no
    // window, the comparison fails before window is dereferenced.
    if (!m_heapAdvised && watched == window && event->type() == QEvent::Expose && window->isExposed())
    {
        m_heapAdvised = true;
        window->removeEventFilter(this);
        // Queued: the expose paints the first frame before the loop comes back to it.
        QTimer::singleShot(0, this, [] { Platform::HugePageHeap::AdviseMainHeap(); });
    }
    return QApplication::eventFilter(watched, event);
}

QString App::ErrorText(std::exception_ptr error)
{
    try
    {
        // A null pointer, or a thrown value such as an int, ends as "Unknown error"; a
        // std::runtime_error("File error") gives "File error".
        if (error)
            std::rethrow_exception(error);
    }
    catch (const std::exception& e)
    {
        return QString::fromUtf8(e.what());
    }
    catch (...)
    {
    }
    return QStringLiteral("Unknown error");
}

void App::OnUnhandledException(std::exception_ptr error)
{
    const QString text = ErrorText(error);
    Vt::Lib::Logger::Log("Unhandled error: " + text.toStdString());
    // One box at a time: what fails while it is open (timers still tick) is only logged.
    if (m_showingError)
        return;
    // Set before Show, during which further errors can arrive, and not reset because the
    // application ends afterwards.
    m_showingError = true;
    FontConfigPreload::Wait();
    Views::ErrorBox::Show(m_window && m_window->isVisible() ? m_window.get() : nullptr, text);
    // This is QCoreApplication::exit: it makes the event loop return 1, so destructors still run.
    exit(1);
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try
    {
        return QApplication::notify(receiver, event);
    }
    catch (...)
    {
        // Qt does not support exceptions passing through its event loop, so the event counts as
        // handled.
        Platform::UnhandledException::Raise(std::current_exception());
        return true;
    }
}

} // namespace ToberController
