#pragma once
// Fails the running test on a warning, error or exception in the log, unless the
// test declared it first with ExpectLog, or it is one of the few warnings of normal
// operation (a glyph page growing).
#include "core/Log.h"

#include <string>

namespace testing_support {

// Allows log lines at the given level that contain the text, while in scope, and
// fails the test at the end of the scope if none came.
class ExpectLog {
public:
    ExpectLog(core::LogLevel level, std::string contains, int atLeast = 1);
    ~ExpectLog();
    int Seen() const { return seen_; }

private:
    friend bool Expected(core::LogLevel level, std::string_view text);
    core::LogLevel level_;
    std::string contains_;
    int atLeast_;
    int seen_ = 0;
    ExpectLog* previous_;
};

bool Expected(core::LogLevel level, std::string_view text);

} // namespace testing_support
