#pragma once
// Runs the deletions that views asked for with deleteLater, so a test sees them gone.
#include <QCoreApplication>
#include <QEvent>

namespace TestSupport
{

inline void RunDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace TestSupport
