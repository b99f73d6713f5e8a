/*
 * Starts the tests with a log listener that turns undeclared warnings and errors into failures,
 * and with a reset of shared state after each test.
 */
#include "core/Log.h"
#include "core/Object.h"
#include "core/Statics.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from fresh process-wide state and leaves no removed objects behind.
class StaticsReset : public testing::EmptyTestEventListener {
    // Runs after the fixture is destroyed, so its destructor still finds the shared state.
    void OnTestEnd(const testing::TestInfo&) override { core::ResetStatics(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    core::Log::SetPrintLevel(core::LogLevel::Warning);
    core::Log::Lines().Connect([](core::LogLevel level, std::string_view text) {
        if (level == core::LogLevel::Message || testing_support::Expected(level, text)) return;
        ADD_FAILURE() << "unexpected " << core::LogLevelName(level) << ": " << text;
    });
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new StaticsReset);
    return RUN_ALL_TESTS();
}
