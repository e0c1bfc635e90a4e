#pragma once
// The one diagnostic log: Logger::Log from any thread hands the line to the log view model
// that start-up created (Vt::Common::ViewModels::Impl::LogViewerVm::CreateLogViewerVm).
#include "vt/lib/ILogViewerVm.h"

#include <memory>
#include <string>

namespace Vt::Lib
{

class Logger
{
public:
    Logger() = delete;

    // Callable from any thread. Before a log view model exists the line is dropped.
    static void Log(std::string message);

    // Keeps logViewerVm as the log unless one is already kept; returns the kept one.
    static ILogViewerVm& Attach(std::shared_ptr<ILogViewerVm> logViewerVm);

    // The kept log view model, or null.
    static ILogViewerVm* LogViewerVm();

    // Tests only: forgets the kept log view model.
    static void ResetForTesting();
};

} // namespace Vt::Lib
