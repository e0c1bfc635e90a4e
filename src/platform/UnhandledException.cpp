/*
 * Keeps one process-wide handler behind a mutex; Raise copies it and calls the copy, or prints the
 * error and aborts.
 */
#include "platform/UnhandledException.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Platform
{

namespace
{

std::mutex& HandlerMutex()
{
    // Built on first use, so calls during static initialisation in other sources find it ready.
    static std::mutex mutex;
    return mutex;
}

UnhandledException::Handler& CurrentHandler()
{
    static UnhandledException::Handler handler;
    return handler;
}

} // namespace

void UnhandledException::SetHandler(Handler handler)
{
    std::lock_guard lock(HandlerMutex());
    CurrentHandler() = std::move(handler);
}

void UnhandledException::Raise(std::exception_ptr error)
{
    // A copy lets the handler run without the lock, so it can itself call SetHandler without
    // deadlock.
    Handler handler;
    {
        std::lock_guard lock(HandlerMutex());
        handler = CurrentHandler();
    }
    if (handler)
    {
        handler(std::move(error));
        return;
    }
    try
    {
        // Rethrowing is how the type behind an exception_ptr is recovered; a null one must not be
        // rethrown.
        if (error)
            std::rethrow_exception(error);
        std::fputs("Unhandled error\n", stderr);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "Unhandled error: %s\n", e.what());
    }
    catch (...)
    {
        std::fputs("Unhandled error of unknown type\n", stderr);
    }
    std::abort();
}

} // namespace Platform
