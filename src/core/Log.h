#pragma once
// The process log: messages, warnings, errors and exceptions. Lines go to stderr and
// to every sink; tests install a sink that fails on anything they did not expect.
#include "core/Signal.h"

#include <exception>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace core {

enum class LogLevel { Message, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Message(std::string_view text) { Write(LogLevel::Message, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // Logs the exception's message followed by the stack text where it was caught.
    static void Exception(const std::exception& e);

    template <class... A>
    static void Message(fmt::format_string<A...> f, A&&... a) {
        Message(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Warning(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Error(std::string_view(fmt::format(f, std::forward<A>(a)...)));
    }

    // Every line, with its level; the frame's diagnostics and the tests listen here.
    // Lines from any thread reach the listeners one at a time.
    static Signal<LogLevel, std::string_view>& Lines();
    // Lines below this level are not printed to stderr (sinks still get them).
    static void SetPrintLevel(LogLevel level);
};

// A readable text of the calling stack, one frame a line.
std::string StackText(int skip = 1);

} // namespace core
