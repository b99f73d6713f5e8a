#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {
ExpectLog* gTop = nullptr;
}

ExpectLog::ExpectLog(core::LogLevel level, std::string contains, int atLeast)
    : level_(level)
    , contains_(std::move(contains))
    , atLeast_(atLeast)
    , previous_(gTop) {
    gTop = this;
}

ExpectLog::~ExpectLog() {
    gTop = previous_;
    EXPECT_GE(seen_, atLeast_) << "expected a " << core::LogLevelName(level_) << " containing \"" << contains_
                               << "\"";
}

bool Expected(core::LogLevel level, std::string_view text) {
    for (ExpectLog* e = gTop; e; e = e->previous_) {
        if (e->level_ == level && text.find(e->contains_) != std::string_view::npos) {
            ++e->seen_;
            return true;
        }
    }
    return false;
}

} // namespace testing_support
