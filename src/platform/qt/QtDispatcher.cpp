#include "platform/qt/QtDispatcher.h"

#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <utility>

namespace Platform::QtUi
{

QtDispatcher::QtDispatcher()
    : m_context(std::make_unique<QObject>()), m_errorHandler(std::make_shared<ErrorHandler>())
{
}

QtDispatcher::~QtDispatcher() = default;

void QtDispatcher::Post(std::function<void()> work)
{
    // Queued on the context object: it runs in the context's thread; work still queued when the
    // dispatcher goes is dropped with the context.
    QMetaObject::invokeMethod(
        m_context.get(), [this, work = std::move(work)] { Run(work); }, Qt::QueuedConnection);
}

bool QtDispatcher::HasThreadAccess() const
{
    return QThread::currentThread() == m_context->thread();
}

void QtDispatcher::SetErrorHandler(ErrorHandler handler)
{
    *m_errorHandler = std::move(handler);
}

void QtDispatcher::Run(const std::function<void()>& work) const
{
    // An exception must not cross the Qt event loop.
    try
    {
        work();
    }
    catch (...)
    {
        if (*m_errorHandler)
        {
            (*m_errorHandler)(std::current_exception());
            return;
        }
        try
        {
            throw;
        }
        catch (const std::exception& e)
        {
            qWarning("Unhandled error in UI work: %s", e.what());
        }
        catch (...)
        {
            qWarning("Unhandled error in UI work");
        }
    }
}

} // namespace Platform::QtUi
