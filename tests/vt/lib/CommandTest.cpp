/*
 * Checks when a command may run and when it reports that this may have changed, using counters
 * that the handlers and predicates raise.
 */
#include "vt/lib/Command.h"

#include <gtest/gtest.h>

#include <any>

namespace
{

using Vt::Lib::Command;

TEST(Command, CanExecuteNeedsAHandlerEnabledAndThePredicate)
{
    int predicateCalls = 0;
    // The predicate would agree, but without a handler the command cannot run.
    Command noHandler(nullptr,
                      [&](const std::any&)
                      {
                          ++predicateCalls;
                          return true;
                      });
    EXPECT_FALSE(noHandler.CanExecute());

    int runs = 0;
    // Both lambdas expect an int in the parameter; any_cast throws for another type or for an
    // empty one.
    Command command([&](const std::any& p) { runs += std::any_cast<int>(p); },
                    [&](const std::any& p)
                    {
                        ++predicateCalls;
                        return std::any_cast<int>(p) > 0;
                    });
    EXPECT_TRUE(command.CanExecute(1));
    EXPECT_FALSE(command.CanExecute(-1));
    command.SetEnabled(false);
    // Set back to zero so that the next check counts a single call.
    predicateCalls = 0;
    EXPECT_FALSE(command.CanExecute(1));
    EXPECT_EQ(predicateCalls, 1); // evaluated even while disabled
    command.Execute(5);           // Execute does not consult CanExecute
    EXPECT_EQ(runs, 5);
}

TEST(Command, CanExecuteChangedOnlyOnRealChangesAndExplicitRequests)
{
    Command command([](const std::any&) {});
    int raised = 0;
    auto sub = command.CanExecuteChanged().Subscribe([&] { ++raised; });
    // A command starts enabled, so this is no change.
    command.SetEnabled(true);
    EXPECT_EQ(raised, 0);
    command.SetEnabled(false);
    command.UpdateCanExecute();
    command.Attach(nullptr);
    // One each for disabling, for the explicit request and for attaching another handler.
    EXPECT_EQ(raised, 3);
    EXPECT_FALSE(command.CanExecute());
}

} // namespace
