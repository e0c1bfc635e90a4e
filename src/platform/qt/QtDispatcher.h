#pragma once
// The UI dispatcher of the program: posted work runs on the thread that created the
// dispatcher (the Qt main thread) as queued invocations, in posting order.
#include "platform/Dispatcher.h"

#include <QObject>

#include <exception>
#include <functional>
#include <memory>

namespace Platform::QtUi
{

class QtDispatcher : public Platform::Dispatcher
{
public:
    // Receives what a posted handler throws; without one the error is printed as a warning.
    using ErrorHandler = std::function<void(std::exception_ptr error)>;

    QtDispatcher();
    ~QtDispatcher() override;

    void Post(std::function<void()> work) override;
    bool HasThreadAccess() const override;

    void SetErrorHandler(ErrorHandler handler);

private:
    void Run(const std::function<void()>& work) const;

    std::unique_ptr<QObject> m_context;
    std::shared_ptr<ErrorHandler> m_errorHandler;
};

} // namespace Platform::QtUi
