#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {
ExpectLog* gTop = nullptr;

// Warnings of normal operation that any test may meet: a glyph page grows when a
// language's new glyphs no longer fit on it.
constexpr std::string_view kAlwaysAllowed[] = {"Needgrow texture"};
} // namespace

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
    if (level == core::LogLevel::Warning)
        for (std::string_view allowed : kAlwaysAllowed)
            if (text.find(allowed) != std::string_view::npos) return true;
    return false;
}

} // namespace testing_support
