#include "vt/lib/Logger.h"

#include "support/RecordingLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace
{

std::atomic<bool> s_logDestroyed{false};

// A log that ends the process with code 3 when it is handed a line after it went.
class WatchedLog : public TestSupport::RecordingLog
{
public:
    ~WatchedLog() override { s_logDestroyed = true; }
    void Add(std::string message) override
    {
        if (s_logDestroyed)
            std::_Exit(3);
        RecordingLog::Add(std::move(message));
    }
};

// Logs from its destructor, as a view model kept in a static does when the program ends.
struct LogsWhenDestroyed
{
    ~LogsWhenDestroyed() { Vt::Lib::Logger::Log("stopped"); }
};

TEST(LoggerDeathTest, AnObjectMadeBeforeTheLogMayStillLogWhileTheProgramEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Made first, so destroyed after the logger's own state.
            static LogsWhenDestroyed early;
            Vt::Lib::Logger::ResetForTesting();
            Vt::Lib::Logger::Attach(std::make_shared<WatchedLog>());
            Vt::Lib::Logger::Log("running");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
