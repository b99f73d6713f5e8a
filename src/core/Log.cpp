/*
 * Sends each log line to stderr, if its level is high enough, and then to the listeners of Lines.
 * Both steps happen in Write under one lock. Exception only builds a text first and hands it to
 * Write.
 */
#include "core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <mutex>

namespace core {
namespace {
LogLevel gPrintLevel = LogLevel::Message;
// Worker threads log too; one line at a time reaches the sinks. Recursive, since a
// sink may log.
std::recursive_mutex gWriteLock;
} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Message:
        return "message";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "?";
}

Signal<LogLevel, std::string_view>& Log::Lines() {
    static Signal<LogLevel, std::string_view> lines;
    return lines;
}

void Log::SetPrintLevel(LogLevel level) { gPrintLevel = level; }

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gWriteLock);
    // Relies on the enumerators' order, from Message up to Exception.
    if (level >= gPrintLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    Lines().Raise(level, text);
}

void Log::Exception(const std::exception& e) {
    const char* type = typeid(e).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type, nullptr, nullptr, &status);
    std::string text =
        fmt::format("{}: {}\n{}", status == 0 && demangled ? demangled : type, e.what(), StackText(2));
    // The demangler allocates with malloc, so its result goes to free, and only after text has
    // copied it.
    std::free(demangled);
    Write(LogLevel::Exception, text);
}

} // namespace core
