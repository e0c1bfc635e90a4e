#pragma once
// A test that is its own UI thread: work handed to the UI thread waits on a manual dispatcher
// until the test runs it, and the process's log keeps its lines for the test. Both are undone
// after the test. Header-only: include it from a test that links the common library.
#include "support/ManualDispatcher.h"
#include "support/RecordingLog.h"
#include "vt/common/UiContext.h"
#include "vt/lib/Logger.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestSupport
{

class UiThreadFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vt::Common::UiContext::Initialise(m_dispatcher);
        // A test before this one in the same process may have left its log attached.
        Vt::Lib::Logger::ResetForTesting();
        Vt::Lib::Logger::Attach(m_log);
    }
    void TearDown() override
    {
        Vt::Common::UiContext::Initialise(nullptr);
        Vt::Lib::Logger::ResetForTesting();
    }

    std::shared_ptr<Platform::ManualDispatcher> m_dispatcher = std::make_shared<Platform::ManualDispatcher>();
    std::shared_ptr<RecordingLog> m_log = std::make_shared<RecordingLog>();
};

} // namespace TestSupport
