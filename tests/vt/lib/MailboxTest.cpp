/*
 * Checks that Mailbox hands sender, message and parameter to its handler before Send returns, both
 * with given types and with the default std::any.
 */
#include "vt/lib/Mailbox.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace
{

TEST(Mailbox, SendCallsTheHandlerAtOnceWithAllThreeValues)
{
    std::string seen;
    Vt::Lib::Mailbox<int, std::string> typed(
        [&](const int& sender, const std::string& message, const std::any& p)
        { seen = std::to_string(sender) + message + std::any_cast<std::string>(p); });
    typed.Send(7, "go", std::string("!"));
    EXPECT_EQ(seen, "7go!");

    int calls = 0;
    Vt::Lib::Mailbox<> untyped([&](const std::any&, const std::any& message, const std::any& p)
                               { calls += std::any_cast<int>(message) + (p.has_value() ? 100 : 0); });
    // The omitted parameter arrives as an empty any, so 100 is not added.
    untyped.Send(std::any(), 2);
    EXPECT_EQ(calls, 2);
}

} // namespace
